/*
 * Runs tweens and sequences through the engine in frames of a tenth of a second and checks
 * positions, colours and callback counts at chosen moments. A test creates tweens with the Tweens
 * functions, advances them with Frames, then reads the target or a counter raised by a callback.
 * With linear easing an expected number is start plus elapsed fraction times distance. Callbacks
 * capture locals of the test body by reference, so frames run only while that body does.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/AnimationCurve.h"
#include "platform/IColorTarget.h"
#include "platform/Tween.h"
#include "platform/TweenSequence.h"

namespace {
using Tweening = EngineFixture;
constexpr float kFrame = 0.1f;  // ten frames per second keeps the arithmetic readable

// Holds a plain colour for colour tweens to drive. Being a component too, it ties such a tween to
// its object, so Kill on the object also reaches the fade.
struct Tinted : Behaviour, IColorTarget {
    COMPONENT_TYPE(Tinted)
    Color color{1, 1, 1, 1};
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

float X(GameObject& o) {
    return o.transform().position().x;
}

TEST_F(Tweening, MoveReachesTheEndOnTimeAndCallsBack) {
    GameObject& o = scene().CreateObject("o");
    int updates = 0, completes = 0;
    Tweens::Move(o.transform(), {10, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completes; });
    Frames(5, kFrame);
    EXPECT_NEAR(X(o), 5, 1e-4f);
    Frames(5, kFrame);
    EXPECT_FLOAT_EQ(X(o), 10);
    EXPECT_EQ(completes, 1);
    Frames(3, kFrame);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST_F(Tweening, StartValueIsReadWhenTheDelayEnds) {
    GameObject& o = scene().CreateObject("o");
    // The delay lasts five frames: two pass before the outside move and three after it.
    Tweens::MoveX(o.transform(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(2, kFrame);
    o.transform().SetPosition({4, 7, 0});  // moved by someone else during the delay
    Frames(3, kFrame);
    EXPECT_NEAR(X(o), 4, 1e-4f);
    Frames(5, kFrame);
    // Halfway from 4 to 10 is 7; a start value captured at creation would give 5 instead.
    EXPECT_NEAR(X(o), 7, 1e-4f);
    EXPECT_FLOAT_EQ(o.transform().position().y, 7);  // MoveX leaves y alone
}

// One looping setup and the positions expected from it. The length of xs also sets how long the
// test runs, so entries beyond the last loop check that the end value holds.
struct LoopCase {
    LoopType type;
    int loops;
    std::vector<float> xs;  // after each 0.5 s
};

class TweenLoops : public EngineFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, Positions) {
    GameObject& o = scene().CreateObject("o");
    Tweens::MoveX(o.transform(), 10, 1).SetEase(Ease::Linear).SetLoops(GetParam().loops, GetParam().type);
    std::vector<float> xs;
    for (size_t i = 0; i < GetParam().xs.size(); ++i) {
        Frames(5, kFrame);
        // Rounding to three decimals removes float drift, so the whole vector can be compared
        // exactly.
        xs.push_back(std::round(X(o) * 1000) / 1000);
    }
    EXPECT_EQ(xs, GetParam().xs);
}

// With Restart the sample at 1 s already shows the next loop's start, 0, while the one at the very
// end keeps 10. Yoyo finishes at the start value after two loops and at the target after three;
// with -1 it is still swinging through a fourth.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 2, {5, 0, 5, 10, 10}},
                                           LoopCase{LoopType::Yoyo, 2, {5, 10, 5, 0, 0}},
                                           LoopCase{LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10, 10}},
                                           LoopCase{LoopType::Yoyo, -1, {5, 10, 5, 0, 5, 10, 5, 0}}));

struct ScaleCase {
    bool ignoreTimeScale;
    float wantWhilePaused;
};
class TweenTimeScale : public EngineFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TweenTimeScale, PausedGame) {
    GameObject& o = scene().CreateObject("o");
    Tweens::MoveX(o.transform(), 10, 1).SetEase(Ease::Linear).SetIgnoreTimeScale(GetParam().ignoreTimeScale);
    // Time stops only after the tween exists, so the flag alone decides whether it moves: it stays
    // at 0 when it follows the time scale and reaches 5 in half a second when it ignores it.
    Time::SetTimeScale(0);
    Frames(5, kFrame);
    EXPECT_NEAR(X(o), GetParam().wantWhilePaused, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Scales, TweenTimeScale, ::testing::Values(ScaleCase{false, 0}, ScaleCase{true, 5}));

TEST_F(Tweening, ScaleRotationJumpRelativeAndCurve) {
    GameObject& o = scene().CreateObject("o");
    Transform& t = o.transform();
    Tweens::Scale(t, 3, 1).SetEase(Ease::Linear);
    Tweens::Rotate(t, 720, 1).SetEase(Ease::Linear);
    Tweens::Jump(t, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Frames(5, kFrame);
    EXPECT_NEAR(t.localScale().x, 2, 1e-4f);
    EXPECT_NEAR(t.rotation(), 360, 1e-3f);
    EXPECT_NEAR(t.position().x, 2, 1e-4f);
    EXPECT_NEAR(t.position().y, 0, 1e-4f);  // between two hops
    Frames(5, kFrame);
    EXPECT_NEAR(t.position().x, 4, 1e-4f);

    GameObject& p = scene().CreateObject("p");
    p.transform().SetLocalPosition({1, 1, 0});
    // Relative makes 2 a distance rather than a target: from 1 the move ends at 3, and half of it
    // gives 2.
    Tweens::LocalMoveY(p.transform(), 2, 1)
        .SetRelative()
        .SetEase(AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}));
    Frames(5, kFrame);
    EXPECT_NEAR(p.transform().localPosition().y, 2, 1e-4f);  // smooth step is halfway at half time
    Frames(5, kFrame);
    EXPECT_NEAR(p.transform().localPosition().y, 3, 1e-4f);
}

TEST_F(Tweening, ColourAlphaAndNumber) {
    Tinted& tint = scene().CreateObject("o").AddComponent<Tinted>();
    Tweens::ColorTo(tint, {0, 0, 0, 1}, 1).SetEase(Ease::Linear);
    Frames(5, kFrame);
    EXPECT_NEAR(tint.color.r, 0.5f, 1e-4f);
    Frames(5, kFrame);
    Tweens::Fade(tint, 0, 1).SetEase(Ease::Linear);
    Frames(5, kFrame);
    EXPECT_NEAR(tint.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(tint.color.r, 0, 1e-4f);

    std::vector<int> shown;
    Tweens::Number(0, 100, 1, [&](float v) { shown.push_back(static_cast<int>(std::lround(v))); })
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();
    Frames(10, kFrame);
    // Ten frames give ten calls, 10 up to 100, and none with the initial 0. A wrong count stops
    // the test, since front and back need a non-empty vector.
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.front(), 10);
    EXPECT_EQ(shown.back(), 100);
}

TEST_F(Tweening, SequenceAppendJoinIntervalCallback) {
    GameObject& a = scene().CreateObject("a");
    GameObject& b = scene().CreateObject("b");
    std::vector<std::string> log;
    Sequence s = Tweens::NewSequence();
    // Timeline: a moves from 0 to 1 s with b joined at 0, the interval fills 1 to 1.5 s, the
    // callback sits at 1.5 s, and the way back lasts until 2.5 s.
    s.Append(Tweens::MoveX(a.transform(), 10, 1).SetEase(Ease::Linear))
        .Join(Tweens::MoveX(b.transform(), 5, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("callback at 1.5"); })
        .Append(Tweens::MoveX(a.transform(), 0, 1).SetEase(Ease::Linear))
        .OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Frames(5, kFrame);
    EXPECT_NEAR(X(a), 5, 1e-4f);
    EXPECT_NEAR(X(b), 5, 1e-4f);
    Frames(10, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"callback at 1.5"}));
    EXPECT_NEAR(X(a), 10, 1e-4f);  // the second move starts from where the first ended
    Frames(5, kFrame);
    EXPECT_NEAR(X(a), 5, 1e-4f);
    Frames(5, kFrame);
    EXPECT_NEAR(X(a), 0, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback at 1.5", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweening, RestartingSequenceRewindsAndRepeatsCallbacks) {
    GameObject& a = scene().CreateObject("a");
    int calls = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(a.transform(), 10, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3);
    // Each loop takes five frames. Seven frames leave 0.2 s of 0.5 s, so a stands at 4, which
    // needs the second loop to start from the original 0 again and not from 10.
    Frames(7, kFrame);
    EXPECT_NEAR(X(a), 4, 1e-4f);  // 0.2 s into the second loop
    Frames(8, kFrame);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(X(a), 10, 1e-4f);
}

TEST_F(Tweening, KillByTargetAndCompleteOnKill) {
    GameObject& a = scene().CreateObject("a");
    GameObject& b = scene().CreateObject("b");
    Tinted& tint = a.AddComponent<Tinted>();
    int completes = 0;
    Tweens::MoveX(a.transform(), 10, 1).OnComplete([&] { ++completes; });
    Tweens::Fade(tint, 0, 1).OnComplete([&] { ++completes; });
    Tweens::MoveX(b.transform(), 10, 1).SetEase(Ease::Linear);
    // The scale tween belongs to the sequence, so the two count as one in the result of Kill.
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(a.transform(), 2, 1));
    Frames(2, kFrame);
    EXPECT_EQ(Tweens::Kill(a), 3);  // the object's own tweens, its component's and the sequence using it
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    EXPECT_EQ(completes, 0);

    Tween t = Tweens::MoveX(a.transform(), 3, 1).OnComplete([&] { ++completes; });
    // Complete needs no frame: the end value and the callback are both in place on return, whereas
    // Kill above left completes at 0.
    t.Complete();
    EXPECT_FLOAT_EQ(X(a), 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(10, kFrame);
    EXPECT_NEAR(X(b), 10, 1e-4f);
}

TEST_F(Tweening, DestroyedTargetIsDroppedSilently) {
    GameObject& a = scene().CreateObject("a");
    GameObject& holder = scene().CreateObject("holder");
    int calls = 0;
    Tweens::MoveX(a.transform(), 10, 1).OnComplete([&] { ++calls; });
    // A number tween has no target object, so the link to holder gives it a lifetime. Its setter
    // raises calls too, so even one update after the destruction would fail the test.
    Tweens::Number(0, 1, 1, [&](float) { ++calls; }).SetLink(holder);
    GameObject& survivor = scene().CreateObject("survivor");
    Tweens::MoveX(survivor.transform(), 5, 1).SetLink(holder).OnComplete([&] { ++calls; });
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(a.transform(), 2, 1)).AppendCallback([&] { ++calls; });
    Destroy(a);
    Destroy(holder);
    Frames(20, kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST_F(Tweening, HandlesOfFinishedTweensAreInert) {
    GameObject& a = scene().CreateObject("a");
    Tween t = Tweens::MoveX(a.transform(), 10, 0.1f);
    Frames(2, kFrame);
    EXPECT_FALSE(t.IsActive());
    // The slot is reused by the next tween; the old handle must not reach it.
    Tween u = Tweens::MoveX(a.transform(), 20, 1).SetEase(Ease::Linear);
    // Either call reaching the new tween would show: Kill would deactivate it and the delay would
    // hold it at 10, whereas halfway from 10 to 20 is 15.
    t.Kill();
    t.SetDelay(5);
    Frames(5, kFrame);
    EXPECT_TRUE(u.IsActive());
    EXPECT_NEAR(X(a), 15, 1e-4f);
}
}  // namespace
