/*
 * Runs an HTTP server on its own thread and answers each request from state that tests or the tool
 * set at run time. A request picks its fault and answer under the mutex, waits out its delays
 * without holding it, stores the record if it is one, and is logged last. One mutex guards the
 * settings, the fault queue, the stored ids and the log. One condition variable wakes the waiting
 * requests, both for a release and for shutdown, which lets Stop join the thread without sitting
 * out long delays.
 */
#include "devserver/VantorServer.h"

#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

// Defined here because the header only forward-declares the HTTP server, and its unique_ptr needs
// the full type.
VantorServer::VantorServer() = default;

VantorServer::~VantorServer() { Stop(); }

// Ends an earlier run first, so it can be called again to restart. The log, stored ids and
// settings carry over.
bool VantorServer::Start(int port) {
    Stop();
    {
        std::lock_guard guard(mutex_);
        // Without this reset after an earlier Stop, Delay and WaitForRelease would return at once.
        stopped_ = false;
    }
    server_ = std::make_unique<httplib::Server>();
    server_->set_read_timeout(std::chrono::seconds(5));
    // One request per connection: an idle kept-alive connection would hold Stop() for seconds.
    server_->set_keep_alive_max_count(1);
    // Address reuse only: with the library's default (port reuse) a second server would silently share
    // the port.
    server_->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(&req, &res); };
    server_->Post(".*", handler);
    server_->Get(".*", handler);
    server_->Put(".*", handler);
    // Both ways of binding end in one value: the bound port, or -1 on failure. Binding happens
    // before the thread starts, so the caller learns of a failure from the return value and port_
    // is already set.
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) {
        server_.reset();
        port_ = 0;
        return false;
    }
    // The wait below makes sure the server is running on return, so a Stop right after Start has
    // something to stop.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// The order matters: waiting requests are woken first, because the join would otherwise block on
// them, and the server is freed only once its thread has ended. Calling it twice or before Start
// does no harm. The port is kept, so url() still names the last one.
void VantorServer::Stop() {
    {
        std::lock_guard guard(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

std::string VantorServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void VantorServer::SetGatewayAnswer(std::string json, int status) {
    std::lock_guard guard(mutex_);
    gatewayAnswer_ = std::move(json);
    gatewayStatus_ = status;
}

bool VantorServer::LoadGatewayAnswer(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    // Parsing only checks the text, with exceptions turned off; the original text is what gets
    // served. An empty file fails here, not at the read check. Success also sets the status back
    // to 200.
    if (nlohmann::json::parse(text.str(), nullptr, false).is_discarded()) {
        if (error) *error = path + ": not JSON";
        return false;
    }
    SetGatewayAnswer(text.str());
    return true;
}

namespace {
// The envelope's message id; empty for a body that has none (the id is then not used to drop repeats).
std::string MessageIdOf(const nlohmann::json& envelope) {
    // Text that failed to parse is not an object either, so it gives no id, and neither does an id
    // that isn't a string.
    if (!envelope.is_object()) return {};
    auto id = envelope.find("messageId");
    return id != envelope.end() && id->is_string() ? id->get<std::string>() : std::string();
}
}  // namespace

void VantorServer::RecordTo(const std::string& jsonLinesPath) {
    // A file that doesn't exist yet yields no lines, and a line that doesn't parse is skipped.
    // Reading happens before the lock, so requests aren't held up by a long file.
    std::ifstream in(jsonLinesPath);
    std::set<std::string> ids;
    for (std::string line; std::getline(in, line);) {
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("record"))
            if (std::string id = MessageIdOf(j["record"]); !id.empty()) ids.insert(std::move(id));
    }
    std::lock_guard guard(mutex_);
    recordPath_ = jsonLinesPath;
    storedIds_.merge(ids);
}

void VantorServer::DelayEveryAnswer(int ms) {
    std::lock_guard guard(mutex_);
    delayMs_ = ms;
}

void VantorServer::FaultNext(int count, Fault fault) {
    std::lock_guard guard(mutex_);
    for (int i = 0; i < count; ++i) nextFaults_.push_back(fault);
    // Closes the gate again after an earlier ReleaseHeld; otherwise the new fault wouldn't hold
    // anything.
    if (fault.held) released_ = false;
}

void VantorServer::ReleaseHeld() {
    {
        std::lock_guard guard(mutex_);
        released_ = true;
    }
    // Requests in Delay wake too, but their condition looks only at the stop flag, so they sleep
    // on until their time is up.
    stopping_.notify_all();
}

void VantorServer::FaultRandomly(double probability, std::vector<Fault> faults, uint32_t seed) {
    std::lock_guard guard(mutex_);
    // An empty list turns random faults off, since PickFault's index range of 0 to size - 1 would
    // wrap around.
    faultProbability_ = faults.empty() ? 0 : probability;
    randomFaults_ = std::move(faults);
    random_.seed(seed);
}

std::vector<VantorServer::Request> VantorServer::Requests() const {
    std::lock_guard guard(mutex_);
    return requests_;
}

std::vector<VantorServer::Request> VantorServer::AcknowledgedRecords() const {
    std::lock_guard guard(mutex_);
    std::vector<Request> out;
    for (const Request& r : requests_)
        if (r.stored) out.push_back(r);
    return out;
}

size_t VantorServer::RepeatCount() const {
    std::lock_guard guard(mutex_);
    size_t n = 0;
    for (const Request& r : requests_) n += r.repeat ? 1 : 0;
    return n;
}

size_t VantorServer::RequestCount() const {
    std::lock_guard guard(mutex_);
    return requests_.size();
}

void VantorServer::ClearRequests() {
    std::lock_guard guard(mutex_);
    requests_.clear();
}

// Called with the mutex held.
bool VantorServer::PickFault(Fault& fault) {
    // Queued faults go first, in order, and use no random number, so they don't shift the seeded
    // sequence.
    if (!nextFaults_.empty()) {
        fault = nextFaults_.front();
        nextFaults_.erase(nextFaults_.begin());
        return true;
    }
    // The draw lies in 0 up to but not including 1, so probability 1 hits each request and 0 hits
    // none. A second draw picks the fault.
    if (faultProbability_ > 0 && std::uniform_real_distribution<double>(0, 1)(random_) < faultProbability_) {
        fault = randomFaults_[std::uniform_int_distribution<size_t>(0, randomFaults_.size() - 1)(random_)];
        return true;
    }
    return false;
}

void VantorServer::Delay(int ms) {
    // Waiting gives up the mutex, so other requests carry on meanwhile.
    std::unique_lock guard(mutex_);
    stopping_.wait_for(guard, std::chrono::milliseconds(ms), [this] { return stopped_; });
}

void VantorServer::WaitForRelease() {
    std::unique_lock guard(mutex_);
    stopping_.wait(guard, [this] { return stopped_ || released_; });
}

void VantorServer::Handle(const void* request, void* response) {
    const auto& req = *static_cast<const httplib::Request*>(request);
    auto& res = *static_cast<httplib::Response*>(response);
    Request seen{req.method, req.path, {}, req.body, true};
    for (const auto& [name, value] : req.headers) seen.headers[name] = value;

    Fault fault;
    bool faulty;
    std::string answer;
    int status = 200;
    int delay = 0;
    {
        // Copies what this request needs in one go, then lets go: Delay, WaitForRelease and Store
        // each lock the same mutex, which can't be locked twice by one thread.
        std::lock_guard guard(mutex_);
        faulty = PickFault(fault);
        delay = delayMs_;
        if (req.path == kGatewayPath) {
            answer = gatewayAnswer_;
            status = gatewayStatus_;
        } else {
            answer = "SS";
        }
    }
    // The delays add up: 200 ms for every answer plus a fault's 300 ms makes 500.
    if (faulty) delay += fault.delayMs;
    if (delay > 0) Delay(delay);
    if (faulty && fault.held) WaitForRelease();
    const bool record = req.path != kGatewayPath && status == 200;
    // A refused record isn't stored, so a retry counts as new. A lost acknowledgement stores it
    // first, so the retry is a repeat. A fault that only delays or holds still gets the normal
    // answer.
    const bool refused = faulty && (fault.status || fault.drop || fault.garbage);
    if (record && !refused) Store(req.path, req.body, seen);
    if (refused || (faulty && fault.lostAck)) {
        seen.answered = false;
        // When a fault sets several fields, a broken connection wins over a status, and a status
        // over garbage.
        if (fault.drop || fault.lostAck) {
            // Headers promise a body that never comes: the client sees the connection break.
            res.set_content_provider(64, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        } else if (fault.status) {
            res.status = fault.status;
            res.set_content("fault", "text/plain");
        } else {
            res.set_content("<html>\x01\x02 not an answer", "text/html");
        }
    } else {
        res.status = status;
        res.set_content(answer, answer == "SS" ? "text/plain" : "application/json");
    }
    std::lock_guard guard(mutex_);
    // Logged before the handler returns and the answer goes out, so a client that has its answer
    // finds its request in the log. Requests still waiting aren't listed yet.
    requests_.push_back(std::move(seen));
}

// Takes the mutex itself, so it must be called without it.
void VantorServer::Store(const std::string& path, const std::string& body, Request& seen) {
    const nlohmann::json envelope = nlohmann::json::parse(body, nullptr, false);
    const std::string id = MessageIdOf(envelope);
    std::lock_guard guard(mutex_);
    // Looking up and adding the id is one step under the lock, so of two copies arriving together
    // only one is stored. Records without an id are stored each time.
    if (!id.empty() && !storedIds_.insert(id).second) {
        seen.repeat = true;
        return;
    }
    seen.stored = true;
    if (recordPath_.empty()) return;
    const nlohmann::json line = {
        {"time", std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                     .count()},
        {"path", path},
        {"record", envelope.is_discarded() ? nlohmann::json(body) : envelope}};
    // Opened and closed for each record, so a line is written out at once, and the lock keeps
    // lines from mixing. A body that isn't JSON is kept as a string, with invalid UTF-8 replaced
    // because dump would otherwise throw.
    std::ofstream(recordPath_, std::ios::app) << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                                              << "\n";
}
