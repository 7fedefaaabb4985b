#pragma once
#include <functional>

#include "platform/Routine.h"

// The continue offers' countdown: from 9 down to 0, one step per real second (it runs while the game is
// stopped). onTick gets every value, the first at once; onEnd runs after 0 is shown. Started on the panel,
// it ends with it.
struct ContinueCountdown {
    static constexpr int kStart = 9;
    static constexpr int kCloseShownAt = 6;
    static Routine Run(std::function<void(int)> onTick, std::function<void()> onEnd);
};
