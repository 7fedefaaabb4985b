#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "sdk/core/EndAction.h"

// Runs its action on every loop pass at least TimeSpan after the end of the previous run (the first
// run comes on the next pass). It puts itself back only after a run, so two runs never overlap.
// Setting cancel makes the next due run do nothing and drop out of the queue.
class RepeatAction : public EndAction {
public:
    RepeatAction(std::shared_ptr<IContinuableAction> base, std::chrono::milliseconds period);
    RepeatAction(std::function<void()> callback, std::chrono::milliseconds period);

    bool CanInvoke() override;
    void Invoke() override;

    void SetTimeSpan(std::chrono::milliseconds period) { timeSpanMs = period.count(); }
    std::chrono::milliseconds TimeSpan() const { return std::chrono::milliseconds(timeSpanMs.load()); }
    int64_t InvokableTime() const { return invokableTime.load(); }

    std::atomic<bool> cancel{false};

protected:
    std::atomic<int64_t> invokableTime;  // epoch milliseconds
    std::atomic<int64_t> timeSpanMs;
};
