#include <functional>

#include "EngineFixture.h"
#include "platform/Subject.h"
#include "platform/Tween.h"

namespace {
struct Counter : Behaviour {
    COMPONENT_TYPE(Counter)
    int* updates = nullptr;
    void Update() override { ++*updates; }
};

struct Actor : Behaviour {
    COMPONENT_TYPE(Actor)
    std::function<void()> onUpdate, onLateUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

Routine CountFrames(int& resumes) {
    while (true) {
        co_await NextFrame{};
        ++resumes;
    }
}

struct Visits {
    int updates = 0, routine = 0, tween = 0, channel = 0;
    int total() const { return updates + routine + tween + channel; }
};

class Destroyed : public EngineFixture, public ::testing::WithParamInterface<bool> {};

// Whatever visits an object stops the moment it is destroyed, even before the end of the frame removes it.
TEST_P(Destroyed, NothingVisitsItAgain) {
    const bool immediate = GetParam();
    Subject<int> channel;
    Visits v;
    // The destroyer updates first, so the target's own Update, routine, tween and a push all come after.
    Actor& destroyer = scene().CreateObject("destroyer").AddComponent<Actor>();
    GameObject& target = scene().CreateObject("target");
    target.AddComponent<Counter>().updates = &v.updates;
    StartRoutine(target, CountFrames(v.routine));
    Tweens::Move(target.transform(), {10, 0, 0}, 5).OnUpdate([&v] { ++v.tween; });
    channel.Subscribe([&v](const int&) { ++v.channel; }).AddTo(target);
    destroyer.onLateUpdate = [&channel] { channel.Push(1); };

    Frames(2);
    EXPECT_EQ(v.updates, 2);
    EXPECT_EQ(v.routine, 2);
    EXPECT_EQ(v.tween, 2);
    EXPECT_EQ(v.channel, 2);

    Ref<GameObject> ref(target);
    Ref<Counter> counterRef(target.GetComponent<Counter>());
    const int before = v.total();
    destroyer.onUpdate = [&] {
        if (!ref) return;
        if (immediate)
            DestroyImmediate(*ref);
        else
            Destroy(*ref);
    };
    Frames(3);
    EXPECT_EQ(v.total(), before);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(counterRef);
    EXPECT_EQ(channel.SubscriberCount(), 0u);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, Destroyed, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DestroyImmediate" : "Destroy"; });

using DestroyedRef = EngineFixture;

TEST_F(DestroyedRef, ReadsNullOnlyOnceRemovedAndNeverAgainForANewObject) {
    GameObject& a = scene().CreateObject("a");
    Ref<GameObject> ref(a);
    Destroy(a);
    EXPECT_TRUE(ref);  // removed at the end of the frame
    EXPECT_TRUE(ref->IsDestroying());
    Frames(1);
    EXPECT_FALSE(ref);
    // The freed handle slot is reused with a new generation.
    GameObject& b = scene().CreateObject("b");
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(b));
}
}  // namespace
