/*
 * Feeds queued pointer, text and key events into the engine's input and checks what the controls
 * make of them: clicks, drags, drops, scrolling and text entry. The fixture installs an
 * EventSystem as the pointer module, and Down, Move and Up each queue one event and run one frame,
 * so a gesture unfolds over several frames. Most pointer positions are taken from the world rects
 * of the controls at the time of the call. The latch test needs none of that and works on a bare
 * Input.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "UiBuilder.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"

namespace {
// Records which handlers ran on its object.
struct DropProbe : Behaviour, IDropHandler {
    COMPONENT_TYPE(DropProbe)
    int drops = 0;
    void OnDrop(PointerEventData&) override { ++drops; }
};
}  // namespace

class UiEventTest : public EngineFixture {
protected:
    UiEventTest() { engine.SetPointerModule(std::make_unique<EventSystem>()); }

    void Down(Vector2 p) { Step(Input::EventKind::Down, p); }
    void Move(Vector2 p) { Step(Input::EventKind::Move, p); }
    void Up(Vector2 p) { Step(Input::EventKind::Up, p); }
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }
    // Moves from a to b in steps of a few pixels, one frame each, the way a finger does.
    void Drag(Vector2 a, Vector2 b, int steps = 20) {
        Down(a);
        // Starts at 1 because the press already covered a; the last step lands on b, so the
        // release adds no movement. The cast keeps the division from truncating to 0.
        for (int i = 1; i <= steps; ++i) Move(Vector2::Lerp(a, b, static_cast<float>(i) / steps));
        Up(b);
    }
    // Requires a RectTransform on the component's object, as the lookup result is used unchecked.
    static Vector2 Centre(Component& c) { return c.gameObject().GetComponent<RectTransform>()->WorldRect().center(); }

    UiBuilder ui{scene()};

private:
    void Step(Input::EventKind kind, Vector2 p) {
        engine.input().QueuePointer(kind, p);
        Frames(1);
    }
};

// Events queued between two frames, and what each following frame reads.
TEST(InputLatch, EachFrameSeesOneConsistentPointerState) {
    using K = Input::EventKind;
    // State expected in one frame: down and up tell that a press or release happened in it, held
    // is what remains afterwards. A press and release in the same frame thus give true, false,
    // true.
    struct Seen {
        bool down, held, up;
        Vector2 at;
    };
    struct Case {
        const char* name;
        std::vector<Input::PointerEvent> events;
        std::vector<Seen> frames;
    };
    const Vector2 a{10, 10}, b{50, 20};
    // A release may share the frame of its press, but a move to another point or a second press
    // has to wait for the next frame, or the press point would be lost. The ignored release leaves
    // all three flags false, yet the position still becomes its point.
    const std::vector<Case> cases{
        {"press and release", {{K::Down, a}, {K::Up, a}}, {{true, false, true, a}}},
        {"press then drag: the press frame keeps the press point", {{K::Down, a}, {K::Move, b}},
         {{true, true, false, a}, {false, true, false, b}}},
        {"double tap: the second press waits", {{K::Down, a}, {K::Up, a}, {K::Down, b}, {K::Up, b}},
         {{true, false, true, a}, {true, false, true, b}}},
        {"a release without a press is ignored", {{K::Up, a}}, {{false, false, false, a}}},
    };
    for (const Case& c : cases) {
        Input input;
        for (const auto& e : c.events) input.QueuePointer(e.kind, e.position);
        for (size_t f = 0; f < c.frames.size(); ++f) {
            input.Latch();
            const Seen& want = c.frames[f];
            EXPECT_EQ(input.pointerDown(), want.down) << c.name << ", frame " << f;
            EXPECT_EQ(input.pointerHeld(), want.held) << c.name << ", frame " << f;
            EXPECT_EQ(input.pointerUp(), want.up) << c.name << ", frame " << f;
            EXPECT_EQ(input.pointerPosition(), want.at) << c.name << ", frame " << f;
        }
    }
}

TEST_F(UiEventTest, ClickReachesTheTopmostButtonOnly) {
    GameObject& canvas = ui.Canvas();
    int under = 0, over = 0, child = 0;
    Button& a = ui.ButtonAt("under", canvas, {});
    Button& b = ui.ButtonAt("over", canvas, {});  // a later sibling draws on top
    a.onClick.AddListener([&] { ++under; });
    b.onClick.AddListener([&] { ++over; });
    // Both buttons use the default placement and share a centre, so only the drawing order
    // decides.
    Tap(Centre(b));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    Button& c = ui.ButtonAt("child", b.gameObject(), {.size = {40, 40}});  // children draw over parents
    c.onClick.AddListener([&] { ++child; });
    // The parent's count stays at 1: a click handled by the child is not passed on to the button
    // beneath.
    Tap(Centre(c));
    EXPECT_EQ(child, 1);
    EXPECT_EQ(over, 1);

    b.gameObject().SetActive(false);  // inactive objects are not hit
    Tap(Centre(a));
    EXPECT_EQ(under, 1);

    b.gameObject().SetActive(true);
    b.SetInteractable(false);  // still on top: it swallows the press without clicking
    Tap(Centre(a));
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);
}

TEST_F(UiEventTest, CanvasSortOrderBeatsCreationOrder) {
    // Created first, so creation order alone would put it underneath; the sort order of 5 against
    // 0 has to win.
    GameObject& top = ui.Canvas("Popup", 5);
    GameObject& bottom = ui.Canvas("Canvas", 0);
    int popup = 0, hud = 0;
    ui.ButtonAt("ok", top, {}).onClick.AddListener([&] { ++popup; });
    Button& hudButton = ui.ButtonAt("pause", bottom, {});
    hudButton.onClick.AddListener([&] { ++hud; });
    Tap(Centre(hudButton));
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(hud, 0);
    // Both overlapping buttons are still listed as hits, although only the front one was clicked.
    EXPECT_EQ(EventSystem::current()->RaycastAll(Centre(hudButton)).size(), 2u);
}

TEST_F(UiEventTest, PressAndReleaseMustLandOnTheSameButton) {
    GameObject& canvas = ui.Canvas();
    int left = 0, right = 0;
    Button& l = ui.ButtonAt("left", canvas, {.position = {-200, 0}});
    Button& r = ui.ButtonAt("right", canvas, {.position = {200, 0}});
    l.onClick.AddListener([&] { ++left; });
    r.onClick.AddListener([&] { ++right; });
    Drag(Centre(l), Centre(r));
    EXPECT_EQ(left + right, 0);
    EXPECT_FALSE(l.isPressed());
}

TEST_F(UiEventTest, ScrollViewReportsItsValueWhenDragged) {
    GameObject& canvas = ui.Canvas();
    // Content 1200 high in a view of 400 leaves 800 to scroll; the normalised position runs from 1
    // at the top to 0 at the bottom.
    ScrollRect& scroll = ui.Scroll("list", canvas, {.size = {400, 400}}, {400, 1200});
    scroll.horizontal = false;
    // Without inertia the content stops with the finger, so the limits checked after the drag
    // hold.
    scroll.inertia = false;
    std::vector<Vector2> values;
    scroll.onValueChanged.AddListener([&](Vector2 v) { values.push_back(v); });
    Frames(1);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);  // the top of the list shows
    EXPECT_TRUE(values.empty());

    // The finger goes up 200 px; the first 10 px only decide that this is a drag.
    const Vector2 centre = Centre(scroll);
    Drag(centre, centre + Vector2{0, 200});
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back().y, scroll.verticalNormalizedPosition(), 1e-4f);
    // The content must travel between 180 and 200 px, giving a value between 0.75 and 0.775;
    // reaching 0.75 would mean that the drag threshold was not deducted.
    EXPECT_LT(scroll.verticalNormalizedPosition(), 1 - 180.0f / 800);
    EXPECT_GT(scroll.verticalNormalizedPosition(), 1 - 200.0f / 800);

    // Pulled past the top it springs back.
    Drag(centre, centre + Vector2{0, -600});
    Frames(60);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(UiEventTest, ButtonInsideScrollViewScrollsOnDragAndClicksOnTap) {
    GameObject& canvas = ui.Canvas();
    ScrollRect& scroll = ui.Scroll("list", canvas, {.size = {400, 400}}, {400, 1200});
    scroll.inertia = false;
    GameObject& content = scroll.content()->gameObject();
    int clicks = 0, hiddenClicks = 0;
    // The item covers the middle of the view; the other one lies below the view's bottom edge.
    Button& item = ui.ButtonAt("item", content, {{0, 1}, {0, 1}, {0, 1}, {400, 300}, {0, -50}});
    item.onClick.AddListener([&] { ++clicks; });
    Button& far = ui.ButtonAt("far", content, {{0, 1}, {0, 1}, {0, 1}, {400, 100}, {0, -600}});
    far.onClick.AddListener([&] { ++hiddenClicks; });
    auto* drop = &scroll.gameObject().AddComponent<DropProbe>();
    Frames(1);

    const Vector2 start = Centre(item);
    const float before = scroll.content()->anchoredPosition().y;
    Drag(start, start + Vector2{0, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(item.isPressed());
    EXPECT_GT(scroll.content()->anchoredPosition().y, before + 100);
    EXPECT_EQ(drop->drops, 1);  // the drag ended over the list's item

    // The centre is read again because the item has moved along with the content.
    Tap(Centre(item));
    EXPECT_EQ(clicks, 1);
    // At most 150 px of scrolling leaves the top of this button at least 450 px below the view's
    // top, outside its height of 400.
    Tap(Centre(far));  // scrolled out of the viewport: clipped away, not hit
    EXPECT_EQ(hiddenClicks, 0);
}

TEST_F(UiEventTest, InputFieldTakesTextUntilReturn) {
    GameObject& canvas = ui.Canvas();
    GameObject& fieldObject = ui.Picture("name", canvas, {.size = {300, 60}}).gameObject();
    auto& label = ui.Rect("label", fieldObject, {}).gameObject().AddComponent<Text>();
    auto& field = fieldObject.AddComponent<InputField>();
    field.SetTextComponent(&label);
    field.SetCharacterLimit(5);
    std::vector<std::string> submitted, ended;
    field.onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
    field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    engine.input().QueueText("typed before");  // not focused: ignored
    Frames(1);
    Tap(Centre(field));
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(field.text(), "");
    // The accented letter takes two bytes in UTF-8, so the limit must count characters: the five
    // that are kept occupy six bytes. A hex escape also swallows any hex digits after it; the
    // letter l is not one.
    engine.input().QueueText("h\xc3\xa9llo!");  // six characters, the limit is five
    Frames(1);
    EXPECT_EQ(field.text(), "h\xc3\xa9llo");
    engine.input().QueueKey(Input::kKeyBackspace);
    Frames(1);
    EXPECT_EQ(label.text(), "h\xc3\xa9ll");
    engine.input().QueueKey(Input::kKeyReturn);
    Frames(1);
    EXPECT_EQ(submitted, (std::vector<std::string>{"h\xc3\xa9ll"}));
    EXPECT_EQ(ended, submitted);
    EXPECT_FALSE(field.isFocused());

    Tap(Centre(field));
    // The earlier text is kept on refocus, so x is appended as the fifth character and just fits
    // the limit.
    engine.input().QueueText("x");
    Frames(1);
    Tap({10, 10});  // pressing elsewhere leaves the field
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended.back(), "h\xc3\xa9llx");
    // Leaving by a press elsewhere ends the edit but submits nothing.
    EXPECT_EQ(submitted.size(), 1u);
}
