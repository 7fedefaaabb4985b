#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "sdk/core/LockMap.h"
#include "sdk/core/VConcurrentDict.h"
#include "sdk/core/VEvent.h"
#include "sdk/core/VLimitQueue.h"
#include "sdk/core/VQueue.h"

using namespace std::chrono_literals;

TEST(LockMap, ReentryHoldsUntilTheOutermostReleaseAndOtherThreadsWait) {
    LockMap<std::string> locks;
    auto outer = locks.Lock("k");
    auto inner = locks.Lock("k");  // the same thread enters again
    EXPECT_EQ(outer->Depth(), 2);

    std::atomic<bool> otherGotIt{false};
    std::thread other([&] {
        auto hold = locks.Lock("k");
        otherGotIt = true;
    });
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(otherGotIt);
    EXPECT_TRUE(static_cast<bool>(locks.TryLock("x")));  // other keys are free
    inner.Dispose();
    EXPECT_TRUE(locks.IsLocked("k"));  // one level still held
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(otherGotIt);
    outer.Dispose();
    other.join();
    EXPECT_TRUE(otherGotIt);
    EXPECT_FALSE(locks.IsLocked("k"));
}

TEST(LockMap, DifferentKeysProceedInParallel) {
    LockMap<int> locks;
    auto a = locks.Lock(1);
    std::atomic<bool> done{false};
    std::thread other([&] {
        auto b = locks.Lock(2);
        done = true;
    });
    other.join();  // would hang if key 2 waited for key 1
    EXPECT_TRUE(done);
}

TEST(VConcurrentDict, ComputeCases) {
    VConcurrentDict<std::string, int> dict({{"present", 5}});

    // None from the function on an absent key leaves it absent.
    auto none = dict.Compute("absent", [](bool has, int) -> std::optional<int> { return std::nullopt; });
    EXPECT_FALSE(none);
    EXPECT_FALSE(dict.ContainsKey("absent"));

    auto seen = std::make_pair(false, -1);
    EXPECT_EQ(dict.Compute("present", [&](bool has, int v) -> std::optional<int> {
                  seen = {has, v};
                  return v + 1;
              }),
              6);
    EXPECT_EQ(seen, std::make_pair(true, 5));

    bool called = false;
    auto absent = dict.ComputeIfPresent("absent", [&](int) -> std::optional<int> {
        called = true;
        return 1;
    });
    EXPECT_FALSE(absent.first);
    EXPECT_FALSE(absent.second);
    EXPECT_FALSE(called);

    auto removed = dict.ComputeIfPresent("present", [](int) -> std::optional<int> { return std::nullopt; });
    EXPECT_TRUE(removed.first);
    EXPECT_FALSE(dict.ContainsKey("present"));
}

TEST(VConcurrentDict, ThrowingCallbackLeavesTheKeyUnlockedAndUnchanged) {
    VConcurrentDict<std::string, int> dict({{"k", 1}});
    EXPECT_THROW(dict.Compute("k", [](bool, int) -> std::optional<int> { throw std::runtime_error("boom"); }),
                 std::runtime_error);
    EXPECT_EQ(dict.TryGetValue("k"), 1);
    EXPECT_FALSE(dict.lockMap.IsLocked("k"));
    std::thread([&] { dict.Set("k", 2); }).join();  // another thread gets the key at once
    EXPECT_EQ(dict.TryGetValue("k"), 2);
}

TEST(VConcurrentDict, CallbackMayUpdateItsOwnKey) {
    VConcurrentDict<std::string, int> dict;
    dict.Compute("k", [&](bool, int) -> std::optional<int> {
        dict.Set("k", 10);  // re-enters the key's lock on this thread
        return dict.TryGetValue("k").value() + 1;
    });
    EXPECT_EQ(dict.TryGetValue("k"), 11);
}

TEST(VConcurrentDict, ConcurrentComputesOnOneKeyLoseNoUpdate) {
    VConcurrentDict<std::string, int> dict;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) dict.Compute("n", [](bool, int v) -> std::optional<int> { return v + 1; });
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(dict.TryGetValue("n"), 8000);
}

TEST(VQueue, ClearDrainsInOrderAndEmptyGivesEmpty) {
    VQueue<int> queue;
    EXPECT_TRUE(queue.Clear().empty());
    queue.EnqueueAll(std::vector<int>{1, 2, 3});
    queue.Enqueue(4);
    EXPECT_EQ(queue.Clear(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(queue.Count(), 0u);
}

TEST(VLimitQueue, HundredHoldsTheLast101Of150) {
    VLimitQueue<int> queue(100);
    for (int i = 0; i < 150; ++i) queue.Enqueue(i);
    std::vector<int> held = queue.Clear();
    ASSERT_EQ(held.size(), 101u);
    EXPECT_EQ(held.front(), 49);
    EXPECT_EQ(held.back(), 149);
}

TEST(VEvent, AddAndRemoveFromManyThreadsWhileRaising) {
    VEvent event;
    std::atomic<int> calls{0};
    const uint64_t keep = event.Add([&] { ++calls; });
    std::atomic<bool> stop{false};
    std::thread raiser([&] {
        do {
            event.Raise();  // at least once, however late the thread starts on a busy machine
        } while (!stop);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) event.Remove(event.Add([] {}));
        });
    for (auto& t : threads) t.join();
    stop = true;
    raiser.join();
    EXPECT_EQ(event.Count(), 1u);  // every temporary handler went again, none was lost
    EXPECT_GT(calls.load(), 0);
    EXPECT_TRUE(event.Remove(keep));
}

TEST(VEvent, AThrowingHandlerDoesNotStopTheOthers) {
    VEvent event;
    std::vector<int> order;
    event.Add([&] { order.push_back(1); });
    event.Add([&] { throw std::runtime_error("handler"); });
    event.Add([&] { order.push_back(3); });
    event.Raise();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}
