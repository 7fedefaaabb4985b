/*
 * Wraps a callback in a small coroutine and starts it on the KCouroutine singleton's game object.
 * Without an instance nothing is started: the callback is dropped and the caller gets an empty
 * handle.
 */
#include "core/KCouroutine.h"

namespace {
Routine Delay(float seconds, bool realTime, Ref<GameObject> guard, std::function<void()> callBack) {
    if (realTime)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    // The guard is tested after the wait, so an object destroyed in the meantime suppresses the
    // call. A guard that was null from the start suppresses it too.
    if (callBack && guard && !guard->IsDestroying()) callBack();
}

Routine AtEndOfFrame(std::function<void()> callBack) {
    co_await EndOfFrame{};
    if (callBack) callBack();
}

RoutineHandle Run(Routine routine) {
    KCouroutine* host = KCouroutine::Instance();
    return host ? StartRoutine(host->gameObject(), std::move(routine)) : RoutineHandle();
}
}  // namespace

RoutineHandle KCouroutine::DelayByTime(float timeDelay, Ref<GameObject> guard,
                                       std::function<void()> callBack) {
    return Run(Delay(timeDelay, false, guard, std::move(callBack)));
}

RoutineHandle KCouroutine::DelayByRealTime(float timeDelay, Ref<GameObject> guard,
                                           std::function<void()> callBack) {
    return Run(Delay(timeDelay, true, guard, std::move(callBack)));
}

RoutineHandle KCouroutine::DelayOneFrame(std::function<void()> callBack) {
    return Run(AtEndOfFrame(std::move(callBack)));
}
