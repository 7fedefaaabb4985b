/*
 * Starts the game through its front end and checks what happens over time: loading screen, story,
 * first map, input blocker and the win and fail marks. Expected moments are bracketed by one check
 * just before and one just after, so the order and lengths of the Seconds calls carry the meaning.
 * ShowLoading takes an action and an optional load test. With a load test the action runs at once
 * and the screen waits for both the count and the load; without one the action waits for the count
 * to end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "core/GameManager.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/SkeletonGraphic.h"
#include "shell/ComicPanel.h"
#include "shell/LoadingPanel.h"
#include "shell/ShellStart.h"
#include "shell/UIManager.h"

namespace {

// The game started as the front end starts it.
class Shell : public GameFixture {
protected:
    void Start(bool firstStart) {
        // Must be stored before StartShell, because the game decides between home and story as it
        // starts.
        if (!firstStart) Settings::Current().SetInt(LoadingPanel::kFirstTimePlayKey, 1);
        ASSERT_TRUE(StartShell());
        ui = UIManager::Instance();
        home = scene().Find("Canvas/HomePanel");
        loading = scene().Find("Canvas/LoadingPanel");
        comic = scene().Find("Canvas/ComicPanel");
        ASSERT_TRUE(home && loading && comic);
    }
    bool Has(const std::vector<std::string>& events, const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    UIManager* ui = nullptr;
    GameObject* home = nullptr;
    GameObject* loading = nullptr;
    GameObject* comic = nullptr;
};

TEST_F(Shell, SecondStartGoesHomeAfterTheLoadingScreen) {
    Start(false);
    EXPECT_TRUE(loading->activeSelf());
    // Together with the 0.1 s below this brackets the end of the loading screen between 1.15 and
    // 1.25 s.
    Seconds(1.15);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(home->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(home->activeSelf());
    EXPECT_FALSE(comic->activeSelf());
    EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(Shell, FirstStartTellsTheStoryThenStartsMapOne) {
    Start(true);
    Frames(1);
    EXPECT_TRUE(comic->activeSelf());
    // The first start is marked as used up as soon as the story begins, not when it ends.
    EXPECT_EQ(Settings::Current().GetInt(LoadingPanel::kFirstTimePlayKey), 1);
    Seconds(1.3);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(home->activeSelf());
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"LogTrackComic1"});

    // The second page plays once the first has made room (6.6 s, then a 2 s move).
    Seconds(7.2);  // 8.5 s
    EXPECT_FALSE(Has(AnalyticsEvents(), "LogTrackComic2"));
    Seconds(0.2);
    EXPECT_TRUE(Has(AnalyticsEvents(), "LogTrackComic2"));
    // The first page has moved up to its place, clear of the second.
    const ComicPanel& story = *comic->GetComponent<ComicPanel>();
    // Allows one unit of difference, since the page arrives by an animated move.
    EXPECT_NEAR(story.pages[0]->transform().position().y, story.page1Target->transform().position().y, 1);
    GameObject* page3 = scene().Find("Canvas/ComicPanel/page3");
    ASSERT_NE(page3, nullptr);
    EXPECT_FALSE(page3->activeSelf());
    Seconds(2.6);  // 11.3 s
    EXPECT_TRUE(Has(AnalyticsEvents(), "LogTrackComic3"));
    EXPECT_TRUE(page3->activeSelf());
    EXPECT_FALSE(Has(AnalyticsEvents(), "LogTrackStartLoading1a"));

    // 16.333 s after the story began, the first map starts loading behind the loading screen.
    Seconds(4.9);  // 16.2 s
    EXPECT_TRUE(comic->activeSelf());
    // From 16.2 to 16.45 s, which encloses 16.333. Until then the story must stay up, and
    // afterwards the loading screen takes over directly, without home in between.
    Seconds(0.25);
    EXPECT_FALSE(comic->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_TRUE(Has(AnalyticsEvents(), "LogTrackStartLoading1a"));
    EXPECT_EQ(GameManager::Instance()->currentMap, 1);
    EXPECT_FALSE(home->activeSelf());
}

TEST_F(Shell, LoadingScreenStaysUpEvenWhenTheLoadIsDoneAtOnce) {
    Start(false);
    Seconds(1.3);  // the start-up screen is gone
    int ran = 0;
    // The load test answers true from the start, so what keeps the screen up below is the minimum
    // count alone.
    ui->ShowLoading([&ran] { ++ran; }, [] { return true; });
    EXPECT_EQ(ran, 1);  // with a load test the action runs at once
    EXPECT_TRUE(loading->activeSelf());
    Seconds(1.15);
    EXPECT_TRUE(loading->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(ran, 1);
}

TEST_F(Shell, LoadingScreenWaitsForASlowLoad) {
    Start(false);
    Seconds(1.3);
    bool done = false;
    // Here the count is long over after 3 s and the unfinished load alone holds the screen. Once
    // it is done, two frames are enough to close it.
    ui->ShowLoading([] {}, [&done] { return done; });
    Seconds(3);
    EXPECT_TRUE(loading->activeSelf());
    done = true;
    Frames(2);
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(Shell, SecondShowLoadingReplacesTheActionWithoutRestartingTheCount) {
    Start(false);
    Seconds(1.3);
    std::vector<int> ran;
    ui->ShowLoading([&ran] { ran.push_back(1); }, nullptr);
    Seconds(0.6);
    ui->ShowLoading([&ran] { ran.push_back(2); }, nullptr);
    EXPECT_TRUE(ran.empty());  // without a load test the action waits for the end of the count
    // 0.6 + 0.65 = 1.25 s after the first call, but only 0.65 s after the second. The screen being
    // gone shows that the count ran on from the first call, and the list shows that the first
    // action was dropped.
    Seconds(0.65);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST_F(Shell, LoadingTextNeverGoesBackToNoDots) {
    Start(false);
    Text* text = scene().Find("Canvas/LoadingPanel/loadingText")->GetComponent<Text>();
    EXPECT_EQ(text->text(), "Loading");
    Seconds(1.3);
    // A load test that never succeeds keeps the screen open for the whole recording.
    ui->ShowLoading([] {}, [] { return false; });  // held open
    std::vector<std::string> seen;
    for (int frame = 0; frame < 150; ++frame) {
        // Records a text when it differs from the last one, so the list holds the changes and not
        // one entry per frame. Over 150 frames, 2.5 s, nine entries put the steps roughly 0.3 s
        // apart. The bare word comes first and does not return; after that the dots go round from
        // one to three.
        if (seen.empty() || seen.back() != text->text()) seen.push_back(text->text());
        Frames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading.",
                                              "Loading..", "Loading...", "Loading.", "Loading.."}));
}

TEST_F(Shell, FirstMapLoadIsBracketedByTheLoadingMarks) {
    Start(false);
    Seconds(1.3);
    bool done = false;
    ui->ShowLoading([] {}, [&done] { return done; });
    // A second call while the first load is still running must not log the start again.
    ui->ShowLoading([] {}, [&done] { return done; });
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"LogTrackStartLoading1a"});
    done = true;
    Seconds(1.3);
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"LogTrackStartLoading1a", "LogTrackEndLoading1a"}));
    // The marks belong to the first load, so a later complete load adds neither a start nor an
    // end.
    ui->ShowLoading([] {}, [] { return true; });
    Seconds(1.3);
    EXPECT_EQ(AnalyticsEvents().size(), 2u);
}

class Blocker : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartShell());
        ui = UIManager::Instance();
        blocker = ui->GetInvisiblePanel();
        ASSERT_NE(blocker, nullptr);
    }
    UIManager* ui = nullptr;
    GameObject* blocker = nullptr;
};

TEST_F(Blocker, ALaterLongerTimerReplacesTheFirst) {
    ui->SetActiveInvisiblePanel(true, 5);
    Seconds(2);
    // Made 2 s in, so the blocker is now due to go at 12 s. At 11.9 s the first timer's end at 5 s
    // is long past, which shows that it was replaced.
    ui->SetActiveInvisiblePanel(true, 10);
    Seconds(9.9);  // 11.9 s after the first call
    EXPECT_TRUE(blocker->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(Blocker, HidingIsImmediateAndCancelsTheTimer) {
    ui->SetActiveInvisiblePanel(true, 5);
    Seconds(1);
    // When hiding, the 5 s are not waited for.
    ui->SetActiveInvisiblePanel(false, 5);
    EXPECT_FALSE(blocker->activeSelf());
    ui->SetInvisiblePanel(true);  // held without a timer
    // Runs past 5 s, when the cancelled timer would have ended. If it were still alive, it would
    // hide the blocker that is now held on purpose.
    Seconds(8);
    EXPECT_TRUE(blocker->activeSelf());
    ui->SetInvisiblePanel(false);
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(Blocker, TimerRunsWhileTheGameIsStopped) {
    Time::SetTimeScale(0);
    ui->SetActiveInvisiblePanel(true, 5);
    // Time is stopped, so scaled time would never reach 5 s; the timer has to count unscaled time.
    Seconds(5.1);
    EXPECT_FALSE(blocker->activeSelf());
}

using Marks = GameFixture;

TEST_F(Marks, FirstWinAndFailPerMapSharedAcrossModes) {
    UIManager& ui = *UIManager::Instance();
    Settings& store = Settings::Current();
    // Asking is also what sets the mark: the first call answers FirstWin and stores 1, and later
    // calls for that map answer WinAgain. Call it once per win.
    EXPECT_EQ(ui.GetWinStatus(12), "FirstWin");
    EXPECT_EQ(store.GetInt("KEY_DATA_WIN_MAP12"), 1);
    GameManager::Instance()->SetCurrentMode(Mode::Hard);
    // The key carries the map but not the mode, so a Normal win already counts in Hard. Wins and
    // fails have separate keys, so the first fail is still to come.
    EXPECT_EQ(ui.GetWinStatus(12), "WinAgain");
    EXPECT_EQ(ui.GetFailStatus(12), "FirstFail");
    EXPECT_EQ(store.GetInt("KEY_DATA_FAIL_MAP12"), 1);
    EXPECT_EQ(ui.GetFailStatus(12), "FailAgain");
    EXPECT_EQ(ui.GetWinStatus(13), "FirstWin");
}

TEST_F(Marks, LoseScreenMarksTheCurrentMap) {
    UIManager& ui = *UIManager::Instance();
    GameObject& lose = scene().CreateObject("LosePanel", nullptr, false);
    ui.losePanel = &lose;
    GameManager::Instance()->currentMap = 8;
    ui.ShowLose();
    EXPECT_TRUE(lose.activeSelf());
    // ShowLose has already used up the first fail of the current map 8, so the first direct
    // question gets FailAgain.
    EXPECT_EQ(ui.GetFailStatus(8), "FailAgain");
}

}  // namespace
