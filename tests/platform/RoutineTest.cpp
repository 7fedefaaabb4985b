/*
 * Checks when routines, which are coroutines owned by an object or a component, start, resume and
 * end. StartRoutine runs the body at once up to its first wait, and Frames then drives the engine
 * so that waits can finish. The routines report through flags, counters or logs held by reference,
 * which therefore have to outlive them. Other tests cover the game clock, the carry of physics
 * steps, and routines that end early because of their owner, their handle or an exception.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/Time.h"

namespace {
using Routines_ = EngineFixture;

Routine WaitThenMark(bool realTime, double seconds, bool& done) {
    if (realTime)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    done = true;
}

// One row for each clock: whether a 0.5 s wait is over after 60 frames at time scale 0.
struct PauseCase {
    bool realTime;
    bool doneWhilePaused;
};

class RoutinePause : public EngineFixture, public ::testing::WithParamInterface<PauseCase> {};

// Game-time waits stand still at time scale 0; real-time waits keep running.
TEST_P(RoutinePause, TimeScaleZero) {
    GameObject& o = scene().CreateObject("o");
    bool done = false;
    StartRoutine(o, WaitThenMark(GetParam().realTime, 0.5, done));
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(done, GetParam().doneWhilePaused);
    Time::SetTimeScale(1);
    // The scaled wait needs its whole 0.5 s now, about 30 frames; one more leaves room for
    // rounding.
    Frames(31);
    EXPECT_TRUE(done);
}

INSTANTIATE_TEST_SUITE_P(Waits, RoutinePause,
                         ::testing::Values(PauseCase{false, false}, PauseCase{true, true}),
                         [](const auto& info) { return info.param.realTime ? "Realtime" : "Scaled"; });

// A demonstration's clock: a fixed game delta whatever the display's pace, and a restored carry that
// puts the physics steps back on the frames they fell on when recorded.
struct Steps : Behaviour {
    COMPONENT_TYPE(Steps)
    int count = 0;
    void FixedUpdate() override { ++count; }
};

TEST_F(Routines_, AFixedFrameDeltaAndARestoredCarryGiveTheRecordedSteps) {
    Steps& steps = scene().CreateObject("o").AddComponent<Steps>();
    Time::SetFixedFrameDelta(1.0f / 60);
    Frames(1, 0.25f);  // a slow display frame still moves the game by 1/60 s
    EXPECT_NEAR(Time::time(), 1.0 / 60, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.25, 1e-6);
    // Drops what the slow frame left over, so the next frame starts from a known carry.
    Time::SetFixedStepCarry(0.0);
    steps.count = 0;
    Frames(1, 0.5f);
    EXPECT_EQ(steps.count, 0);  // 1/60 s carried, short of a step
    // 0.01 + 0.0167 = 0.0267 s holds one step of 0.02 s and leaves about 0.0067 s as the new
    // carry.
    Time::SetFixedStepCarry(0.01);
    Frames(1, 0.5f);
    EXPECT_EQ(steps.count, 1);
    EXPECT_NEAR(Time::fixedStepCarry(), 0.01 + 1.0 / 60 - 0.02, 1e-6);
    // Zero turns the fixed delta off, and the display frame's own length counts again.
    Time::SetFixedFrameDelta(0);
    Frames(1, 0.1f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6);
}

TEST_F(Routines_, WaitEndsOnTheFirstFrameItsTimeHasPassed) {
    GameObject& o = scene().CreateObject("o");
    bool done = false;
    StartRoutine(o, WaitThenMark(false, 0.5, done));
    // 29 frames make about 0.483 s and 31 about 0.517 s. Frame 30 is not checked, as rounding
    // could tip it either way.
    Frames(29);
    EXPECT_FALSE(done);
    Frames(2);
    EXPECT_TRUE(done);
}

// Shared by Logger and Phases, so that component calls and routine steps land in one order. It
// outlives a single test, so the test clears it first.
std::vector<std::string> steps;

struct Logger : Behaviour {
    COMPONENT_TYPE(Logger)
    void Update() override { steps.push_back("Update"); }
    void LateUpdate() override { steps.push_back("LateUpdate"); }
};

Routine Phases() {
    steps.push_back("start");
    co_await WaitForSeconds{0};
    steps.push_back("zero wait");
    co_await NextFrame{};
    steps.push_back("next frame");
    co_await EndOfFrame{};
    steps.push_back("end of frame");
}

TEST_F(Routines_, ResumePointsWithinTheFrame) {
    steps.clear();
    GameObject& o = scene().CreateObject("o");
    o.AddComponent<Logger>();
    StartRoutine(o, Phases());
    Frames(2);
    // "start" comes from StartRoutine itself. Frame 1 runs from the first Update to the first
    // LateUpdate, with the zero wait resuming between them; frame 2 is the rest, and EndOfFrame
    // resumes after LateUpdate.
    const std::vector<std::string> want{"start",  "Update",     "zero wait",  "LateUpdate",
                                        "Update", "next frame", "LateUpdate", "end of frame"};
    EXPECT_EQ(steps, want);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame{};
    log.push_back("child end");
}

Routine HidesItself(GameObject& self, std::vector<std::string>& log) {
    log.push_back("hide");
    // Hiding the object ends its routines, but a step already running is not cut off: it goes on
    // to its next co_await.
    self.SetActive(false);
    log.push_back("same step goes on");
    co_await Child(log);  // the end takes effect here
    log.push_back("never");
}

TEST_F(Routines_, HidingOwnObjectFinishesTheCurrentStep) {
    std::vector<std::string> log;
    GameObject& o = scene().CreateObject("o");
    StartRoutine(o, HidesItself(o, log));
    Frames(3);
    // There is no "child start", so the awaited child never began.
    const std::vector<std::string> want{"hide", "same step goes on"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

Routine Parent(std::vector<std::string>& log) {
    co_await Child(log);
    log.push_back("parent after child");
}

TEST_F(Routines_, AwaitingAChildAndStoppingThroughTheHandle) {
    std::vector<std::string> log;
    GameObject& o = scene().CreateObject("o");
    StartRoutine(o, Parent(log));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "parent after child"}));

    log.clear();
    // This already runs the child up to its NextFrame, which is why "child start" is logged
    // although Stop comes before any frame.
    RoutineHandle h = StartRoutine(o, Parent(log));
    EXPECT_TRUE(h.running());
    h.Stop();
    Frames(2);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(log, (std::vector<std::string>{"child start"}));  // the child ends with its parent
}

// The lambda captures the flag by reference, so each check reads its current value.
Routine Until(bool& flag, bool& done) {
    co_await WaitUntil{[&flag] { return flag; }};
    done = true;
}

TEST_F(Routines_, WaitUntilChecksOncePerFrame) {
    GameObject& o = scene().CreateObject("o");
    bool flag = false, done = false;
    StartRoutine(o, Until(flag, done));
    Frames(3);
    EXPECT_FALSE(done);
    flag = true;
    Frames(1);
    EXPECT_TRUE(done);
}

struct Owner : Behaviour {
    COMPONENT_TYPE(Owner)
};

// Has no end of its own; it stops only when its owner goes or it is stopped from outside.
Routine Forever(int& n) {
    while (true) {
        co_await NextFrame{};
        ++n;
    }
}

TEST_F(Routines_, ComponentOwnedRoutineEndsWithTheComponent) {
    GameObject& o = scene().CreateObject("o");
    Owner& c = o.AddComponent<Owner>();
    int n = 0;
    // Owned by the component and not by the object, so destroying c alone must end it while o
    // lives on.
    StartRoutine(c, Forever(n));
    Frames(2);
    EXPECT_EQ(n, 2);
    Destroy(c);
    Frames(2);
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(Ref<GameObject>(o));
}

Routine Throws(int& n) {
    ++n;
    co_await NextFrame{};
    // Reached on the first frame after the start, so it is thrown while the engine is resuming
    // routines.
    throw std::runtime_error("boom");
}

TEST_F(Routines_, ExceptionEndsOnlyThatRoutine) {
    GameObject& o = scene().CreateObject("o");
    int a = 0, b = 0;
    StartRoutine(o, Throws(a));
    StartRoutine(o, Forever(b));
    Frames(3);
    // The other routine counted all three frames, including the one with the exception.
    EXPECT_EQ(b, 3);
    ASSERT_EQ(Lines(Log::Level::Error).size(), 1u);
    EXPECT_NE(Lines(Log::Level::Error)[0].find("boom"), std::string::npos);
}
}  // namespace
