/*
 * Checks playback on animation tracks, the parsing of skeleton descriptions, and the components
 * that turn both into a picture, around one small monkey description. The playback tests build an
 * AnimationState on the parsed data and step it by hand, without a scene. The component tests
 * write the same JSON and a few pictures as temporary assets, load them by resource path, and read
 * back the chosen picture, the drawn corners or the track time. Expected numbers follow from the
 * durations, bone offsets and picture sizes set here, so a change to that data means recomputing
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "platform/AnimationState.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Time.h"

namespace {
// The playback tests count on attack lasting 0.5 s and idle 1 s. The body bone carries the
// picture, so its offset of 0.5 moves the drawn quad.
const char* kMonkey = R"({
  "skins": ["normal", "summer"],
  "animations": {"idle": {"duration": 1.0}, "attack": {"duration": 0.5}, "blink": {"duration": 0.25}},
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.5, "scaleX": 2}],
  "spriteBone": "body"
})";

std::shared_ptr<const SkeletonData> Monkey() {
    auto parsed = SkeletonData::Parse(kMonkey, "Skin/Monkey/monkey_SkeletonData");
    EXPECT_TRUE(parsed) << parsed.error();
    return std::make_shared<const SkeletonData>(*parsed);
}

// Steps the state in 1/60 s frames for the given seconds.
void Play(AnimationState& state, float seconds) {
    // Adding 0.5 before the cast rounds to the nearest whole frame: 0.52 s gives 31.7, cut to 31
    // frames or about 0.517 s, just past the end of attack. A bare cast could lose a frame when
    // the float product falls slightly below a whole number.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) state.Update(1.0f / 60);
}
}  // namespace

TEST(SkeletonAnimationState, CompletionCallbacksFireOncePerPlay) {
    struct Case {
        const char* name;
        bool loop;
        float seconds;
        int expected;
    };
    // attack lasts 0.5 s.
    const Case cases[] = {
        {"not yet at its end", false, 0.4f, 0},
        {"once at its end", false, 0.52f, 1},
        {"still once long after", false, 3.0f, 1},
        {"looping: at every loop end", true, 1.6f, 3},
    };
    // A fresh state per case keeps completions from carrying over. The looping case runs 1.6 s and
    // passes the ends at 0.5, 1.0 and 1.5 s, hence 3; the next would come at 2.0 s.
    for (const Case& c : cases) {
        AnimationState state(Monkey());
        int completions = 0;
        state.SetAnimation(0, "attack", c.loop)->OnComplete([&] { ++completions; });
        Play(state, c.seconds);
        EXPECT_EQ(completions, c.expected) << c.name;
    }
}

TEST(SkeletonAnimationState, ReplacedEntryNeverCompletes) {
    AnimationState state(Monkey());
    int first = 0, second = 0;
    state.SetAnimation(0, "attack", false)->OnComplete([&] { ++first; });
    Play(state, 0.25f);
    // Attack is replaced halfway through its 0.5 s. The 2 s that follow cover both the moment it
    // would have ended and the full second of idle, so a late callback from the dropped entry
    // would show up in the count.
    state.SetAnimation(0, "idle", false)->OnComplete([&] { ++second; });
    Play(state, 2.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Play once, then once more from the first's completion, then clear with a mix: the shape of a
// showcase animation loop.
TEST(SkeletonAnimationState, CallbacksMayChainOnTheirOwnTrack) {
    AnimationState state(Monkey());
    std::vector<std::string> log;
    // The callback puts a new entry on the very track whose entry is completing, so the state has
    // to cope with being changed from inside Update. The first play ends near 0.5 s and the second
    // near 1.0 s; the checks at 0.55 s and 1.05 s fall just after each.
    state.SetAnimation(0, "attack", false)->OnComplete([&] {
        log.push_back("first");
        state.SetAnimation(0, "attack", false)->OnComplete([&] {
            log.push_back("second");
            state.SetEmptyAnimation(0, 0.1f);
        });
    });
    Play(state, 0.55f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    Play(state, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // The empty animation leaves no current entry at once, while the shown name stays until the
    // 0.1 s mix is over. At 1.05 s the fade is about half done; 0.2 s later it has ended.
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.ShownAnimation(0), "attack");  // still fading out
    Play(state, 0.2f);
    EXPECT_EQ(state.ShownAnimation(0), "");
}

TEST(SkeletonAnimationState, QueuedEntryStartsAtTheEndOfThePreviousOne) {
    AnimationState state(Monkey());
    int attackDone = 0;
    state.SetAnimation(0, "attack", false)->OnComplete([&] { ++attackDone; });
    // With a delay of 0 the queued entry takes over when attack ends, and unlike a replacement it
    // lets attack complete. The checks at 0.45 s and 0.55 s lie on either side of that switch.
    state.AddAnimation(0, "idle", true, 0);
    Play(state, 0.45f);
    EXPECT_EQ(state.GetCurrent(0)->animation(), "attack");
    Play(state, 0.1f);
    EXPECT_EQ(attackDone, 1);
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animation(), "idle");
    EXPECT_TRUE(state.GetCurrent(0)->loop());
}

TEST(SkeletonAnimationState, MissingAnimationCompletesAtOnceSoFlowsGoOn) {
    AnimationState state(Monkey());
    int completions = 0;
    state.SetAnimation(0, "dance", false)->OnComplete([&] { ++completions; });
    state.Update(1.0f / 60);
    // The second step shows that the completion is reported once and not again on later frames.
    state.Update(1.0f / 60);
    EXPECT_EQ(completions, 1);
}

TEST(SkeletonDataFormat, BadFilesSayWhereAndWhy) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each text breaks one rule, and the expected fragment holds the place as a slash-separated
    // path with list indexes from 0. A parent has to be listed before its child, so bone order in
    // the file matters.
    const Case cases[] = {
        {"[1, 2]", "expected an object"},
        {"{\"skins\": [\"a\"], \"colour\": 1}", "at /colour: unknown field"},
        {"{\"animations\": {\"idle\": {\"duration\": -1}}}", "at /animations/idle/duration: must not be negative"},
        {"{\"bones\": [{\"name\": \"arm\", \"parent\": \"body\"}]}", "at /bones/0/parent: no earlier bone is named \"body\""},
        {"{\"bones\": [{\"name\": \"a\"}, {\"name\": \"a\"}]}", "at /bones/1/name: duplicate bone \"a\""},
        {"{\"spriteBone\": \"tail\"}", "at /spriteBone: no bone is named \"tail\""},
        {"{\"sprites\": \"../outside\"}", "at /sprites:"},
    };
    for (const Case& c : cases) {
        auto parsed = SkeletonData::Parse(c.text, "Skin/Bad");
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error().find("Skin/Bad"), std::string::npos) << parsed.error();
        EXPECT_NE(parsed.error().find(c.expected), std::string::npos) << parsed.error();
    }
}

class SkeletonComponentTest : public EngineFixture {
protected:
    // The pictures left out matter as much as those written: there is no summer_attack and no
    // blink picture, which the fallback test relies on. At 100 x 200 pixels, normal also fixes the
    // corners expected in the quad test.
    SkeletonComponentTest() {
        assets.Write("Skin/Monkey/monkey_SkeletonData.json", kMonkey);
        assets.Png("Skin/Monkey/normal", 100, 200);
        assets.Png("Skin/Monkey/normal_attack", 120, 200);
        assets.Png("Skin/Monkey/summer", 100, 200);
    }
    TempAssets assets;
};

TEST_F(SkeletonComponentTest, PicksTheSpriteOfSkinAndAnimationWithFallbacks) {
    // Created inactive so that the data asset is set before the object becomes active. The skin is
    // then ready without an explicit Initialize call.
    GameObject& o = scene().CreateObject("Monkey", nullptr, false);
    auto& skeleton = o.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonDataAsset("Skin/Monkey/monkey_SkeletonData");
    o.SetActive(true);
    EXPECT_EQ(skeleton.skeleton().skinName(), "normal");
    EXPECT_EQ(skeleton.CurrentSprite(), "Skin/Monkey/normal");  // setup pose

    skeleton.state().SetAnimation(0, "attack", true);
    EXPECT_EQ(skeleton.CurrentSprite(), "Skin/Monkey/normal_attack");
    // Blink on track 1 hides attack on track 0 although it has no picture of its own, so the plain
    // skin picture is shown rather than normal_attack.
    skeleton.state().SetAnimation(1, "blink", false);  // the top track shows, art or not
    EXPECT_EQ(skeleton.CurrentSprite(), "Skin/Monkey/normal");

    skeleton.SetInitialSkinName("summer");
    skeleton.Initialize(true);  // a new skin starts from the setup pose with empty tracks
    EXPECT_EQ(skeleton.state().GetCurrent(0), nullptr);
    skeleton.state().SetAnimation(0, "attack", true);
    EXPECT_EQ(skeleton.CurrentSprite(), "Skin/Monkey/summer");  // no summer_attack picture

    skeleton.SetInitialSkinName("winter");  // unknown: the first skin's picture stands in
    skeleton.Initialize(true);
    EXPECT_EQ(skeleton.skeleton().skinName(), "normal");
    EXPECT_FALSE(Lines(Log::Level::Warning).empty());
}

TEST_F(SkeletonComponentTest, DrawnQuadHangsFromTheSpriteBone) {
    GameObject& o = scene().CreateObject("Monkey");
    o.transform().SetLocalPosition({10, 0, 0});
    auto& skeleton = o.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonDataAsset("Skin/Monkey/monkey_SkeletonData");
    skeleton.Initialize(true);
    // SetScale replaces the scaleX of 2 from the file instead of multiplying it. The width
    // therefore stays 1 unit around x 10, and the height becomes 2 * 1.5 = 3 units, from y -1 to y
    // 2.
    skeleton.skeleton().FindBone("body")->SetScale(1, 1.5f);  // what the launcher's stretch does
    Vector2 c[4];
    skeleton.GetWorldCorners(c);
    // 100 x 200 px at 100 px per unit = 1 x 2 units, centred on the body bone at y 0.5.
    EXPECT_FLOAT_EQ(c[0].x, 9.5f);
    EXPECT_FLOAT_EQ(c[2].x, 10.5f);
    EXPECT_FLOAT_EQ(c[0].y, 0.5f - 1.5f);
    EXPECT_FLOAT_EQ(c[2].y, 0.5f + 1.5f);
}

TEST_F(SkeletonComponentTest, WorldSkeletonsStopAtTimeScaleZeroInterfaceOnesMayNot) {
    auto make = [&](auto& component) {
        component.SetSkeletonDataAsset("Skin/Monkey/monkey_SkeletonData");
        component.Initialize(true);
        component.state().SetAnimation(0, "idle", true);
    };
    GameObject& world = scene().CreateObject("World");
    auto& a = world.AddComponent<SkeletonAnimation>();
    make(a);
    GameObject& ui = scene().CreateObject("Ui");
    auto& g = ui.AddComponent<SkeletonGraphic>();
    g.unscaledTime = true;
    make(g);
    Time::SetTimeScale(0);
    // Thirty frames amount to 0.5 s of unscaled time, which only the component with unscaledTime
    // set plays through. The tolerance absorbs the rounding from adding up thirty float steps.
    Frames(30);
    EXPECT_FLOAT_EQ(a.state().GetCurrent(0)->trackTime(), 0);
    EXPECT_NEAR(g.state().GetCurrent(0)->trackTime(), 0.5f, 1e-4f);
}
