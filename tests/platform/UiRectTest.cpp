/*
 * Checks the arithmetic that turns anchors, pivots, sizes and offsets into screen rectangles,
 * along with canvas scaling, grid layout and content fitting. Objects come either from UiBuilder
 * or from a JSON template that is written to temporary assets, loaded and instantiated, and their
 * rects are compared with numbers worked out by hand. World rects are in screen pixels with the
 * origin at the lower left and y growing upwards, whereas sizes and anchored positions are in
 * canvas units, which the scale factor converts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "UiBuilder.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/ContentSizeFitter.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Instantiate.h"
#include "platform/PlatformComponents.h"
#include "platform/RectMask2D.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/ScrollRect.h"

namespace {
// The label tells which rect was wrong, since a failure in a helper is reported at the helper's
// own line and not at the caller's.
void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
    EXPECT_NEAR(r.x, x, 0.01f) << what;
    EXPECT_NEAR(r.y, y, 0.01f) << what;
    EXPECT_NEAR(r.width, w, 0.01f) << what;
    EXPECT_NEAR(r.height, h, 0.01f) << what;
}
void ExpectVec(Vector2 v, float x, float y, const char* what) {
    EXPECT_NEAR(v.x, x, 0.01f) << what;
    EXPECT_NEAR(v.y, y, 0.01f) << what;
}
}  // namespace

class UiRectTest : public EngineFixture {
protected:
    UiBuilder ui{scene()};
};

TEST_F(UiRectTest, ScalerFactorFollowsTheMatchOnAnyScreenShape) {
    CanvasScaler scaler;
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    // The expected factor is (width / 1920)^(1 - match) * (height / 1080)^match. For 1600x1200 the
    // two ratios are 0.833 and 1.111, and match 0.5 gives the root of their product, 0.962. In the
    // portrait case they are 0.5625 and 1.778, which gives about 1.07.
    const Case cases[] = {
        {{1920, 1080}, 0.5f, 1},
        {{3840, 2160}, 0.0f, 2},
        {{1600, 1200}, 0.0f, 1600.0f / 1920},
        {{1600, 1200}, 1.0f, 1200.0f / 1080},
        {{1600, 1200}, 0.5f, std::sqrt(1600.0f / 1920 * 1200.0f / 1080)},  // halfway in log space
        {{1080, 1920}, 0.56f, std::pow(1080.0f / 1920, 0.44f) * std::pow(1920.0f / 1080, 0.56f)},
    };
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

// A 4:3 screen under the 16:9 reference, halfway match: a stretched panel with margins and a button
// pinned to its top-right corner by its own top-right pivot.
TEST_F(UiRectTest, AnchorsAndPivotPlaceRectsInScreenPixels) {
    Screen::SetSize(1600, 1200);
    const float s = std::sqrt(1600.0f / 1920 * 1200.0f / 1080);
    GameObject& canvas = ui.Canvas("Canvas", 0, 0.5f);
    RectTransform& panel = ui.Rect("Panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // On a stretched rect the offsets are margins from the anchor points: the lower left corner
    // moves in by 50 and 20, the upper right by the same amounts, hence the negative signs.
    panel.SetOffsetMin({50, 20});
    panel.SetOffsetMax({-50, -20});
    RectTransform& close = ui.Rect("close", panel.gameObject(), {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -10}});
    RectTransform& middle = ui.Rect("middle", panel.gameObject(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}, {0, 0}});

    ExpectRect(canvas.GetComponent<RectTransform>()->WorldRect(), 0, 0, 1600, 1200, "canvas covers the screen");
    // In its own units the canvas is 1600 / s wide, about 1663, and scaling brings it back to 1600
    // pixels.
    EXPECT_NEAR(canvas.GetComponent<RectTransform>()->size().x, 1600 / s, 0.01f);
    ExpectRect(panel.WorldRect(), 50 * s, 20 * s, 1600 - 100 * s, 1200 - 40 * s, "panel");
    // The panel's margins and the button's own offset add up: 50 + 10 units from the right and 20
    // + 10 from the top. The button's size is taken off as well, because a rect is given by its
    // lower left corner.
    ExpectRect(close.WorldRect(), 1600 - 60 * s - 200 * s, 1200 - 30 * s - 100 * s, 200 * s, 100 * s, "corner button");
    ExpectRect(middle.WorldRect(), 800, 600, 40 * s, 40 * s, "pivot at the lower left, anchored at the centre");

    // A new window shape: anchored positions hold, the rects follow the anchors.
    Screen::SetSize(1920, 1080);
    ExpectVec(close.anchoredPosition(), -10, -10, "corner button position");
    // The screen now equals the reference, so the factor is 1 and units are pixels. No frame runs
    // between the resize and the checks, so the rects must follow at once.
    ExpectRect(close.WorldRect(), 1920 - 60 - 200, 1080 - 30 - 100, 200, 100, "corner button after the resize");
    ExpectVec(panel.offsetMin(), 50, 20, "panel margin");
}

TEST_F(UiRectTest, LocalPositionAndAnchoredPositionStayOneValue) {
    GameObject& canvas = ui.Canvas();
    RectTransform& handle = ui.Rect("handle", canvas, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {50, 50}, {0, 0}});
    // Code that moves the Transform (a slider handle, a tween) moves the anchored position with it.
    Vector3 local = handle.transform().localPosition();
    // Local position counts from the parent's pivot and anchored position from the anchor, so the
    // old value is read first and only the shift of 250 is compared.
    handle.transform().SetLocalPosition({local.x + 250, local.y, local.z});
    ExpectVec(handle.anchoredPosition(), 250, 0, "handle position");
    ExpectRect(handle.WorldRect(), 250 - 25, 540 - 25, 50, 50, "handle");
}

TEST_F(UiRectTest, GridPlacesCellsAndTheFitterGrowsTheContent) {
    GameObject& canvas = ui.Canvas();
    // Starts with no height; the fitter has to supply it from the grid's rows.
    RectTransform& content = ui.Rect("content", canvas, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    grid.SetPadding({5, 5, 5, 5});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    content.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 7; ++i) ui.Rect("item" + std::to_string(i), content.gameObject(), {});
    ui.Rect("hidden", content.gameObject(), {}).gameObject().SetActive(false);  // not laid out

    Canvas::ForceUpdateCanvases();
    // Seven items in three columns need three rows: 5 + 150 + 10 + 5 = 170.
    EXPECT_FLOAT_EQ(content.size().y, 5 + 3 * 50 + 2 * 5 + 5);
    // Index 4 with three columns is row 4 / 3 = 1 and column 4 % 3 = 1. The anchored position
    // names the cell's centre, 165 and -85, with y negative because it runs down from the top.
    auto* item4 = content.transform().Find("item4")->gameObject().GetComponent<RectTransform>();
    // Row 1, column 1: top-left corner at (5 + 110, 5 + 55) from the content's top left.
    ExpectVec(item4->anchoredPosition(), 115 + 50, -(60 + 25), "item 4 position");
    ExpectRect(item4->WorldRect(), 115, 1080 - 60 - 50, 100, 50, "item 4");
}

// The same layout written as a template: rect fields, references between controls, the viewport clip.
TEST_F(UiRectTest, TemplatesBuildWiredInterfaces) {
    TempAssets assets;
    // References are paths from the object that holds the component: a dot is the button's own
    // object, and viewport/content lies below list. With stretched anchors the panel's sizeDelta
    // of -100 by -40 leaves margins of 50 and 20, the same as in the anchor test.
    assets.Write("UI/Shop.json", R"({
      "name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 2},
                     {"type": "CanvasScaler", "matchWidthOrHeight": 1}],
      "children": [
        {"name": "ShopPanel",
         "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -40]}],
         "children": [
           {"name": "closeButton",
            "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                            "sizeDelta": [200, 100], "anchoredPosition": [-10, -10]},
                           {"type": "Image", "sprite": "UI/close", "color": "#ff000080"},
                           {"type": "Button", "targetGraphic": {"ref": "."}}]},
           {"name": "list",
            "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"},
                           {"type": "ScrollRect", "horizontal": false, "movementType": "Clamped",
                            "viewport": {"ref": "viewport"}, "content": {"ref": "viewport/content"}}],
            "children": [
              {"name": "viewport",
               "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
               "children": [{"name": "content",
                             "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                             "pivot": [0.5, 1], "sizeDelta": [0, 0]},
                                            {"type": "GridLayoutGroup", "cellSize": [400, 100], "constraint": "FixedColumnCount",
                                             "constraintCount": 1},
                                            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}]}]}]
    })");
    // Templates name components by type string, so the types are registered before loading.
    RegisterPlatformComponents();
    auto tpl = Resources::Load("UI/Shop");
    // Stops on failure because the template is dereferenced below; the first logged error, if
    // there is one, goes into the message.
    ASSERT_TRUE(tpl) << (Lines(Log::Level::Error).empty() ? "" : Lines(Log::Level::Error).front());
    Screen::SetSize(1600, 1200);
    GameObject& root = Instantiate(*tpl);
    const float s = 1200.0f / 1080;  // matching the height
    auto* close = root.Find("ShopPanel/closeButton")->GetComponent<RectTransform>();
    ExpectRect(close->WorldRect(), 1600 - 60 * s - 200 * s, 1200 - 30 * s - 100 * s, 200 * s, 100 * s, "close button");
    auto* button = close->gameObject().GetComponent<Button>();
    EXPECT_EQ(button->targetGraphic(), close->gameObject().GetComponent<Image>());
    // The last pair of digits in the colour string is the alpha: hex 80 is 128 of 255.
    EXPECT_FLOAT_EQ(close->gameObject().GetComponent<Image>()->GetColor().a, 128.0f / 255);

    auto* scroll = root.Find("ShopPanel/list")->GetComponent<ScrollRect>();
    ASSERT_NE(scroll->content(), nullptr);
    EXPECT_EQ(scroll->content()->gameObject().name(), "content");
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
    // Six rows of 100 in one column, with no spacing or padding set, make 600 once the next frame
    // has run the layout.
    for (int i = 0; i < 6; ++i) ui.Rect("row" + std::to_string(i), scroll->content()->gameObject(), {});
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->content()->size().y, 600);
    // The template lists no RectMask2D on the viewport, so it has to be added while the interface
    // is built.
    EXPECT_NE(root.Find("ShopPanel/list/viewport")->GetComponent<RectMask2D>(), nullptr);

    // A copy of a live panel lands in the same place, its references inside the copy.
    GameObject& copy = Instantiate(*root.Find("ShopPanel"), &root.transform());
    auto* copiedClose = copy.Find("closeButton")->GetComponent<RectTransform>();
    ExpectRect(copiedClose->WorldRect(), 1600 - 60 * s - 200 * s, 1200 - 30 * s - 100 * s, 200 * s, 100 * s, "copied button");
    // The content must be the copy's own object; a reference left on the original would make the
    // copied list scroll the wrong content.
    auto* copiedScroll = copy.Find("list")->GetComponent<ScrollRect>();
    EXPECT_EQ(&copiedScroll->content()->gameObject(), copy.Find("list/viewport/content"));
}

// A template that gives no anchoredPosition places the object on its anchor point, whatever the parent's
// pivot: a stretched child of a top-left pivoted bar fills the bar (less its margins), and a point-anchored
// child sits at the bar's corner, with its transform position as the offset.
TEST_F(UiRectTest, MissingAnchoredPositionMeansTheAnchorPointUnderAnyParentPivot) {
    TempAssets assets;
    assets.Write("UI/Bar.json", R"({
      "name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}],
      "children": [
        {"name": "bar",
         "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                         "sizeDelta": [560, 96], "anchoredPosition": [40, -40]}],
         "children": [
           {"name": "fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                            "sizeDelta": [-40, 0]}]},
           {"name": "corner", "transform": {"position": [5, -5, 0]},
            "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [10, 10]}]}]}]
    })");
    RegisterPlatformComponents();
    auto tpl = Resources::Load("UI/Bar");
    ASSERT_TRUE(tpl);
    GameObject& root = Instantiate(*tpl);
    root.SetActive(true);
    Frames(1);
    auto* bar = root.Find("bar")->GetComponent<RectTransform>();
    auto* fill = root.Find("bar/fill")->GetComponent<RectTransform>();
    auto* corner = root.Find("bar/corner")->GetComponent<RectTransform>();
    ExpectRect(bar->WorldRect(), 40, 1080 - 40 - 96, 560, 96, "bar");
    // The sizeDelta of -40 takes 20 px from each side: 40 + 20 = 60 and 560 - 40 = 520.
    ExpectRect(fill->WorldRect(), 60, 1080 - 40 - 96, 520, 96, "stretched child");
    ExpectVec(fill->anchoredPosition(), 0, 0, "stretched child position");
    // The bar's top right corner is at (600, 1040). The offset moves the child's centre to (605,
    // 1035), and half its size of 10 brings the lower left corner to (600, 1030).
    ExpectRect(corner->WorldRect(), 600 + 5 - 5, 1080 - 40 - 5 - 5, 10, 10, "corner child");

    // A copy of the live bar keeps the places (the copy reads the anchored positions back).
    GameObject& copy = Instantiate(*root.Find("bar"), &root.transform());
    Frames(1);
    ExpectRect(copy.Find("fill")->GetComponent<RectTransform>()->WorldRect(), 60, 1080 - 40 - 96, 520, 96, "copied child");
}
