#include "sdk/analytics/MessageSender.h"

#include <atomic>

#include "platform/Log.h"
#include "sdk/analytics/DwhMessage.h"
#include "sdk/analytics/SdkAnalyticsState.h"
#include "sdk/core/RepeatAction.h"
#include "sdk/core/VData.h"
#include "sdk/core/VJson.h"
#include "sdk/core/VWorkerPool.h"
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

void MessageSender::Enqueue(const DwhMessage& message) { Place(message.Wrap()); }

void MessageSender::Enqueue(DataWrapper envelope) { Place(std::move(envelope)); }

std::chrono::milliseconds MessageSender::FlushPeriod() const { return flushing->TimeSpan(); }

void MessageSender::FlushQueue() {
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
            envelope->OnSendFail();
            Place(std::move(*envelope));
            ++failures;
        }
    }
    if (failures > 2) flushing->SetTimeSpan(kSlowPeriod);
}

void MessageSender::Place(DataWrapper envelope) {
    std::unique_lock lock(parkMutex_);
    if (!parked_) {
        if (waitingQueue.Count() > static_cast<size_t>(kMaxSize)) ++overflowed_;
        waitingQueue.Enqueue(std::move(envelope));
        return;
    }
    std::vector<DataWrapper> one;
    one.push_back(std::move(envelope));
    Park(std::move(one));
    lock.unlock();
    WriteStoreSoon();
}

void MessageSender::SaveRequest() {
    std::lock_guard lock(parkMutex_);
    parked_ = true;
    Park(waitingQueue.Clear());
}

// Appends to what is parked already (normally nothing: the last load removed the key).
void MessageSender::Park(std::vector<DataWrapper> envelopes) {
    VData::Instance()->Compute<VJson>(kStoreKey, [&](bool hasValue, const VJson& stored) -> std::optional<VJson> {
        if (!hasValue && envelopes.empty()) return std::nullopt;
        if (hasValue) {
            try {
                std::vector<DataWrapper> before = DataWrapper::FromJsonList(stored.text);
                envelopes.insert(envelopes.begin(), before.begin(), before.end());
            } catch (const std::exception& e) {
                Log::Error(std::string("Parked warehouse records unreadable, replaced: ") + e.what());
            }
        }
        return VJson{DataWrapper::ToJsonList(envelopes)};
    });
}

void MessageSender::LoadRequests() {
    std::lock_guard lock(parkMutex_);
    parked_ = false;
    VData::Instance()->ComputeIfPresent<VJson>(kStoreKey, [this](const VJson& stored) -> std::optional<VJson> {
        try {
            waitingQueue.EnqueueAll(DataWrapper::FromJsonList(stored.text));
        } catch (const std::exception& e) {
            Log::Error(std::string("Parked warehouse records unreadable, dropped: ") + e.what());
        }
        return std::nullopt;
    });
}

// A park after the stop has begun may come after the stop's own store write, so the store is written
// again, off the calling thread, once for a burst of parks.
void MessageSender::WriteStoreSoon() {
    static std::atomic<bool> pending{false};
    if (pending.exchange(true)) return;
    VWorkerPool::Shared().Post([] {
        pending = false;
        VData::Instance()->SaveData();
    });
}
