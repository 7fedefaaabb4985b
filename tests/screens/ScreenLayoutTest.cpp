// Every screen shape plays: the interface objects of home, the level list, the HUD and the end screens, read
// from their screen rectangles, stay inside the view and its safe area, clear of each other and of the
// bottom banner, and the camera shows the launcher and every target of a map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "InLevelFixture.h"
#include "core/GameManager.h"
#include "launcher/BirdListControllerGameplay.h"
#include "launcher/Crossbow.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/LocalAdNetwork.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/ScrollRect.h"
#include "shell/ButtonLevel.h"
#include "shell/EndlessScroll.h"
#include "shell/SelectLevelPanel.h"
#include "shell/UIManager.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/MapController.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
    int left = 0, top = 0, right = 0, bottom = 0;  // a simulated notch, pixels kept free at each edge
};

const Shape kShapes[] = {
    {"16x9", 1920, 1080},
    {"20x9", 2400, 1080},
    {"4x3", 1440, 1080},
    {"9x16", 1080, 1920},
    {"9x20", 1080, 2400},  // a tall phone held upright
    {"16x9_notch", 1920, 1080, 120, 0, 90, 40},
    {"9x16_notch", 1080, 1920, 0, 110, 0, 60},
};

// Maps of every size the level curve makes, a practice map among them (its star scores lie close).
const int kSampleMaps[] = {1, 12, 100, 215, -1};

class ScreenLayoutTest : public InLevelFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        const Shape& s = GetParam();
        Screen::SetSize(s.width, s.height);
        if (s.left || s.top || s.right || s.bottom)
            Screen::SetSafeArea({static_cast<float>(s.left), static_cast<float>(s.bottom),
                                 static_cast<float>(s.width - s.left - s.right),
                                 static_cast<float>(s.height - s.top - s.bottom)});
        InLevelFixture::SetUp();
        Frames(2);  // the safe area is pinned on the first frames
    }

    struct Element {
        std::string name;
        Rect rect;
    };

    Element Of(const std::string& path) {
        const RectTransform* rect = RectTransform::Of(At(path));
        return {path, rect ? rect->WorldRect() : Rect{}};
    }

    // The controls a player presses on a panel, those in scrolled lists aside (they are clipped to the list).
    std::vector<Element> ControlsOf(const std::string& panel) {
        std::vector<Element> out;
        for (Button* button : At(panel).GetComponentsInChildren<Button>()) {
            if (button->gameObject().GetComponentInParent<ScrollRect>()) continue;
            if (const RectTransform* rect = RectTransform::Of(button->gameObject()))
                out.push_back({button->gameObject().name(), rect->WorldRect()});
        }
        return out;
    }

    static Rect Banner() {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        return {w * LocalAdNetwork::kBannerLeft, 0,
                w * (LocalAdNetwork::kBannerRight - LocalAdNetwork::kBannerLeft),
                h * LocalAdNetwork::kBannerTop};
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        const Rect i = a.Intersect(b);
        return i.width > 1 && i.height > 1;  // touching edges are fine
    }

    void ExpectLaidOut(const std::string& screen, const std::vector<Element>& elements,
                       bool clearOfBanner = true) {
        ASSERT_FALSE(elements.empty()) << screen;
        const Rect safe = Screen::safeArea();
        for (const Element& e : elements) {
            EXPECT_GT(e.rect.width, 0) << screen << ": " << e.name << " has no size";
            EXPECT_GE(e.rect.xMin(), safe.xMin() - 1)
                << screen << ": " << e.name << " past the left of the safe area";
            EXPECT_LE(e.rect.xMax(), safe.xMax() + 1) << screen << ": " << e.name << " past the right";
            EXPECT_GE(e.rect.yMin(), safe.yMin() - 1) << screen << ": " << e.name << " past the bottom";
            EXPECT_LE(e.rect.yMax(), safe.yMax() + 1) << screen << ": " << e.name << " past the top";
            if (clearOfBanner)
                EXPECT_FALSE(Overlap(e.rect, Banner())) << screen << ": " << e.name << " under the banner";
        }
        for (size_t i = 0; i < elements.size(); ++i)
            for (size_t j = i + 1; j < elements.size(); ++j)
                EXPECT_FALSE(Overlap(elements[i].rect, elements[j].rect))
                    << screen << ": " << elements[i].name << " covers " << elements[j].name;
    }

    void ExpectMapInView(int mapNumber) {
        const Camera* camera = Camera::main();
        ASSERT_TRUE(camera);
        // The opening camera move is over once the launcher may aim; a second more for the last frame of it.
        Seconds(1.5f);
        const Vector3 c = camera->transform().position();
        const float halfH = camera->orthographicSize, halfW = halfH * camera->aspect();
        const Rect view{c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
        auto inView = [&](Vector2 p, const char* what) {
            EXPECT_TRUE(view.Contains(p)) << "map " << mapNumber << ": the " << what << " at (" << p.x << ", "
                                          << p.y << ") is off the camera's view";
        };
        inView(launcher()->transform().position().xy(), "launcher");
        for (const auto& enemy : map()->enemies)
            if (enemy) inView(enemy->transform().position().xy(), "enemy");
        for (const auto& freed : map()->friends)
            if (freed) inView(freed->transform().position().xy(), "friend");
    }

    std::vector<Element> Hud() {
        std::vector<Element> hud = {Of("GamePlayPanel/enemyCounter"), Of("GamePlayPanel/friendCounter"),
                                    Of("GamePlayPanel/scoreBar/barBg"), Of("GamePlayPanel/ButtonCoin"),
                                    Of("GamePlayPanel/pauseButton")};
        // The animal queue: the big frame and one frame per waiting animal.
        const auto* queue = At("GamePlayPanel").GetComponentInChildren<BirdListControllerGameplay>();
        if (queue) {
            if (queue->bigFrame)
                hud.push_back(
                    {"queue bigFrame", RectTransform::Of(queue->bigFrame->gameObject())->WorldRect()});
            for (const auto& frame : queue->nextCharFrame)
                if (frame) hud.push_back({"queue frame", RectTransform::Of(*frame)->WorldRect()});
        }
        // The powerup dock (shown once a powerup is unlocked, and on the practice maps): its handle and
        // the buttons of its bar.
        for (Button* button : At("GamePlayPanel/powerupDock").GetComponentsInChildren<Button>())
            if (button->gameObject().activeInHierarchy())
                hud.push_back({"powerup dock " + button->gameObject().name(),
                               RectTransform::Of(button->gameObject())->WorldRect()});
        return hud;
    }

    // A menu's scenery and a popup's dimming reach every edge of the screen, the strips outside the safe
    // area included.
    void ExpectFillsTheScreen(const std::string& path) {
        const Rect r = Of(path).rect;
        EXPECT_LE(r.xMin(), 1) << path;
        EXPECT_GE(r.xMax(), static_cast<float>(Screen::width()) - 1) << path;
        EXPECT_LE(r.yMin(), 1) << path;
        EXPECT_GE(r.yMax(), static_cast<float>(Screen::height()) - 1) << path;
    }

    void ExpectStarMarkersApart(int mapNumber) {
        const std::string screen = "HUD stars, map " + std::to_string(mapNumber);
        ExpectLaidOut(screen, {Of("GamePlayPanel/scoreBar/star0"), Of("GamePlayPanel/scoreBar/star1"),
                               Of("GamePlayPanel/scoreBar/star2")});
    }
};

TEST_P(ScreenLayoutTest, HomeAndLevelList) {
    ExpectLaidOut("home",
                  {Of("HomePanel/title"), Of("HomePanel/subtitle"), Of("HomePanel/playButton"),
                   Of("HomePanel/showcaseFrame"), Of("HomePanel/ButtonQuestUI"), Of("HomePanel/ButtonSpinUI"),
                   Of("HomePanel/ButtonShopUI"), Of("HomePanel/settingButton"), Of("HomePanel/ButtonCoin")});
    ExpectFillsTheScreen("HomePanel/sky");
    Click("HomePanel/playButton");
    Frames(30);
    ASSERT_TRUE(Open("SelectLevelPanel"));
    ExpectFillsTheScreen("SelectLevelPanel/sky");
    ExpectFillsTheScreen("SelectLevelPanel/shade");
    ExpectLaidOut("level list", {Of("SelectLevelPanel/ribbon"), Of("SelectLevelPanel/backButton"),
                                 Of("SelectLevelPanel/modeButton"), Of("SelectLevelPanel/playButton"),
                                 Of("SelectLevelPanel/levelScroll")});
    Click("SelectLevelPanel/backButton");
    Frames(30);
    // The level reached shows whole inside the list's view (which ends above the banner), in the list's
    // upper row (7, 13) or its lower one (12).
    for (int reached : {7, 12, 13}) {
        SCOPED_TRACE("level reached " + std::to_string(reached));
        game().SetMapUnlocked(reached);
        Click("HomePanel/playButton");
        Frames(30);
        ASSERT_TRUE(Open("SelectLevelPanel"));
        const RectTransform* viewport =
            At("SelectLevelPanel").GetComponent<SelectLevelPanel>()->levelScroll->scrollRect->viewport();
        ASSERT_TRUE(viewport);
        const Rect view = viewport->WorldRect();
        int current = 0;
        for (ButtonLevel* level : At("SelectLevelPanel").GetComponentsInChildren<ButtonLevel>()) {
            if (!level->currentMark || !level->currentMark->activeInHierarchy()) continue;
            const Rect r = RectTransform::Of(level->gameObject())->WorldRect();
            EXPECT_TRUE(view.Intersect(r) == r) << "the level reached runs out of the list's view";
            ++current;
        }
        EXPECT_EQ(current, 1);
        Click("SelectLevelPanel/backButton");
        Frames(30);
    }
}

TEST_P(ScreenLayoutTest, ShopOverHome) {
    Click("HomePanel/ButtonShopUI");
    Frames(30);
    ASSERT_TRUE(Open("ShopPanel"));
    // The home's counters stay on show above the dimmed screen: the shop's own controls keep clear of them.
    std::vector<Element> controls = ControlsOf("ShopPanel");
    for (const char* home : {"HomePanel/ButtonCoin", "HomePanel/settingButton", "HomePanel/ButtonShopUI"})
        controls.push_back(Of(home));
    ExpectLaidOut("shop", controls);
    Click("ShopPanel/tabBar/tabButton1");
    Frames(30);
    // Every card's texts stay off its border (the plate's outline runs some 20 units inside its edge).
    int cards = 0;
    for (Button* button : At("ShopPanel/tabPage1").GetComponentsInChildren<Button>()) {
        const Rect card = RectTransform::Of(button->gameObject())->WorldRect();
        const float inset = 20 * card.width / 320;
        const Rect inside{card.x + inset, card.y + inset, card.width - 2 * inset, card.height - 2 * inset};
        for (const char* text : {"label", "collectedText"}) {
            const Transform* child = button->gameObject().transform().Find(text);
            if (!child) continue;
            const Rect r = RectTransform::Of(child->gameObject())->WorldRect();
            EXPECT_TRUE(inside.Intersect(r) == r)
                << button->gameObject().name() << "/" << text << " runs over the card's border";
        }
        ++cards;
    }
    EXPECT_GE(cards, 7);
}

TEST_P(ScreenLayoutTest, MapsInPlayShowTheirLauncherAndTargetsUnderAClearHud) {
    for (int mapNumber : kSampleMaps) {
        SCOPED_TRACE("map " + std::to_string(mapNumber));
        ASSERT_TRUE(Play(mapNumber));
        ui->SetActiveClaimPowerup(false);
        Frames(2);
        ExpectMapInView(mapNumber);
        ExpectLaidOut("HUD", Hud());
        ExpectStarMarkersApart(mapNumber);
        // The counters read at a glance however the phone is held: a portrait screen re-lays the HUD
        // larger instead of shrinking its landscape row to the narrow width.
        const float shorterSide = static_cast<float>(std::min(Screen::width(), Screen::height()));
        for (const char* counter :
             {"GamePlayPanel/enemyCounter", "GamePlayPanel/friendCounter", "GamePlayPanel/ButtonCoin"})
            EXPECT_GE(Of(counter).rect.height, 0.065f * shorterSide) << counter << " is too small to read";
        game().ClearMap();
        ui->SetActiveGamePlay(false);
        Frames(2);
    }
}

TEST_P(ScreenLayoutTest, EndScreens) {
    ASSERT_TRUE(Play(4));
    game().OnOutOfAnimals();
    ASSERT_TRUE(RunUntil([&] { return Open("ContinuePanel"); }, 5));
    Seconds(1);
    ExpectLaidOut("continue", ControlsOf("ContinuePanel"));
    ExpectFillsTheScreen("ContinuePanel/dim");
    ui->ShowLose();
    ASSERT_TRUE(RunUntil([&] { return Open("LosePanel"); }, 5));
    Seconds(1);
    ExpectLaidOut("lose", ControlsOf("LosePanel"));
    ExpectFillsTheScreen("LosePanel/dim");

    ASSERT_TRUE(Play(3));
    ClearCheckpoint();
    ASSERT_TRUE(RunUntil([&] { return Open("WinPanel"); }, 20));
    Seconds(4);                // its entrance
    if (Open("QuestPanel")) {  // the daily quests open over it when one is ready
        Click("QuestPanel/window/closeButton");
        Frames(30);
    }
    ExpectLaidOut("win", ControlsOf("WinPanel"));
    ExpectFillsTheScreen("WinPanel/dim");
    ui->SetActiveQuest(true);
    Frames(30);
    std::vector<Element> quests = ControlsOf("QuestPanel");
    quests.push_back(Of("WinPanel/ButtonCoin"));  // the coin counter stays on show under the quests
    ExpectLaidOut("daily quests over the win screen", quests);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ScreenLayoutTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
