#pragma once
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>

#include "sdk/core/StartAction.h"

// Runs a callback once per scheduling. A callback that throws leaves Done false and keeps the
// exception; nothing escapes Invoke.
class UnitAction : public StartAction {
public:
    explicit UnitAction(std::function<void()> callback) : action(std::move(callback)) {}

    bool Done() const override { return isDone.load(); }
    void Invoke() override;
    std::exception_ptr exception() const;

private:
    std::function<void()> action;
    std::atomic<bool> isDone{false};
    mutable std::mutex exceptionMutex_;
    std::exception_ptr exception_;
};
