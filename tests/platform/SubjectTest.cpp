/*
 * Checks the event channel: Push calls the handlers in the order they subscribed, and the
 * Subscription returned by Subscribe decides how long a handler keeps listening. The tests compare
 * a log or a count after several pushes, covering handlers that join or leave during a push and
 * subscriptions ended by hand, by scope or by their object.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/Subject.h"

namespace {
using Channels = EngineFixture;

std::string Tagged(const char* tag, int value) {
    std::string s = tag;
    s += std::to_string(value);
    return s;
}

TEST_F(Channels, DeliversInOrderToThosePresentWhenThePushStarts) {
    Subject<int> channel;
    std::vector<std::string> log;
    // Keeps the late subscription alive after the handler returns; as a local in the handler it
    // would end there and never see the second push.
    std::vector<Subscription> late;
    Subscription a = channel.Subscribe([&](const int& v) {
        log.push_back(Tagged("a", v));
        // Joins during a push: sees the next push, not this one.
        if (late.empty())
            late.push_back(channel.Subscribe([&](const int& w) { log.push_back(Tagged("late", w)); }));
    });
    Subscription b = channel.Subscribe([&](const int& v) { log.push_back(Tagged("b", v)); });
    channel.Push(1);
    channel.Push(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "b2", "late2"}));
}

TEST_F(Channels, NoReplayAndDisposeStopsDelivery) {
    Subject<std::string> channel;
    channel.Push("before anyone listened");
    std::vector<std::string> got;
    Subscription s = channel.Subscribe([&](const std::string& v) { got.push_back(v); });
    channel.Push("one");
    s.Dispose();
    channel.Push("two");
    {
        Subscription scoped = channel.Subscribe([&](const std::string& v) { got.push_back("scoped " + v); });
        channel.Push("three");
    }
    channel.Push("four");
    EXPECT_EQ(got, (std::vector<std::string>{"one", "scoped three"}));
    EXPECT_EQ(channel.SubscriberCount(), 0u);
}

TEST_F(Channels, AHandlerMayDisposeAnotherDuringThePush) {
    Subject<int> channel;
    std::vector<std::string> log;
    // Declared ahead of the first handler, which captures it by reference and disposes it after it
    // has been filled in below.
    Subscription second;
    Subscription first = channel.Subscribe([&](const int&) {
        log.push_back("first");
        // Takes effect within the running push: the second handler was present when it started,
        // yet is not called.
        second.Dispose();
    });
    second = channel.Subscribe([&](const int&) { log.push_back("second"); });
    channel.Push(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(Channels, BoundSubscriptionStopsWhenItsObjectIsDestroyed) {
    Subject<int> channel;
    int got = 0;
    GameObject& owner = scene().CreateObject("owner");
    // The returned subscription is a temporary, so AddTo has to tie its lifetime to the owner for
    // the later pushes to arrive.
    channel.Subscribe([&](const int&) { ++got; }).AddTo(owner);
    channel.Push(1);
    owner.SetActive(false);
    channel.Push(1);  // inactive objects still listen
    Destroy(owner);
    channel.Push(1);  // marked for destruction: already deaf
    Frames(1);
    channel.Push(1);  // removed: pushing still works
    EXPECT_EQ(got, 2);
    EXPECT_EQ(channel.SubscriberCount(), 0u);
}
}  // namespace
