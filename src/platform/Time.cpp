/*
 * Static access to the clock values held by the current engine; nothing is stored here, so each
 * call needs an engine to be current.
 */
#include "platform/Time.h"

#include "platform/Engine.h"

float Time::deltaTime() { return Engine::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float Time::timeScale() { return Engine::Current().time().timeScale; }
// A negative scale becomes 0, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = scale < 0 ? 0 : scale; }
double Time::time() { return Engine::Current().time().time; }
double Time::unscaledTime() { return Engine::Current().time().unscaledTime; }
double Time::realtimeSinceStartup() { return Engine::Current().time().realtime; }
int64_t Time::frameCount() { return Engine::Current().time().frameCount; }
void Time::SetFixedFrameDelta(float seconds) { Engine::Current().time().fixedFrameDelta = seconds > 0 ? seconds : 0; }
float Time::fixedFrameDelta() { return Engine::Current().time().fixedFrameDelta; }
double Time::fixedStepCarry() { return Engine::Current().time().fixedAccumulator; }
// A negative carry becomes 0, as the accumulator holds time still owed to fixed steps.
void Time::SetFixedStepCarry(double seconds) { Engine::Current().time().fixedAccumulator = seconds < 0 ? 0 : seconds; }
