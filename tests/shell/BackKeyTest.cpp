#include <gtest/gtest.h>

#include "InLevelFixture.h"
#include "core/GameManager.h"
#include "launcher/SolutionPlayer.h"
#include "platform/Input.h"
#include "shell/UIManager.h"

namespace {

// The back key (Esc) presses the way back of the screen on top, as a finger would.
class BackKey : public InLevelFixture {
protected:
    void Back() {
        engine.input().QueueKey(Input::kKeyEscape);
        Frames(1);
    }
};

TEST_F(BackKey, ClosesTheTopPanelOrPausesTheMap) {
    // Menus: the level list goes back home, the shop closes over it.
    Click("HomePanel/playButton");
    ASSERT_TRUE(Open("SelectLevelPanel"));
    ui->SetActiveShop(true);
    Frames(1);
    Back();
    EXPECT_FALSE(Open("ShopPanel"));
    EXPECT_TRUE(Open("SelectLevelPanel"));
    Back();
    EXPECT_FALSE(Open("SelectLevelPanel"));
    EXPECT_TRUE(Open("HomePanel"));
    Back();  // home has no way back
    EXPECT_TRUE(Open("HomePanel"));

    // In a map: pause, then resume.
    ASSERT_TRUE(Play(4));
    Back();
    EXPECT_TRUE(Open("PausePanel"));
    Back();
    EXPECT_FALSE(Open("PausePanel"));
    EXPECT_TRUE(Open("GamePlayPanel"));
    EXPECT_TRUE(game().isGameplayInput);

    // The lose screen has no way back: the key leaves it open.
    ui->ShowLose();
    Frames(1);
    Back();
    EXPECT_TRUE(Open("LosePanel"));
    EXPECT_FALSE(Open("PausePanel"));
}

// A demonstration's way back is its stop: the key ends it and the map restarts for the player, unpaused.
TEST_F(BackKey, EndsADemonstrationWithoutPausing) {
    ASSERT_TRUE(Play(1));
    SolutionPlayer& player = *SolutionPlayer::Instance();
    ASSERT_TRUE(player.Begin());
    ASSERT_TRUE(RunUntil([&] { return player.shotsFired() == 1; }, 30));
    Back();
    EXPECT_FALSE(player.active());
    EXPECT_FALSE(Open("SolutionPanel"));
    EXPECT_FALSE(Open("PausePanel"));
    ASSERT_TRUE(RunUntil([&] { return Open("GamePlayPanel") && game().isGameplayInput; }, 30));
    EXPECT_FALSE(game().isDemonstration);
}

}  // namespace
