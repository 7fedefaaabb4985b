#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "SdkTestFixture.h"
#include "platform/Clock.h"
#include "platform/Time.h"
#include "sdk/core/MainThreadAction.h"
#include "sdk/core/RepeatAction.h"
#include "sdk/core/ScheduleAction.h"
#include "sdk/core/UnitAction.h"
#include "sdk/core/VAction.h"
#include "sdk/core/VTime.h"
#include "sdk/core/VantorMain.h"
#include "sdk/core/WaitInit.h"

using namespace std::chrono_literals;

namespace {
class ActionLoop : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        VantorMain::Instance();
        VAction::InitVAction();  // its first pass runs at once, with an empty queue
    }
    // Runs the SDK start-up with no modules to its end (it takes a few frames).
    void CompleteStartUp() {
        VantorMain::Init();
        for (int i = 0; i < 10 && !VantorMain::InitComplete(); ++i) engine->Frame(1.0f / 60);
        ASSERT_TRUE(VantorMain::InitComplete());
    }
};

std::vector<std::string> QueueNames(const std::vector<std::shared_ptr<VAction>>& taken,
                                    const std::vector<std::pair<std::shared_ptr<VAction>, std::string>>& names) {
    std::vector<std::string> out;
    for (auto& a : taken)
        for (auto& [action, name] : names)
            if (a == action) out.push_back(name);
    return out;
}
}  // namespace

TEST_F(ActionLoop, RepeatRunsOnTheNextPassThenEveryPeriodAfterTheLastRunEnded) {
    // A run that takes 5 s of wall time shows where each kind times its next run from.
    struct Case {
        bool schedule;
        int64_t gapSeconds;
    } cases[] = {{false, 35}, {true, 30}};
    for (const Case& c : cases) {
        std::mutex m;
        std::vector<int64_t> runs;
        auto body = std::make_shared<UnitAction>([&] {
            std::lock_guard guard(m);
            runs.push_back(VTime::CurrentTimeSec());
            Clock::AdvanceSeconds(5);
        });
        std::shared_ptr<RepeatAction> action = c.schedule ? std::make_shared<ScheduleAction>(body, 30s)
                                                          : std::make_shared<RepeatAction>(body, 30s);
        action->Schedule();
        const int64_t start = VTime::CurrentTimeSec();
        LoopPasses(1);
        for (int i = 0; i < 80 && runs.size() < 3; ++i) LoopPasses(1);
        action->cancel = true;
        LoopPasses(c.gapSeconds);
        ASSERT_EQ(runs.size(), 3u) << "schedule=" << c.schedule;
        EXPECT_EQ(runs[0], start + 1);
        EXPECT_EQ(runs[1] - runs[0], c.gapSeconds) << "schedule=" << c.schedule;
        EXPECT_EQ(runs[2] - runs[1], c.gapSeconds) << "schedule=" << c.schedule;
        EXPECT_EQ(VAction::ActionQueue().Count(), 0u) << "a cancelled action drops out";
    }
}

TEST_F(ActionLoop, ActionsThatCannotRunStayQueuedAheadOfLaterOnes) {
    std::atomic<int> ran{0};
    auto waiting = std::make_shared<WaitInit>([&] { ran += 10; });
    auto now = std::make_shared<UnitAction>([&] { ran += 1; });
    waiting->Schedule();
    now->Schedule();
    LoopPasses(1);
    EXPECT_EQ(ran, 1);
    auto later = std::make_shared<WaitInit>([&] { ran += 100; });
    later->Schedule();
    LoopPasses(2);
    auto taken = VAction::ActionQueue().Clear();
    EXPECT_EQ(QueueNames(taken, {{waiting, "waiting"}, {later, "later"}}), (std::vector<std::string>{"waiting", "later"}));
    VAction::ActionQueue().EnqueueAll(taken);

    // Start-up succeeds: both run on the next pass, not before.
    CompleteStartUp();
    EXPECT_EQ(ran, 1);
    LoopPasses(1);
    EXPECT_EQ(ran, 111);
    EXPECT_EQ(VAction::ActionQueue().Count(), 0u);
}

TEST_F(ActionLoop, AThrowingUnitActionKeepsItsFailureAndDisturbsNoOther) {
    auto bad = std::make_shared<UnitAction>([] { throw std::runtime_error("bad callback"); });
    auto good = std::make_shared<UnitAction>([] {});
    bad->Schedule();
    good->Schedule();
    LoopPasses(1);
    EXPECT_FALSE(bad->Done());
    ASSERT_TRUE(bad->exception());
    EXPECT_THROW(std::rethrow_exception(bad->exception()), std::runtime_error);
    EXPECT_TRUE(good->Done());
}

TEST_F(ActionLoop, RunsOnWorkersAndKeepsGoingWhileTheGameClockIsStopped) {
    Time::SetTimeScale(0);
    std::thread::id where;
    auto action = std::make_shared<UnitAction>([&] { where = std::this_thread::get_id(); });
    action->Schedule();
    LoopPasses(1);
    EXPECT_TRUE(action->Done());
    EXPECT_NE(where, std::this_thread::get_id());
    Time::SetTimeScale(1);
}

TEST_F(ActionLoop, EndsWhenTheApplicationQuits) {
    engine->ApplicationQuit();
    auto action = std::make_shared<UnitAction>([] {});
    action->Schedule();
    LoopPasses(3);
    EXPECT_FALSE(action->Done());
}

TEST_F(ActionLoop, MainThreadActionRunsAtOnceOnTheMainThreadAndOnTheNextFrameFromAWorker) {
    CompleteStartUp();  // records the main thread
    int ranHere = 0;
    MainThreadAction here([&] { ++ranHere; });
    here.Invoke();
    EXPECT_EQ(ranHere, 1);

    std::atomic<int> ranLater{0};
    std::thread::id where;
    auto fromWorker = std::make_shared<MainThreadAction>([&] {
        where = std::this_thread::get_id();
        ++ranLater;
    });
    std::thread([&] { fromWorker->Invoke(); }).join();
    EXPECT_EQ(ranLater, 0);
    engine->Frame(1.0f / 60);
    EXPECT_EQ(ranLater, 1);
    EXPECT_EQ(where, std::this_thread::get_id());
    for (int i = 0; i < 3; ++i) engine->Frame(1.0f / 60);
    EXPECT_EQ(ranLater, 1);
    EXPECT_TRUE(fromWorker->Done());
}
