/*
 * Checks the layout and timing helpers on small scenes that the tests build themselves, without
 * the game's own menus. Tests change the static Screen or Time state, step the engine with Frames
 * and then read the resulting rects, scales or flags. Several components go on inactive objects,
 * so that their fields are filled in before activation runs them. Tests that change the screen or
 * the time scale put it back at the end, because that state does not belong to the scene.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/CanvasScaler.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "shell/ActiveOnce.h"
#include "shell/CanvasScaleMatch.h"
#include "shell/PinToSafeArea.h"
#include "shell/PortraitLayout.h"
#include "shell/ScaleOverTime.h"

namespace {
class LayoutHelpersTest : public EngineFixture {};

TEST_F(LayoutHelpersTest, CanvasMatchFollowsTheScreenShape) {
    GameObject& o = scene().CreateObject("Canvas");
    auto& scaler = o.AddComponent<CanvasScaler>();
    CanvasScaleMatch match;
    match.aspectRange = {1.5f, 2.0f};
    match.matchRange = {0, 1};
    // The aspect's place within aspectRange is carried over to matchRange: (1.778 - 1.5) / (2.0 -
    // 1.5) = 0.556. Past either end the result stops at that end, so 1.2 gives 0 and 2.4 gives 1.
    EXPECT_NEAR(match.MatchFor(1920.0f / 1080.0f), 0.56f, 0.01f);
    EXPECT_FLOAT_EQ(match.MatchFor(1.2f), 0);
    EXPECT_FLOAT_EQ(match.MatchFor(2.4f), 1);
    Screen::SetSize(1080, 1920);
    // Created inactive so that scaler is set before the component first runs. No frame passes
    // between SetActive and the check, so activation itself has to do the first fit.
    GameObject& m = scene().CreateObject("Match", nullptr, false);
    auto& live = m.AddComponent<CanvasScaleMatch>();
    live.scaler = &scaler;
    m.SetActive(true);
    EXPECT_NEAR(scaler.matchWidthOrHeight(), 0.56f, 0.01f);
    // A turned screen refits at the next frame.
    Screen::SetSize(1920, 1080);
    Frames(1);
    // The aspect is height over width: the tall screen gave 1920 / 1080 = 1.778, while this one
    // gives 1080 / 1920 = 0.5625, below 1.5, hence 0.
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), 0);
    Screen::Reset();
}

TEST_F(LayoutHelpersTest, PortraitLayoutReplacesAndScalesRectsWhileTallAndGivesTheirOwnPlaceBack) {
    GameObject& panel = scene().CreateObject("Panel", nullptr, false);
    GameObject& title = scene().CreateObject("Title", &panel.transform());
    auto& rect = title.AddComponent<RectTransform>();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetAnchoredPosition({-420, 330});
    title.transform().SetLocalScale({2, 2, 1});  // its own scale, which the portrait scale multiplies
    auto& layout = panel.AddComponent<PortraitLayout>();
    layout.placements.push_back({&rect, {0.5f, 0.8f}, {0.5f, 0.8f}, {0, -20}, 1.5f});
    panel.SetActive(true);
    EXPECT_FALSE(layout.portraitApplied());
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{-420, 330}));

    Screen::SetSize(1080, 1920);
    Frames(1);
    EXPECT_TRUE(layout.portraitApplied());
    EXPECT_EQ(rect.anchorMin(), (Vector2{0.5f, 0.8f}));
    EXPECT_EQ(rect.anchorMax(), (Vector2{0.5f, 0.8f}));
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{0, -20}));
    // The placement's 1.5 multiplies the object's own 2 in x and y, giving 3; z keeps its 1.
    EXPECT_EQ(title.transform().localScale(), (Vector3{3, 3, 1}));

    // Wider than tall again, so the anchors, position and scale set before activation must return
    // exactly.
    Screen::SetSize(1440, 1080);
    Frames(1);
    EXPECT_FALSE(layout.portraitApplied());
    EXPECT_EQ(rect.anchorMin(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{-420, 330}));
    EXPECT_EQ(title.transform().localScale(), (Vector3{2, 2, 1}));
    Screen::Reset();
}

TEST_F(LayoutHelpersTest, SafeAreaChangeRepinsOnTheNextFrameOnlyAndBackdropsStillFillTheScreen) {
    GameObject& root = scene().CreateObject("Root");
    auto& own = root.AddComponent<RectTransform>();
    own.SetSizeDelta({1920, 1080});
    GameObject& child = scene().CreateObject("Pinned", &root.transform());
    auto& pinned = child.AddComponent<RectTransform>();
    // A backdrop stretched over the pinned panel, reaching 100 below it.
    GameObject& sky = scene().CreateObject("Sky", &child.transform());
    auto& backdrop = sky.AddComponent<RectTransform>();
    backdrop.SetAnchorMin({0, 0});
    backdrop.SetAnchorMax({1, 1});
    backdrop.SetOffsetMin({0, -100});
    backdrop.SetOffsetMax({0, 0});
    auto& pin = root.AddComponent<PinToSafeArea>();
    pin.pinnedRects.emplace_back(&pinned);
    pin.bleedRects.emplace_back(&backdrop);
    Frames(1);
    EXPECT_EQ(pinned.offsetMin(), (Vector2{0, 0}));
    // Given as x, y, width and height on a 1920 by 1080 screen: 80 is cut off on the left, 1920 -
    // 80 - 1800 = 40 on the right, nothing below and 1080 - 1040 = 40 on top. Right and top insets
    // appear as negative offsetMax values.
    Screen::SetSafeArea({80, 0, 1800, 1040});
    Frames(1);
    EXPECT_EQ(pinned.offsetMin(), (Vector2{80, 0}));
    EXPECT_EQ(pinned.offsetMax(), (Vector2{-40, -40}));
    // The backdrop still covers the whole screen, its own reach below kept.
    EXPECT_EQ(backdrop.offsetMin(), (Vector2{-80, -100}));
    // A stretched child moves in with its parent, so it needs the insets added back outward: 0 -
    // 80 on the left, and 0 + 40 on the right and top.
    EXPECT_EQ(backdrop.offsetMax(), (Vector2{40, 40}));
    // The count of Info lines stands in for work done: a repin in the next three frames that
    // logged a line would raise it.
    const size_t lines = Lines(Log::Level::Info).size();
    Frames(3);
    EXPECT_EQ(Lines(Log::Level::Info).size(), lines);  // unchanged: no work
    Screen::Reset();
}

TEST_F(LayoutHelpersTest, PulseRunsWhilePausedAndStopsWhenHidden) {
    GameObject& o = scene().CreateObject("Button");
    o.AddComponent<ScaleOverTime>();
    // With the time scale at 0 scaled time stands still, so growth seen after these frames must
    // come from unscaled time.
    Time::SetTimeScale(0);
    Frames(24);
    EXPECT_GT(o.transform().localScale().x, 1.0f);
    o.SetActive(false);
    const Vector3 held = o.transform().localScale();
    Frames(30);
    EXPECT_EQ(o.transform().localScale(), held);
    Time::SetTimeScale(1);
}

TEST_F(LayoutHelpersTest, TapToCloseLayerClosesOnlyAfterTwoSeconds) {
    GameObject& layer = scene().CreateObject("Layer", nullptr, false);
    auto& once = layer.AddComponent<ActiveOnce>();
    layer.SetActive(true);
    // At 60 frames a second this is 1 s, short of the limit; the 70 frames below bring it to about
    // 2.17 s, just past it.
    Frames(60);
    EXPECT_FALSE(once.canClose);
    Frames(70);
    EXPECT_TRUE(once.canClose);
    // Hiding and showing the layer starts the wait over, so an earlier showing's permission to
    // close does not carry on.
    layer.SetActive(false);
    layer.SetActive(true);
    EXPECT_FALSE(once.canClose);
}
}  // namespace
