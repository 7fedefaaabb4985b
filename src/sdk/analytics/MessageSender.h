#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/analytics/DataWrapper.h"
#include "sdk/analytics/SdkEventHooks.h"
#include "sdk/core/VLimitQueue.h"
#include "sdk/core/VSingleton.h"

class DwhMessage;
class RepeatAction;

// Sends the waiting warehouse envelopes. They wait in a bounded queue (at most 101; the oldest is dropped
// to make room), a pass on a worker every 5 seconds sends them one by one and puts failed ones back at
// the end, and a pass ends once the queue is empty or after three failures in a row, after which passes
// come every 30 seconds for the rest of the run.
//
// At a game stop the waiting envelopes are parked in the SDK store ("Request_Queue"), which the same
// stop writes to its file; they come back at the next continue, or at the next launch when the sender
// is created. Until that continue the store stays their home: an envelope a running pass puts back,
// or one queued meanwhile, is parked too and the store file rewritten, so nothing waits in memory only.
//
// Creating it loads the parked envelopes, so it is created once, on the main thread, at SDK start
// (SdkBootstrap) rather than by whichever thread first queues a record.
class MessageSender : public VSingleton<MessageSender> {
public:
    static constexpr const char* kStoreKey = "Request_Queue";
    static constexpr int kMaxSize = 100;
    static constexpr std::chrono::seconds kPeriod{5};
    static constexpr std::chrono::seconds kSlowPeriod{30};

    MessageSender();
    ~MessageSender();

    // Wraps the message and queues its envelope; safe from any thread.
    void Enqueue(const DwhMessage& message);
    void Enqueue(DataWrapper envelope);

    // Sends the envelope at once on a worker, outside the queue (the stop's own records). A failure is
    // logged and the record dropped, except when the quit cancelled the request: it is parked then.
    void SendNow(DataWrapper envelope, std::string what);

    // One sending pass (the repeat action runs it on a worker).
    void FlushQueue();
    // Game stop: parks every waiting envelope in the store.
    void SaveRequest();
    // Creation and game continue: takes the parked envelopes back from the store, in order.
    void LoadRequests();

    size_t WaitingCount() const { return waitingQueue.Count(); }
    std::chrono::milliseconds FlushPeriod() const;

    // What this sender did in this process, for tools and logs.
    struct Counts {
        uint64_t sent = 0;        // envelopes the warehouse acknowledged (or action logs dropped as sent)
        uint64_t failed = 0;      // failed sends, each followed by a retry
        uint64_t overflowed = 0;  // envelopes dropped to make room in a full queue
    };
    Counts Stats() const { return {sent_.load(), failed_.load(), overflowed_.load()}; }

private:
    // Queues the envelope, or parks it while the sender is stopped.
    void Place(DataWrapper envelope);
    void Park(std::vector<DataWrapper> envelopes);
    void WriteStoreSoon();

    VLimitQueue<DataWrapper> waitingQueue{kMaxSize};
    std::shared_ptr<RepeatAction> flushing;
    std::mutex parkMutex_;  // orders parking against the stop's drain and the continue's load
    bool parked_ = false;
    std::atomic<uint64_t> sent_{0}, failed_{0}, overflowed_{0};
    SdkEventHooks hooks_;
};
