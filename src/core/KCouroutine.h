#pragma once
#include <functional>

#include "core/SingletonDontDestroy.h"
#include "platform/Routine.h"

// Delayed calls. The routines run on this persistent object, so they outlive their caller; the guard object
// is what keeps a call from reaching something destroyed in the meantime.
class KCouroutine : public SingletonDontDestroy<KCouroutine> {
public:
    COMPONENT_TYPE(KCouroutine)

    // After timeDelay seconds of game time (stops while the time scale is 0), if guard still exists.
    static RoutineHandle DelayByTime(float timeDelay, Ref<GameObject> guard, std::function<void()> callBack);
    // The same on real time (runs while the game is paused).
    static RoutineHandle DelayByRealTime(float timeDelay, Ref<GameObject> guard,
                                         std::function<void()> callBack);
    // At the end of the current frame; no guard.
    static RoutineHandle DelayOneFrame(std::function<void()> callBack);
};
