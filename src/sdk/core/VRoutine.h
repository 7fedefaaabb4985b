#pragma once
#include <coroutine>
#include <exception>
#include <memory>

#include "sdk/core/IEnumerator.h"
#include "sdk/core/SeqYield.h"

// An SDK routine written as a C++ coroutine: co_yield nullptr (wait one step), a value, another
// routine or sequence (run it to its end first), or a wait (SeqYield.h). An exception thrown
// inside the body comes out of the Step that ran it; the routine has then ended.
class VRoutine final : public IEnumerator {
public:
    struct promise_type {
        SeqYield current;
        std::exception_ptr error;
        VRoutine get_return_object() { return VRoutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(SeqYield value) {
            current = std::move(value);
            return {};
        }
        std::suspend_always yield_value(VRoutine&& nested);
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    VRoutine(VRoutine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    VRoutine& operator=(VRoutine&&) = delete;
    VRoutine(const VRoutine&) = delete;
    ~VRoutine() override {
        if (handle_) handle_.destroy();
    }

    bool Step() override {
        if (!handle_ || handle_.done()) return false;
        handle_.resume();
        if (auto error = handle_.promise().error) {
            handle_.promise().error = nullptr;
            std::rethrow_exception(error);
        }
        return !handle_.done();
    }
    const SeqYield& Current() const override {
        static const SeqYield nothing;
        return handle_ ? handle_.promise().current : nothing;
    }

    // Moves the routine to the heap, as sequences hold their routines.
    std::shared_ptr<IEnumerator> Share() && { return std::make_shared<VRoutine>(std::move(*this)); }

private:
    explicit VRoutine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

inline std::suspend_always VRoutine::promise_type::yield_value(VRoutine&& nested) {
    current = SeqYield(std::move(nested).Share());
    return {};
}
