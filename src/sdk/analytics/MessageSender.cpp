/*
 * Carries envelopes from any caller to the warehouse through a queue, or into the store while the
 * game is stopped. Place is the gate for new and failed envelopes: under parkMutex_ it looks at
 * parked_ and picks queue or store. Stop and continue flip that flag under the same mutex,
 * together with moving the contents. FlushQueue dequeues and sends without the mutex, so a slow
 * request does not hold up callers, and its failures go back through Place.
 */
#include "sdk/analytics/MessageSender.h"

#include <algorithm>
#include <atomic>
#include <iterator>

#include "platform/Log.h"
#include "sdk/analytics/DwhMessage.h"
#include "sdk/analytics/SdkAnalyticsState.h"
#include "sdk/core/HttpClient.h"
#include "sdk/core/RepeatAction.h"
#include "sdk/core/VData.h"
#include "sdk/core/VJson.h"
#include "sdk/core/VWorkerPool.h"
#include "sdk/core/VantorSettings.h"
#include "sdk/core/VantorMain.h"

MessageSender::MessageSender() {
    SdkAnalyticsState::Touch();
    flushing = std::make_shared<RepeatAction>([this] { FlushQueue(); }, kPeriod);
    flushing->Schedule();
    LoadRequests();
    hooks_.Add(VantorMain::OnGameStop, [this] { SaveRequest(); });
    hooks_.Add(VantorMain::OnGameContinue, [this] { LoadRequests(); });
}

MessageSender::~MessageSender() { flushing->cancel = true; }

// The record is turned into an envelope on the calling thread, so it need not outlive the call.
void MessageSender::Enqueue(const DwhMessage& message) { Place(message.Wrap()); }

void MessageSender::Enqueue(DataWrapper envelope) { Place(std::move(envelope)); }

std::chrono::milliseconds MessageSender::FlushPeriod() const { return flushing->TimeSpan(); }

void MessageSender::SendNow(DataWrapper envelope, std::string what) {
    // The lambda is mutable so that its captured envelope can be moved on to Place after a
    // cancelled send.
    VWorkerPool::Shared().Post([this, envelope = std::move(envelope), what = std::move(what)]() mutable {
        try {
            envelope.Send();
        } catch (const std::exception& e) {
            if (!HttpClient::Shared().Cancelled()) {
                Log::Info(what + " not sent: " + e.what());
                return;
            }
            Place(std::move(envelope));
        }
    });
}

void MessageSender::FlushQueue() {
    // Counts failures in a row, as a success resets it. A lone envelope that keeps failing is put
    // back, taken out again and tried three times in one pass.
    int failures = 0;
    while (failures <= 2) {
        std::optional<DataWrapper> envelope = waitingQueue.TryDequeue();
        if (!envelope) break;
        try {
            envelope->Send();
            ++sent_;
            failures = 0;
        } catch (...) {
            ++failed_;
            // Has to come before Place, which moves the envelope away.
            envelope->OnSendFail();
            Place(std::move(*envelope));
            ++failures;
        }
    }
    // A pass that ends on an empty queue leaves the period as it is.
    if (failures > 2) flushing->SetTimeSpan(kSlowPeriod);
}

void MessageSender::Place(DataWrapper envelope) {
    // Held over both the test and the enqueue; otherwise a stop could drain the queue in between
    // and leave this envelope in memory.
    std::unique_lock lock(parkMutex_);
    if (!parked_) {
        // With 101 already waiting, the next enqueue pushes the oldest out, so the loss is counted
        // here.
        if (waitingQueue.Count() > static_cast<size_t>(kMaxSize)) ++overflowed_;
        waitingQueue.Enqueue(std::move(envelope));
        return;
    }
    std::vector<DataWrapper> one;
    one.push_back(std::move(envelope));
    Park(std::move(one));
    // The parking is done, so other callers need not wait while the store write is scheduled.
    lock.unlock();
    WriteStoreSoon();
}

void MessageSender::SaveRequest() {
    std::lock_guard lock(parkMutex_);
    // Flag and drain share one lock, so an envelope placed afterwards goes to the store.
    parked_ = true;
    Park(waitingQueue.Clear());
}

namespace {
// The parked envelopes of the store's text; a member that cannot be read is dropped and reported.
std::vector<DataWrapper> ReadParked(const std::string& text) {
    try {
        // Two kinds of damage are told apart: single bad members are counted here and the rest
        // kept, while a text that fails as a whole gives an empty list.
        size_t skipped = 0;
        std::vector<DataWrapper> envelopes = DataWrapper::FromJsonList(text, &skipped);
        if (skipped)
            Log::Error("Parked warehouse records: " + std::to_string(skipped) + " unreadable, dropped; " +
                       std::to_string(envelopes.size()) + " kept");
        return envelopes;
    } catch (const std::exception& e) {
        Log::Error(std::string("Parked warehouse records unreadable, dropped: ") + e.what());
        return {};
    }
}
}  // namespace

// Appends to what is parked already (normally nothing: the last load removed the key).
void MessageSender::Park(std::vector<DataWrapper> envelopes) {
    // Both callers hold parkMutex_, which keeps parking in order with a load.
    VData::Instance()->Compute<VJson>(kStoreKey, [&](bool hasValue, const VJson& stored) -> std::optional<VJson> {
        // With nothing stored and nothing to park, no empty list is written.
        if (!hasValue && envelopes.empty()) return std::nullopt;
        if (hasValue) {
            std::vector<DataWrapper> before = ReadParked(stored.text);
            // Earlier envelopes go in front, so the list runs from oldest to newest, as the
            // dropping in LoadRequests expects.
            envelopes.insert(envelopes.begin(), std::make_move_iterator(before.begin()),
                             std::make_move_iterator(before.end()));
        }
        return VJson{DataWrapper::ToJsonList(envelopes)};
    });
}

void MessageSender::LoadRequests() {
    std::lock_guard lock(parkMutex_);
    // Place waits for the lock until the load is done, so new envelopes queue behind the restored
    // ones.
    parked_ = false;
    VData::Instance()->ComputeIfPresent<VJson>(kStoreKey, [this](const VJson& stored) -> std::optional<VJson> {
        std::vector<DataWrapper> envelopes = ReadParked(stored.text);
        // Records parked for a warehouse host this build no longer uses go to the configured one.
        const std::string host = VantorSettings::Current().warehouseHost;
        size_t rerouted = 0;
        for (DataWrapper& envelope : envelopes) rerouted += envelope.RouteTo(host) ? 1 : 0;
        if (rerouted)
            Log::Info("Parked warehouse records: " + std::to_string(rerouted) + " sent to " + host +
                      " instead of the host they were parked for");
        // Room is the capacity of 101 less what waits; the min keeps the unsigned subtraction from
        // wrapping. With 30 waiting there is room for 71, so of 80 parked envelopes 9 are lost.
        const size_t room = static_cast<size_t>(kMaxSize) + 1 - std::min(waitingQueue.Count(), size_t{kMaxSize} + 1);
        if (envelopes.size() > room) {
            Log::Warning("Parked warehouse records: " + std::to_string(envelopes.size() - room) +
                         " oldest dropped, the queue holds " + std::to_string(kMaxSize + 1));
            // Counted before the list is moved into the queue.
            overflowed_ += envelopes.size() - room;
        }
        waitingQueue.EnqueueAll(std::move(envelopes));
        // Removes the key, so the same envelopes are not loaded twice.
        return std::nullopt;
    });
}

// A park after the stop has begun may come after the stop's own store write, so the store is written
// again, off the calling thread, once for a burst of parks.
void MessageSender::WriteStoreSoon() {
    static std::atomic<bool> pending{false};
    // A true result means a write is already scheduled that has not yet begun, and it will cover
    // this park too.
    if (pending.exchange(true)) return;
    VWorkerPool::Shared().Post([] {
        // Cleared before saving, so a park that arrives during the save schedules another write.
        pending = false;
        VData::Instance()->SaveData();
    });
}
