#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// A local stand-in for the publisher's two services, on the loopback address: the configuration
// gateway answers its one path with a JSON answer, the data warehouse takes a record at any other POST
// path and answers "SS". A record whose envelope's "messageId" was stored before is acknowledged and
// dropped (its earlier acknowledgement was lost), so each record is stored once. Every request is kept
// (and each stored record can be appended to a JSON-lines file). On demand it misbehaves: a chosen
// status, a delay or an answer held until released, a dropped connection before or after storing the
// record, or a garbage body, for the next requests or at random with a given probability. Used by
// tools/devserver and by the tests.
class VantorServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;  // names as sent
        std::string body;
        // Whether the client saw a proper answer (false for a fault).
        bool answered = true;
        // Whether the warehouse kept the record (a proper answer, or an acknowledgement lost after it).
        bool stored = false;
        // A record whose message id was stored before: acknowledged, not stored again.
        bool repeat = false;
    };

    struct Fault {
        int status = 0;        // answer with this status (and body "fault") instead
        int delayMs = 0;       // wait this long before answering (the other fields still apply)
        bool drop = false;     // break the connection before the body
        bool garbage = false;  // answer 200 with a body that is neither JSON nor "SS"
        bool lostAck = false;  // store the record, then break the connection before the acknowledgement
        bool held = false;     // wait until ReleaseHeld() before answering (the other fields still apply)
    };

    VantorServer();
    ~VantorServer();
    VantorServer(const VantorServer&) = delete;
    VantorServer& operator=(const VantorServer&) = delete;

    // Listens on 127.0.0.1 (port 0: any free port). False when the port cannot be bound.
    bool Start(int port = 0);
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string url() const;

    // The gateway's answer (JSON text) and status.
    void SetGatewayAnswer(std::string json, int status = 200);
    // Reads the gateway's answer from a JSON file; false when it cannot be read or is not JSON.
    bool LoadGatewayAnswer(const std::string& path, std::string* error = nullptr);
    // Appends each stored warehouse record as one JSON line: {"time": epoch ms, "path", "record"}. The
    // message ids of the lines already in the file count as stored, so a restarted server still drops
    // repeats.
    void RecordTo(const std::string& jsonLinesPath);

    // Every answer waits this long first (0: none), as on a slow network.
    void DelayEveryAnswer(int ms);
    // The next `count` requests get this fault.
    void FaultNext(int count, Fault fault);
    // Lets the requests a held fault keeps waiting be answered, and those it holds later until the next
    // FaultNext of a held fault: a test orders an answer after its own steps without guessing a delay.
    void ReleaseHeld();
    // From now on each request gets one of the faults, picked evenly, with this probability (0 stops).
    void FaultRandomly(double probability, std::vector<Fault> faults, uint32_t seed);

    std::vector<Request> Requests() const;
    // Warehouse records that were stored (each message id once), in arrival order.
    std::vector<Request> AcknowledgedRecords() const;
    // Records dropped as repeats of a stored message id.
    size_t RepeatCount() const;
    size_t RequestCount() const;
    void ClearRequests();

    static constexpr const char* kGatewayPath = "/kapigateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";

private:
    void Handle(const void* request, void* response);
    // Keeps a warehouse record unless its message id was stored before (then marks it a repeat).
    void Store(const std::string& path, const std::string& body, Request& seen);
    bool PickFault(Fault& fault);
    // Sleeps, but wakes at once when the server stops.
    void Delay(int ms);
    // Waits for ReleaseHeld() or the server's stop.
    void WaitForRelease();

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    bool released_ = false;
    std::string gatewayAnswer_ = R"({"runningABTesting":null,"configs":[]})";
    int gatewayStatus_ = 200;
    std::string recordPath_;
    std::set<std::string> storedIds_;
    std::vector<Request> requests_;
    std::vector<Fault> nextFaults_;
    double faultProbability_ = 0;
    int delayMs_ = 0;
    std::vector<Fault> randomFaults_;
    std::mt19937 random_;
};
