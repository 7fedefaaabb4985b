/*
 * Reports each value before waiting, so onEnd follows 0 without another second's delay.
 */
#include "screens/ContinueCountdown.h"

Routine ContinueCountdown::Run(std::function<void(int)> onTick, std::function<void()> onEnd) {
    for (int value = kStart;; --value) {
        onTick(value);
        if (value == 0) break;
        co_await WaitForSecondsRealtime{1};
    }
    onEnd();
}
