/*
 * Drives the level list through the real menu: stored progress goes into Settings, the game
 * starts, and clicks or drags lead to the list, whose rows are then compared with that progress.
 * The list shows six levels a row, counted from the bottom, and reuses a fixed set of row objects
 * while it scrolls, so tests find a row by its current number rather than by a kept pointer. Later
 * tests cover the two modes, the offline and Hard limits on starting a map, and a whole round from
 * list to win and back. Progress must be stored before Open, which starts the game and shows the
 * list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "core/GameManager.h"
#include "platform/Audio.h"
#include "platform/AudioMixer.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/NetworkReachability.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "services/NetworkManager.h"
#include "shell/ButtonLevel.h"
#include "shell/EndlessScroll.h"
#include "shell/List_6_NoteLevel.h"
#include "shell/SelectLevelPanel.h"
#include "shell/StarInButtonSelectLevel.h"
#include "shell/UIManager.h"
#include "world/MapController.h"

namespace {

// The level list opened from home with the stored progress a test sets up.
class LevelSelect : public MenuFixture {
protected:
    // Expects a fresh fixture, since it starts the game itself. The last frame lets the list
    // settle before positions are read. The ASSERTs leave this helper alone, not the calling test.
    void Open(int reached) {
        Settings::Current().SetInt("KEY_DATA_MAP", reached);
        StartGame();
        Click("HomePanel/playButton");
        panel = At("SelectLevelPanel").GetComponent<SelectLevelPanel>();
        ASSERT_TRUE(panel && panel->gameObject().activeSelf());
        list = panel->levelScroll.Get();
        ASSERT_NE(list, nullptr);
        Frames(1);
    }
    RectTransform& Content() { return *list->content; }
    RectTransform& Viewport() { return *list->scrollRect->viewport(); }
    // The row object showing a row; null when no pooled object shows it.
    GameObject* Row(int row) {
        // A row object is named after the row it shows and is renamed when it is reused, so a
        // pointer from before a scroll may later show another row. Look it up again after moving
        // the content.
        Transform& holder = Content().transform();
        for (int i = 0; i < holder.childCount(); ++i)
            if (holder.GetChild(i)->gameObject().name() == std::to_string(row))
                return &holder.GetChild(i)->gameObject();
        return nullptr;
    }
    ButtonLevel& Button(int level) {
        // Levels count from 1 and rows from 0: level 12 gives row 11 / 6 = 1 and button 11 % 6 =
        // 5, the last in its row.
        GameObject* row = Row((level - 1) / 6);
        EXPECT_NE(row, nullptr) << "level " << level << " is not shown";
        return *row->GetComponent<List_6_NoteLevel>()->buttons[(level - 1) % 6];
    }
    // Every pooled row that overlaps the view sits where its row belongs and shows that row's six levels.
    void ExpectVisibleRowsRight() {
        const Rect view = Viewport().WorldRect();
        // Rows are measured from the content's bottom edge, which moves with the content, so the
        // expected place of a row does not depend on how far the list is scrolled.
        const float bottom = Content().WorldRect().yMin();
        Transform& holder = Content().transform();
        int visible = 0;
        for (int i = 0; i < holder.childCount(); ++i) {
            GameObject& item = holder.GetChild(i)->gameObject();
            const Rect rect = RectTransform::Of(item)->WorldRect();
            // Pooled rows outside the view, or just touching its edge, may be waiting for reuse,
            // so their place and numbers are not checked.
            if (rect.yMax() <= view.yMin() || rect.yMin() >= view.yMax()) continue;
            ++visible;
            const int row = std::stoi(item.name());
            // Row 0 sits at the bottom. Row 9, for example, has its centre 9.5 row heights above
            // the content's lower edge.
            EXPECT_NEAR(rect.center().y - bottom, (row + 0.5f) * SelectLevelPanel::rowHeight, 0.5f)
                << "row " << row;
            const auto& buttons = item.GetComponent<List_6_NoteLevel>()->buttons;
            for (int b = 0; b < 6; ++b) {
                EXPECT_EQ(buttons[b]->level, 6 * row + b + 1);
                // Number text is compared up to the reached level here; locked buttons hide
                // theirs.
                if (buttons[b]->level <= GameManager::Instance()->GetLevelReached())
                    EXPECT_EQ(buttons[b]->numberText->text(), std::to_string(6 * row + b + 1));
            }
        }
        // Without this, a list that showed nothing would pass, because the loop would have checked
        // no row.
        EXPECT_GT(visible, 0);
    }
    // Scrolls by moving the content `step` units a frame, as a drag would, until it has moved `distance`.
    void ScrollContent(float distance, float step) {
        const float sign = distance < 0 ? -1.0f : 1.0f;
        for (float moved = 0; moved < std::abs(distance); moved += step) {
            Vector2 p = Content().anchoredPosition();
            Content().SetAnchoredPosition({p.x, p.y + sign * step});
            Frames(1);
            EXPECT_EQ(static_cast<int>(list->items.size()), pool);
            EXPECT_EQ(Content().transform().childCount(), pool);
            ExpectVisibleRowsRight();
        }
    }

    SelectLevelPanel* panel = nullptr;
    EndlessScroll* list = nullptr;
    int pool = 0;
};

// The start rows fit reached / 6 - 1 in whole numbers, held at 0: 5 gives 0, 7 gives 0, 12 gives 1
// and 216 gives 35. Level 7 lies in row 1 and so has one row under it, while 12 and 216 end their
// own rows, which then open at the bottom.
struct StartCase {
    int reached, startRow;
};
class LevelSelectStart : public LevelSelect, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelSelectStart, OpensWithTheRowBelowTheReachedOneAtTheBottom) {
    Open(GetParam().reached);
    EXPECT_EQ(list->startIndex, GetParam().startRow);
    GameObject* start = Row(GetParam().startRow);
    ASSERT_NE(start, nullptr);
    EXPECT_NEAR(RectTransform::Of(*start)->WorldRect().yMin(), Viewport().WorldRect().yMin(), 0.5f);
    // The reached level has to be on a live row right after opening, without scrolling, and carry
    // the current mark.
    EXPECT_TRUE(Button(GetParam().reached).currentMark->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Reached, LevelSelectStart,
                         ::testing::Values(StartCase{1, 0}, StartCase{5, 0}, StartCase{6, 0}, StartCase{7, 0},
                                           StartCase{12, 1}, StartCase{216, 35}));

TEST_F(LevelSelect, ScrollingTopToBottomAndBackRecyclesAFixedPool) {
    Open(12);
    pool = static_cast<int>(list->items.size());
    // The whole rows that fit into the container plus two spare: one 5.4 rows high would hold 5 +
    // 2 = 7 objects. The spares cover the partly visible rows at both edges.
    EXPECT_EQ(pool, static_cast<int>(list->container->size().y / SelectLevelPanel::rowHeight) + 2);
    ExpectVisibleRowsRight();
    const float top = Content().size().y - Viewport().size().y;  // the content's lowest position
    // From position y the content has to travel to -top, a change of -top - y, which is what this
    // passes. The start row has already moved y away from 0, so passing -top alone would go too
    // far.
    ScrollContent(-(top + Content().anchoredPosition().y), 137);
    EXPECT_NE(Row(49), nullptr);  // levels 295 to 300
    EXPECT_EQ(Button(300).level, 300);
    // Reached is 12, so the last level must show its lock even on an object that displayed open
    // levels before.
    EXPECT_TRUE(Button(300).lockedMark->activeSelf());
    ScrollContent(top, 137);
    EXPECT_NE(Row(0), nullptr);
    EXPECT_EQ(Button(1).numberText->text(), "1");

    // A finger dragging down brings the higher rows in through the scroll view's own events.
    const Vector2 centre = Viewport().WorldRect().center();
    const float before = Content().anchoredPosition().y;
    // Earlier scrolling set the position directly; this goes through pointer events. The finger
    // travels 700 but the check asks for more than 300, leaving room for the difference between
    // finger and content movement.
    Drag(centre, centre - Vector2{0, 700});
    Frames(30);
    EXPECT_LT(Content().anchoredPosition().y, before - 300);
    EXPECT_EQ(static_cast<int>(list->items.size()), pool);
    ExpectVisibleRowsRight();
}

TEST_F(LevelSelect, BackButtonsReturnTheListToWhereItOpened) {
    // 60 / 6 - 1 = 9, by the same rule as the start cases.
    Open(60);  // starts at row 9
    pool = static_cast<int>(list->items.size());
    const Vector2 home = Content().anchoredPosition();
    GameObject& up = list->backUpButton->gameObject();
    GameObject& down = list->backDownButton->gameObject();
    EXPECT_FALSE(up.activeSelf());
    EXPECT_FALSE(down.activeSelf());

    // Twelve steps of 250 make exactly 3000. Row 9 has then been reused for another row, so the
    // button has to rebuild the start rows as well as move the content.
    ScrollContent(-3000, 250);  // far above the start row
    EXPECT_EQ(Row(9), nullptr);
    EXPECT_TRUE(down.activeSelf());
    EXPECT_FALSE(up.activeSelf());
    Click(down);
    // Compared exactly, so the button must restore the opening position itself, not merely bring
    // the start row into view.
    EXPECT_EQ(Content().anchoredPosition(), home);
    EXPECT_NE(Row(9), nullptr);
    EXPECT_FALSE(down.activeSelf());
    ExpectVisibleRowsRight();

    ScrollContent(3000, 250);  // below it
    EXPECT_TRUE(up.activeSelf());
    Click(up);
    EXPECT_EQ(Content().anchoredPosition(), home);
    EXPECT_FALSE(up.activeSelf());
    ExpectVisibleRowsRight();

    // Opening the list again starts it from the same place, with the same pool.
    Click("SelectLevelPanel/backButton");
    // A second opening must refill the existing row objects; building the list anew would raise
    // both counts above the pool.
    Click("HomePanel/playButton");
    EXPECT_EQ(Content().anchoredPosition(), home);
    EXPECT_EQ(static_cast<int>(list->items.size()), pool);
    EXPECT_EQ(Content().transform().childCount(), pool);
}

TEST_F(LevelSelect, ButtonsShowLocksTheCurrentMarkAndStars) {
    Settings& store = Settings::Current();
    store.SetInt("KEY_DATA_STAR_IN_MAP1", 3);
    store.SetInt("KEY_DATA_STAR_IN_MAP3", 2);
    store.SetInt("KEY_DATA_STAR_IN_MAP_HARD5", 3);  // the other mode's stars do not show
    store.SetInt("KEY_DATA_STAR_IN_MAP8", 1);       // nor stars of the level not yet passed
    Open(8);
    // Expected state of one button. `lit` counts the enabled star images even when the star group
    // around them is hidden, so the two are checked separately.
    struct Look {
        int level;
        bool passed, current, locked, number, starGroup;
        int lit;
    };
    for (Look look :
         {Look{1, true, false, false, true, true, 3}, Look{3, true, false, false, true, true, 2},
          Look{5, true, false, false, true, false, 0}, Look{8, false, true, false, true, false, 1},
          Look{9, false, false, true, false, false, 0}, Look{12, false, false, true, false, false, 0}}) {
        SCOPED_TRACE(look.level);
        ButtonLevel& button = Button(look.level);
        EXPECT_EQ(button.passedMark->activeSelf(), look.passed);
        EXPECT_EQ(button.currentMark->activeSelf(), look.current);
        EXPECT_EQ(button.lockedMark->activeSelf(), look.locked);
        EXPECT_EQ(button.numberText->gameObject().activeSelf(), look.number);
        // The text is filled in on locked buttons too, although its object is inactive there.
        EXPECT_EQ(button.numberText->text(), std::to_string(look.level));
        EXPECT_EQ(button.starGroup->activeSelf(), look.starGroup);
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(button.stars[s]->litImage->enabled(), s < look.lit) << "star " << s;
    }
}

TEST_F(LevelSelect, LevelButtonsStartOnlyReachedLevelsWhileTheGateAllows) {
    Open(8);
    GameManager& game = *GameManager::Instance();
    GameObject& loading = At("LoadingPanel");
    // A locked level does nothing at all: the list stays and the loading screen does not appear.
    Click(Button(9).gameObject());  // locked
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_FALSE(loading.activeSelf());

    // Offline with no offline start allowed: refused with a notice.
    NetworkManager* gate = NetworkManager::Instance();
    ASSERT_NE(gate, nullptr);
    NetworkManager::SetMaxMapCanPlayOffline(0);
    auto offline = std::make_unique<FixedReachability>(false);
    // Taken before the move, because `offline` is empty afterwards; the installed object can then
    // still be switched online below.
    FixedReachability& network = *offline;
    NetworkReachability::Install(std::move(offline));
    Click(Button(5).gameObject());
    EXPECT_EQ(notices, std::vector<std::string>{"No internet"});
    EXPECT_TRUE(panel->gameObject().activeSelf());

    network.Set(true);
    // The same button and level as the refused click, so the network state is the one thing that
    // has changed.
    Click(Button(5).gameObject());
    EXPECT_EQ(game.currentMap, 5);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(At("HomePanel").activeSelf());
    EXPECT_TRUE(loading.activeSelf());
}

TEST_F(LevelSelect, PanelButtons) {
    Open(4);
    Click("SelectLevelPanel/backButton");
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(At("HomePanel").activeSelf());

    // The older panel: back home, or a mode chosen and the list opened in it.
    GameObject& older = At("SelectLevelPanel1");
    older.SetActive(true);
    // Gives the newly shown panel a frame before its button is clicked.
    Frames(1);
    Click("SelectLevelPanel1/buttonBackToMainPanel");
    EXPECT_FALSE(older.activeSelf());
    EXPECT_TRUE(At("HomePanel").activeSelf());
    // Normal comes last so that the game is left in Normal, where the reached level is the 4 that
    // the play button below must start.
    for (const char* choice : {"buttonHard", "buttonNormal"}) {
        SCOPED_TRACE(choice);
        At("HomePanel").SetActive(false);
        older.SetActive(true);
        Frames(1);
        Click(std::string("SelectLevelPanel1/") + choice);
        // The -1 default tells a mode that was never stored from Normal, which is stored as 0.
        EXPECT_EQ(Settings::Current().GetInt("CURRENT_MODE", -1), std::string(choice) == "buttonHard" ? 1 : 0);
        EXPECT_FALSE(older.activeSelf());
        EXPECT_TRUE(panel->gameObject().activeSelf());
        Click("SelectLevelPanel/backButton");
    }
    EXPECT_TRUE(notices.empty());

    Click("HomePanel/playButton");
    Click("SelectLevelPanel/playButton");  // the highest reached level
    EXPECT_EQ(GameManager::Instance()->currentMap, 4);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(At("LoadingPanel").activeSelf());
}

TEST_F(LevelSelect, TheModeButtonSwitchesTheListItsProgressAndItsStars) {
    Settings& store = Settings::Current();
    store.SetInt("KEY_DATA_STAR_IN_MAP25", 3);
    store.SetInt("KEY_DATA_STAR_IN_MAP_HARD1", 1);
    store.SetInt("KEY_DATA_MAP_HARD", 2);
    // Reached 31 opens at row 31 / 6 - 1 = 4, which holds levels 25 to 30, with 31 in the row
    // above. Both levels checked below are therefore shown without scrolling.
    Open(31);
    auto label = [&] { return At("SelectLevelPanel/modeButton/label").GetComponent<Text>()->text(); };
    // Looks the button up on every call, since a mode switch refills the rows.
    auto lit = [&](int level) {
        int n = 0;
        for (auto& star : Button(level).stars) n += star->litImage->enabled() ? 1 : 0;
        return n;
    };
    // The label names the mode a press would switch to, so it reads HARD while the list is in
    // Normal.
    EXPECT_EQ(label(), "HARD");
    EXPECT_EQ(lit(25), 3);
    EXPECT_TRUE(Button(31).currentMark->activeSelf());

    Click("SelectLevelPanel/modeButton");
    EXPECT_EQ(store.GetInt("CURRENT_MODE", -1), 1);
    EXPECT_EQ(label(), "NORMAL");
    // Hard has its own progress: reached 2 starts the list at row 0, with level 1 passed, 2
    // current and 3 locked, although Normal is at 31.
    EXPECT_EQ(list->startIndex, 0);
    EXPECT_EQ(lit(1), 1);
    EXPECT_TRUE(Button(2).currentMark->activeSelf());
    EXPECT_TRUE(Button(3).lockedMark->activeSelf());

    Click("SelectLevelPanel/modeButton");
    EXPECT_EQ(store.GetInt("CURRENT_MODE", -1), 0);
    EXPECT_EQ(label(), "HARD");
    EXPECT_EQ(lit(25), 3);
    EXPECT_TRUE(notices.empty());

    // With the mode choice switched off remotely the list stays Normal.
    store.SetInt("ACTIVE_MODE", 0);
    Click("SelectLevelPanel/modeButton");
    EXPECT_EQ(notices, std::vector<std::string>{"Coming soon!"});
    EXPECT_EQ(label(), "HARD");
}

// Hard maps open in groups of 15, each two groups behind the Normal progress, and all of them once the last
// Normal map is reached; the level button and the play button keep to it alike.
struct HardGate {
    // A Hard map asks for Normal map 15 * ((map - 1) / 15 + 2): map 1 and map 15 ask for 30, map
    // 16 for 45. Passing 30 means having reached 31, hence the pairs around 30 and 31. Map 199
    // would work out to 225, but the notice stops at 215, and reaching 215 is enough there.
    int normalReached, hardMap;
    const char* notice;  // "" when the map starts
};
class LevelSelectHardGate : public LevelSelect, public ::testing::WithParamInterface<HardGate> {};

TEST_P(LevelSelectHardGate, LevelAndPlayButtonsStartAHardMapOnlyPastItsGroup) {
    const HardGate gate = GetParam();
    // Makes the tested map the highest reached one in Hard. It is then unlocked for its level
    // button and is also the map the play button picks.
    Settings::Current().SetInt("KEY_DATA_MAP_HARD", gate.hardMap);
    Open(gate.normalReached);
    Click("SelectLevelPanel/modeButton");
    // An empty notice means that nothing may be shown, so it becomes an empty list and not a list
    // holding an empty text.
    const std::vector<std::string> refused =
        *gate.notice ? std::vector<std::string>{gate.notice} : std::vector<std::string>{};
    for (bool playButton : {false, true}) {
        SCOPED_TRACE(playButton ? "play button" : "level button");
        notices.clear();
        Click(playButton ? At("SelectLevelPanel/playButton") : Button(gate.hardMap).gameObject());
        EXPECT_EQ(notices, refused);
        EXPECT_EQ(panel->gameObject().activeSelf(), !refused.empty());
        // A started map closes the list, so an open case ends here after the level button. A
        // refused case leaves the list up and goes on to the play button, with the notices cleared
        // in between.
        if (refused.empty()) {
            EXPECT_EQ(GameManager::Instance()->currentMap, gate.hardMap);
            EXPECT_EQ(GameManager::Instance()->GetCurrentMode(), Mode::Hard);
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, LevelSelectHardGate,
                         ::testing::Values(HardGate{30, 1, "Require pass map 30 Normal"}, HardGate{31, 1, ""},
                                           HardGate{31, 15, ""}, HardGate{31, 16, "Require pass map 45 Normal"},
                                           HardGate{46, 16, ""}, HardGate{200, 199, "Require pass map 215 Normal"},
                                           HardGate{215, 199, ""}));

TEST_F(LevelSelect, PoppingALitStar) {
    Settings::Current().SetInt("KEY_DATA_STAR_IN_MAP1", 1);
    // Level 1 has to be passed for its star to be shown lit, so the progress is one level further.
    Open(2);
    StarInButtonSelectLevel& star = *Button(1).stars[0];
    ASSERT_TRUE(star.litStar);
    star.PopStar();
    Frames(2);
    // The pop is large almost at once and is over within about a third of a second, back at
    // exactly 1 with the star still lit.
    EXPECT_GT(star.litStar->transform().localScale().x, 1.5f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(star.litStar->transform().localScale().x, 1);
    EXPECT_TRUE(star.litStar->enabled());
}

// Home, the list, a reached map, its win and back to the list: the whole round as the player makes it.
TEST_F(LevelSelect, AWonMapGoesBackToTheListWithTheNextLevelOpen) {
    Open(3);
    GameManager& game = *GameManager::Instance();
    GameObject& hud = At("GamePlayPanel");
    GameObject& win = At("WinPanel");
    Click(Button(3).gameObject());
    // Steps one frame at a time, 60 to the second, until the test holds or the time is up, and
    // then reports the test's final state. A limit of 30 s allows up to 1800 frames, but a quick
    // load does not wait them out.
    auto runUntil = [&](auto test, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !test(); ++i) Frames(1);
        return test();
    };
    // Both conditions are needed: the screen for the map can be up only if its panel is active,
    // and the win below needs a loaded map controller.
    ASSERT_TRUE(runUntil([&] { return hud.activeSelf() && game.mapController.Get() != nullptr; }, 30));
    EXPECT_EQ(AudioMixer::Load("Audio/GameMixer")->currentSnapshot(), "Gameplay");
    // The map's new animal is introduced first; the player closes the introduction.
    Seconds(3);
    if (At("TutorialPanel").activeSelf()) Click("TutorialPanel/window/closeButton");
    ASSERT_FALSE(At("TutorialPanel").activeSelf());

    game.AddPoint(1000000, 0, 0);  // every star
    game.WinMap();
    ASSERT_TRUE(runUntil([&] { return win.activeSelf(); }, 30));
    Seconds(6);  // the stars and coins count in
    std::vector<std::pair<std::string, std::string>> sounds;
    // Keeps the effect clips together with the source that played them. Music fails the prefix
    // test, and button clicks are left out.
    for (const auto& play : Audio::recording()->plays())
        if (play.clip.rfind("Audio/SFX/", 0) == 0 && play.clip != "Audio/SFX/click")
            sounds.emplace_back(play.clip, play.source);
    const std::vector<std::pair<std::string, std::string>> winSounds{{"Audio/SFX/star_1", "structureSourceB"},
                                                                     {"Audio/SFX/star_2", "structureSourceB"},
                                                                     {"Audio/SFX/star_3", "structureSourceB"},
                                                                     {"Audio/SFX/coin", "effectSource"}};
    // Looks for the pairs anywhere in the record, so neither their order nor other effects played
    // in the map matter.
    for (const auto& sound : winSounds)
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), sound), sounds.end()) << sound.first;
    GameObject& toList = At("WinPanel/window/buttonsGroup/homeButton");
    // activeInHierarchy also waits for the objects around the button, which must be shown before a
    // click can reach it.
    ASSERT_TRUE(runUntil([&] { return toList.activeInHierarchy(); }, 10));
    // The day's login quest can be claimed: its panel opened over the win screen; the player closes it.
    if (At("QuestPanel").activeSelf()) Click("QuestPanel/window/closeButton");
    Click(toList);
    ASSERT_TRUE(runUntil([&] { return panel->gameObject().activeSelf(); }, 10));
    Frames(1);
    EXPECT_FALSE(win.activeSelf());
    EXPECT_FALSE(At("HomePanel").activeSelf());
    // Winning map 3 moves progress from 3 to 4, and the list must show this without a restart: 3
    // passed with three stars, 4 current, 5 still locked.
    EXPECT_EQ(game.GetLevelReached(), 4);
    EXPECT_TRUE(Button(4).currentMark->activeSelf());
    EXPECT_TRUE(Button(3).passedMark->activeSelf());
    EXPECT_TRUE(Button(3).starGroup->activeSelf());
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(Button(3).stars[s]->litImage->enabled());
    EXPECT_TRUE(Button(5).lockedMark->activeSelf());
}

}  // namespace
