/*
 * Drives the layers that open above the menus: the notice board, the tutorial pages, the rating
 * prompt, the dark teaching layer and a flying reward. Each test starts a game on fake services,
 * triggers one layer through an event, a panel method or a click, lets frames or seconds pass, and
 * reads the result back from the object tree by path. Two clocks matter here: Seconds runs the
 * layers' own timing, which goes on at a time scale of 0, while Clock::AdvanceSeconds moves the
 * wall clock that the rating prompt waits on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ServiceFakes.h"
#include "animals/TypeBird.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/RatePrompt.h"
#include "data/DataEnums.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "powerups/PowerupManager.h"
#include "screens/ScriptCallBackTutBlack.h"
#include "screens/TextAddReward.h"
#include "screens/TutorialPanel.h"
#include "shell/UIManager.h"

namespace {

class Overlays : public MenuFixture {
protected:
    void SetUp() override {
        // The fakes go in before the game starts, so start-up already meets them.
        fakes = InstallServiceFakes();
        StartGame();
        game = GameManager::Instance();
    }
    // Reads the object's own flag alone; a hidden parent does not make this false.
    bool Open(const std::string& path) { return At(path).activeSelf(); }
    std::string TextAt(const std::string& path) { return At(path).GetComponent<Text>()->text(); }

    ServiceFakes fakes{};
    GameManager* game = nullptr;
};

TEST_F(Overlays, ANewNoticeReplacesTheShownOneAndStaysItsOwnSecondAndAHalfOfRealTime) {
    EXPECT_FALSE(Open("NotiBoardInGame"));
    GameEvents::Get().onNotice.Push("Coming Soon!");
    EXPECT_TRUE(Open("NotiBoardInGame"));
    EXPECT_EQ(TextAt("NotiBoardInGame/noticeText"), "Coming Soon!");
    Seconds(1);
    Time::SetTimeScale(0);  // a stopped game does not hold a notice up
    GameEvents::Get().onNotice.Push("Not enough coin !");
    EXPECT_EQ(TextAt("NotiBoardInGame/noticeText"), "Not enough coin !");
    // This ends 2.4 s after the first notice but 1.4 s after the second, so a timer left over from
    // the first would already have closed the board. The next 0.2 s brings the second to 1.6 s,
    // past its 1.5.
    Seconds(1.4);
    EXPECT_TRUE(Open("NotiBoardInGame"));
    Seconds(0.2);
    EXPECT_FALSE(Open("NotiBoardInGame"));
}

TEST_F(Overlays, TutorialPagesStartWithTheFirstAnimalThenEachOtherSkilledOneOnce) {
    TutorialPanel& tutorial = *At("TutorialPanel").GetComponent<TutorialPanel>();
    using T = TypeBird;
    // The second argument leads the pages. Hog's two entries fold into one, and Monkey and Bigboi
    // get no page, which leaves Hog and Rabbit.
    tutorial.ShowAnimals({T::Monkey, T::Hog, T::Hog, T::Bigboi, T::Rabbit}, T::Hog);
    EXPECT_EQ(tutorial.animals, (std::vector<T>{T::Hog, T::Rabbit}));
    ASSERT_TRUE(Open("TutorialPanel"));
    EXPECT_TRUE(Open("TutorialPanel/window/pages/Hog"));
    EXPECT_FALSE(Open("TutorialPanel/window/pages/Rabbit"));
    EXPECT_FALSE(Open("TutorialPanel/window/previousButton"));
    EXPECT_TRUE(Open("TutorialPanel/window/nextButton"));

    // Not closable in its first 2.5 s.
    Click("TutorialPanel/window/closeButton");
    EXPECT_TRUE(Open("TutorialPanel"));
    EXPECT_FALSE(Open("TutorialPanel/window/closeHint"));

    // With two pages, one step reaches the last, so the next button goes and the previous one
    // appears.
    Click("TutorialPanel/window/nextButton");
    EXPECT_FALSE(Open("TutorialPanel/window/pages/Hog"));
    EXPECT_TRUE(Open("TutorialPanel/window/pages/Rabbit"));
    EXPECT_TRUE(Open("TutorialPanel/window/previousButton"));
    EXPECT_FALSE(Open("TutorialPanel/window/nextButton"));

    Seconds(TutorialPanel::kCloseDelay);
    EXPECT_TRUE(Open("TutorialPanel/window/closeHint"));
    Click("TutorialPanel/window/closeButton");
    EXPECT_FALSE(Open("TutorialPanel"));
}

TEST_F(Overlays, TheWinScreenAsksForARatingByItsRule) {
    // Both panels are closed first, so a prompt left open by an earlier call cannot count as a new
    // one.
    auto win = [&] {
        At("WinPanel").SetActive(false);
        At("RateUsPanel").SetActive(false);
        ui->ShowWin(2, false);
        Frames(1);
        return Open("RateUsPanel");
    };
    game->currentMap = 10;  // not listed
    EXPECT_FALSE(win());
    game->currentMap = 9;
    EXPECT_TRUE(win());

    Click("RateUsPanel/window/laterButton");
    EXPECT_FALSE(Open("RateUsPanel"));
    // Putting it off stores the current time, and the prompt stays away at that same moment but is
    // back twelve hours later.
    EXPECT_EQ(RatePrompt::GetTimeToPopup(), Clock::Now());
    EXPECT_FALSE(win());
    Clock::AdvanceSeconds(12 * 3600);
    EXPECT_TRUE(win());

    Click("RateUsPanel/window/rateButton");
    EXPECT_FALSE(Open("RateUsPanel"));
    EXPECT_TRUE(RatePrompt::IsRated());
    EXPECT_NE(std::find(fakes.analytics->events.begin(), fakes.analytics->events.end(), "ClickRate"),
              fakes.analytics->events.end());
    // A thousand hours is far beyond the wait just tested, so only the rating itself can be
    // holding the prompt back.
    Clock::AdvanceSeconds(1000 * 3600);
    EXPECT_FALSE(win());
}

// The taught button is lifted above the dark layer with the hand on it; its first press runs the lesson
// and puts everything back.
TEST_F(Overlays, TheDarkLayerLiftsTheTaughtButtonUntilItsFirstPress) {
    GameObject& button = At("HomePanel/settingButton");
    Transform& home = *button.transform().parent();
    // Parent, index and position are taken before Begin, which moves the button to another parent.
    const int index = button.transform().GetSiblingIndex();
    const Vector3 at = button.transform().position();
    auto& teach = button.AddComponent<ScriptCallBackTutBlack>();
    int lessons = 0;
    teach.Begin([&] { ++lessons; }, home, true);

    ASSERT_TRUE(Open("TutorialBlackPanel"));
    EXPECT_EQ(button.transform().parent(), &At("TutorialBlackPanel").transform());
    EXPECT_EQ(button.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(button.transform().position(), at);
    Transform& pointer = At("TutorialBlackPanel/pointer").transform();
    EXPECT_EQ(pointer.position().xy(), at.xy());
    EXPECT_FLOAT_EQ(pointer.localScale().y, -1);

    // Clicked by reference, because the button is no longer under HomePanel and its old path would
    // not find it.
    Click(button);
    EXPECT_EQ(lessons, 1);
    EXPECT_FALSE(Open("TutorialBlackPanel"));
    EXPECT_EQ(button.transform().parent(), &home);
    EXPECT_EQ(button.transform().GetSiblingIndex(), index);
    EXPECT_EQ(button.GetComponent<ScriptCallBackTutBlack>(), nullptr);
}

TEST_F(Overlays, AFlyingPowerupRewardGrantsItsPowerupAsItShrinksAway) {
    Transform& home = At("HomePanel").transform();
    bool done = false;
    game->ShowRewardText(2, home, home, TypeOfRewardBase::TNT, EarnSourceFrom::InShop, [&] { done = true; });
    // The pointer is kept past the end of the flight, which works because the finished text is
    // switched off, not destroyed.
    std::vector<TextAddReward*> texts = At("HomePanel").GetComponentsInChildren<TextAddReward>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->amountText->text(), "+2");
    EXPECT_EQ(texts[0]->icon->sprite(), "UI/Powerups/TNT");
    Time::SetTimeScale(0);  // on real time
    // 1.9 s and then 2.1 s bracket the end of the flight: the count is still 0 before it and 2
    // after, so the grant comes with the finish and not with the call.
    Seconds(1.9);
    EXPECT_FALSE(done);
    EXPECT_EQ(PowerupManager::Instance()->GetTntCount(), 0);
    Seconds(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(PowerupManager::Instance()->GetTntCount(), 2);
    EXPECT_FALSE(texts[0]->gameObject().activeSelf());  // back in the pool
}

}  // namespace
