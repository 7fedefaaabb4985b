/*
 * Steps coroutine sequences by hand and checks how nested routines, failures, typed values and
 * identity behave. The routines in the unnamed namespace report progress through references to
 * counters and logs owned by the test, so those locals must outlive the sequence that runs the
 * routine. A failure takes one of two paths: without a handler the sequence stops, with a custom
 * drop-out the parent goes on. The last test hands a sequence to the host instead and lets engine
 * frames carry it through a timed wait.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SdkTestFixture.h"
#include "sdk/core/SeqWrap.h"
#include "sdk/core/SequenceCancelException.h"
#include "sdk/core/SequenceWrap.h"
#include "sdk/core/VRoutine.h"
#include "sdk/core/VantorMain.h"

namespace {
// A yield that holds something other than text gives an empty string, so a wrong kind of value
// shows up as a failed comparison and not as an exception.
std::string YieldText(const SeqYield& y) {
    auto* s = std::get_if<std::string>(&y.value());
    return s ? *s : std::string();
}

// The counter rises before each yield, so it already reads 3 at the third one. It takes a fourth
// resume to leave the loop and end the routine.
VRoutine ThreeSteps(int& steps) {
    for (int i = 0; i < 3; ++i) {
        ++steps;
        co_yield i;
    }
}

VRoutine Parent(int& nestedSteps, std::vector<std::string>& log) {
    log.push_back("start");
    co_yield "a";
    co_yield ThreeSteps(nestedSteps);
    log.push_back("resumed");
    co_yield "b";
}

VRoutine FailsOnSecondStep() {
    co_yield 1;
    throw std::runtime_error("second step");
}

VRoutine ParentOfFailing(std::vector<std::string>& log) {
    co_yield FailsOnSecondStep();
    log.push_back("parent continued");
    co_yield "after";
}

// Replaces the id so that two objects can share one. The null enumerator is enough because these
// objects are compared and not stepped.
struct FixedId : SequenceWrap {
    FixedId(const std::string& id) : SequenceWrap(std::shared_ptr<IEnumerator>()) { guid_ = id; }
};
// Has the same body as FixedId on purpose: with equal ids, only the class can make the two differ.
struct OtherFixedId : SequenceWrap {
    OtherFixedId(const std::string& id) : SequenceWrap(std::shared_ptr<IEnumerator>()) { guid_ = id; }
};
}  // namespace

TEST(Sequence, NestedRoutineRunsToItsEndBeforeItsParentResumes) {
    int nested = 0;
    std::vector<std::string> log;
    SequenceWrap seq(Parent(nested, log));
    ASSERT_TRUE(seq.Step());  // 1: "a"
    EXPECT_EQ(YieldText(seq.Current()), "a");
    ASSERT_TRUE(seq.Step());  // 2: yields the nested routine
    // Step 6 resumes the nested routine only to find its end, so the parent is still waiting and
    // the log still holds just "start". The parent's next line runs at step 7.
    for (int step = 3; step <= 6; ++step) {
        ASSERT_TRUE(seq.Step());  // 3-5: its three yields, 6: its end
        EXPECT_TRUE(seq.Current().routine()) << "the nested values never become the root's";
        EXPECT_EQ(log, (std::vector<std::string>{"start"})) << step;
    }
    EXPECT_EQ(nested, 3);
    ASSERT_TRUE(seq.Step());  // 7: the parent resumes, the fourth step after the nested one started
    EXPECT_EQ(log, (std::vector<std::string>{"start", "resumed"}));
    EXPECT_EQ(YieldText(seq.Current()), "b");
    // Reaching the end counts as a step and returns true; only the call after it returns false.
    // Code that counts steps must allow for one more than the number of yields.
    EXPECT_TRUE(seq.Step());   // the root ends
    EXPECT_FALSE(seq.Step());  // nothing left
    EXPECT_TRUE(seq.Done());
    EXPECT_FALSE(seq.Failed());
}

TEST(Sequence, DefaultDropOutStopsAtTheFirstFailure) {
    std::vector<std::string> log;
    SeqWrap<int> seq(ParentOfFailing(log).Share());
    EXPECT_TRUE(seq.Step());  // yields the failing routine
    EXPECT_TRUE(seq.Step());  // its first step
    EXPECT_TRUE(seq.Step());  // its second step raises: once more true
    EXPECT_FALSE(seq.Step());
    EXPECT_TRUE(seq.Failed());
    EXPECT_TRUE(seq.Done());
    // The parent was never resumed after the failure, so its line "parent continued" is absent.
    EXPECT_TRUE(log.empty());
    try {
        seq.CurrentT();
        FAIL() << "Current of a stopped sequence must raise";
    } catch (const SequenceCancelException& e) {
        EXPECT_STREQ(e.what(), "Sequence stopped on request");
    }
}

TEST(Sequence, CustomDropOutIsCalledOnceAndTheParentGoesOn) {
    std::vector<std::string> log;
    std::vector<std::string> dropped;
    // The handler receives an exception_ptr, which has to be rethrown before its message can be
    // read. The vector it fills is declared before the sequence and therefore outlives it.
    SequenceWrap seq(ParentOfFailing(log), [&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            dropped.push_back(ex.what());
        }
    });
    while (seq.Step()) {
    }
    EXPECT_EQ(dropped, (std::vector<std::string>{"second step"}));
    EXPECT_EQ(log, (std::vector<std::string>{"parent continued"}));
    // The last value yielded stays readable after the sequence has ended.
    EXPECT_EQ(YieldText(seq.Current()), "after");
    EXPECT_FALSE(seq.Failed());
}

TEST(Sequence, AFailedNestedSequenceReachesItsParentsDropOut) {
    std::vector<std::string> log;
    auto inner = std::make_shared<SeqWrap<int>>(FailsOnSecondStep().Share());  // default drop-out
    // The lambda takes what it needs as parameters because a coroutine copies its parameters into
    // its own frame, while captures stay in the closure object. The shared pointer is thus kept
    // alive by the routine; the log is still only a reference to the test's local.
    auto outerRoutine = [](std::shared_ptr<SeqWrap<int>> inner, std::vector<std::string>& log) -> VRoutine {
        co_yield inner;
        log.push_back("outer continued");
    };
    int drops = 0;
    bool cancel = false;
    // The inner sequence stops on "second step", but that runtime_error is not what arrives here:
    // the parent sees the cancel exception of a stopped sequence. The counter proves that it is
    // reported once.
    SequenceWrap outer(outerRoutine(inner, log), [&](std::exception_ptr e) {
        ++drops;
        try {
            std::rethrow_exception(e);
        } catch (const SequenceCancelException&) {
            cancel = true;
        } catch (...) {
        }
    });
    while (outer.Step()) {
    }
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(log, (std::vector<std::string>{"outer continued"}));
}

TEST(Sequence, TypedCurrentConvertsPlainValues) {
    // Yields text, a fraction and a boolean, so one routine can be read both as int and as text.
    // For int, "42" is parsed and 2.5 becomes 2, where rounding half up would give 3.
    auto routine = []() -> VRoutine {
        co_yield "42";
        co_yield 2.5;
        co_yield true;
    };
    SeqWrap<int> ints(routine().Share());
    ints.Step();
    EXPECT_EQ(ints.CurrentT(), 42);
    ints.Step();
    EXPECT_EQ(ints.CurrentT(), 2);  // half to even
    SeqWrap<std::string> texts(routine().Share());
    EXPECT_EQ(texts.CurrentT(), std::nullopt);  // nothing yielded yet
    texts.Step();
    texts.Step();
    texts.Step();
    EXPECT_EQ(texts.CurrentT(), "True");
}

TEST(Sequence, EqualOnlyToItselfOrTheSameClassWithTheSameId) {
    SequenceWrap a{std::shared_ptr<IEnumerator>()}, b{std::shared_ptr<IEnumerator>()};
    EXPECT_TRUE(a.Equals(a));
    EXPECT_FALSE(a.Equals(b));
    EXPECT_EQ(a.guid().size(), 36u);
    FixedId x("same"), y("same");
    OtherFixedId z("same");
    EXPECT_TRUE(x.Equals(y));
    EXPECT_EQ(x.GetHashCode(), y.GetHashCode());
    EXPECT_FALSE(x.Equals(z));
}

class SequenceOnHost : public SdkTest {};

TEST_F(SequenceOnHost, AYieldedDelayHoldsTheSequenceForThatTime) {
    // -1 means the routine has not got past its wait; no frame count can be mistaken for it.
    int framesWaited = -1;
    auto routine = [](int& frames) -> VRoutine {
        co_yield VWaitForSeconds{1.0};
        frames = Time::frameCount();
    };
    const int64_t start = Time::frameCount();
    VantorMain::Instance().StartSequence(std::make_shared<SequenceWrap>(routine(framesWaited)));
    // The two runs bracket the delay: at 0.9 s the routine must still be held, and at 1.1 s it
    // must have gone on.
    Run(0.9);
    EXPECT_EQ(framesWaited, -1);
    Run(0.2);
    ASSERT_NE(framesWaited, -1);
    // One second of frames, plus the few steps the nested waits take to unwind.
    EXPECT_GE(framesWaited - start, 60);
    EXPECT_LE(framesWaited - start, 65);
}
