#include "sdk/core/UnitAction.h"

void UnitAction::Invoke() {
    try {
        action();
        isDone = true;
    } catch (...) {
        std::lock_guard guard(exceptionMutex_);
        exception_ = std::current_exception();
    }
}

std::exception_ptr UnitAction::exception() const {
    std::lock_guard guard(exceptionMutex_);
    return exception_;
}
