/*
 * Drives the shop's gift card through the real menu: a test fixes the clock, starts the game on
 * fake services, opens the shop and presses the card's button. A free claim writes a time stamp
 * into settings, and readiness, the card's look and the shop button's badge on the home screen
 * follow from that stamp and the clock. While no free gift is ready, the same button asks for a
 * rewarded video. The last test leaves the menu aside and samples the random draws directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ServiceFakes.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "data/DataRecords.h"
#include "meta/ButtonGiftDaily.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Settings.h"
#include "powerups/PowerupManager.h"
#include "shell/UIManager.h"

namespace {

// The gift card on the shop's first page.
class Gift : public MenuFixture {
protected:
    // The fakes go in before the game starts, so that startup already meets them. Tests set the
    // clock before calling this, because the card's first state depends on the current time.
    void Open() {
        fakes = InstallServiceFakes();
        StartGame();
        game = GameManager::Instance();
    }
    void OpenShop() {
        ui->SetActiveShop(true);
        Frames(1);
    }
    bool Shown(const std::string& path) { return At(path).activeSelf(); }
    // The free label and the ad icon must be opposites, and a mismatch is recorded as a failure
    // here whatever the caller expects. The result is true when the label and the ready mark both
    // show, so a false can come from either one missing.
    bool ReadyLook() {
        const bool free = Shown("ShopPanel/tabPage0/ButtonGiftDaily/button/freeLabel");
        const bool ad = At("ShopPanel/tabPage0/ButtonGiftDaily/button/adIcon").GetComponent<Image>()->enabled();
        EXPECT_NE(free, ad);
        return free && Shown("ShopPanel/tabPage0/ButtonGiftDaily/readyMark");
    }
    // Coins plus every powerup owned: one of them grows by a gift.
    int Wealth() {
        // The kind of gift is random, so a test compares this sum before and after instead of a
        // single count.
        int total = game->GetCoin();
        for (TypeOfPowerup t : EnumTraits<TypeOfPowerup>::values) total += PowerupManager::Instance()->GetPowerupCount(t);
        return total;
    }
    void Press() { Click("ShopPanel/tabPage0/ButtonGiftDaily/button"); }

    ServiceFakes fakes{};
    GameManager* game = nullptr;
};

TEST_F(Gift, FirstRunGiftIsReadyAndClaimingStampsItAndLowersTheBadge) {
    Clock::Set(DateTime::FromParts(2030, 3, 5, 10, 0, 0, DateTimeKind::Local));
    Open();
    EXPECT_TRUE(ButtonGiftDaily::IsGiftReady());
    EXPECT_TRUE(Shown("HomePanel/ButtonShopUI/badge"));
    OpenShop();
    EXPECT_TRUE(ReadyLook());

    const int before = Wealth();
    Press();
    Seconds(3);  // the reward text flies and grants
    EXPECT_GT(Wealth(), before);
    EXPECT_TRUE(Settings::Current().HasKey(ButtonGiftDaily::kKey));
    EXPECT_FALSE(ButtonGiftDaily::IsGiftReady());
    EXPECT_FALSE(ReadyLook());
    ui->SetActiveShop(false);
    EXPECT_FALSE(Shown("HomePanel/ButtonShopUI/badge"));
}

TEST_F(Gift, ReadyAgainTwentyFourHoursAfterTheClaimNotAtMidnight) {
    Clock::Set(DateTime::FromParts(2030, 3, 5, 10, 0, 0, DateTimeKind::Local));
    Open();
    OpenShop();
    Press();
    // The next time is counted from the claim, to the second: claimed on the 5th at 10:00, free
    // again on the 6th at 10:00.
    EXPECT_EQ(ButtonGiftDaily::GetNextGiftTime(), DateTime::FromParts(2030, 3, 6, 10, 0, 0, DateTimeKind::Local));
    Clock::Set(DateTime::FromParts(2030, 3, 6, 0, 0, 1, DateTimeKind::Local));
    Seconds(1.5);
    EXPECT_FALSE(ButtonGiftDaily::IsGiftReady());
    Clock::Set(DateTime::FromParts(2030, 3, 6, 9, 59, 59, DateTimeKind::Local));
    EXPECT_FALSE(ButtonGiftDaily::IsGiftReady());
    // One second short of the full day the card must still show its ad look.
    EXPECT_FALSE(ReadyLook());
    // The open card turns back to its ready look on its own once the time comes.
    Clock::Set(DateTime::FromParts(2030, 3, 6, 10, 0, 0, DateTimeKind::Local));
    // No press and no reopening happens here; the wait gives the open card time to notice the new
    // hour by itself.
    Seconds(1.5);
    EXPECT_TRUE(ButtonGiftDaily::IsGiftReady());
    EXPECT_TRUE(ReadyLook());
}

TEST_F(Gift, AVideoGiftBetweenFreeOnesLeavesTheNextFreeTimeAlone) {
    Clock::Set(DateTime::FromParts(2030, 3, 5, 10, 0, 0, DateTimeKind::Local));
    Open();
    OpenShop();
    Press();
    Seconds(3);
    // The stored text is kept as it is, so the comparison at the end catches a rewrite of the
    // stamp even if the gift would still be unready.
    const std::string stamp = Settings::Current().GetString(ButtonGiftDaily::kKey);

    Press();  // no video to show
    EXPECT_EQ(notices, std::vector<std::string>{"Video Ads are unvailable at the moment"});

    fakes.ads->rewardedAvailable = true;
    // Five hours after the free claim, with nineteen still to go, so the press must take the video
    // path.
    Clock::Set(DateTime::FromParts(2030, 3, 5, 15, 0, 0, DateTimeKind::Local));
    const int before = Wealth();
    Press();
    EXPECT_EQ(fakes.ads->Count("ShowRewardedVideo"), 1);
    // Showing the video is not enough for the gift; the reward event stands for a video watched to
    // its end.
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Seconds(3);
    EXPECT_GT(Wealth(), before);
    EXPECT_EQ(Settings::Current().GetString(ButtonGiftDaily::kKey), stamp);
    EXPECT_FALSE(ButtonGiftDaily::IsGiftReady());
}

// Amounts a row can give, drawn many times: every step and nothing else.
TEST_F(Gift, RowAmountsCoverEveryStepOfTheRow) {
    struct Case {
        int min, max, jump;
        std::set<int> amounts;
    };
    const std::vector<Case> cases{
        {100, 500, 100, {100, 200, 300, 400, 500}},
        {250, 900, 0, {250}},           // no jump: always the minimum
        {1, 3, -1, {1, 2, 3}},          // a jump of -1 counts up from the minimum one by one
        {100, 450, 100, {100, 200, 300, 400}},  // a partial last step is not given
    };
    for (const Case& c : cases) {
        DataGiftDaily row;
        row.minValue = c.min;
        row.maxValue = c.max;
        row.jumpValue = c.jump;
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) ++seen[ButtonGiftDaily::DrawAmount(row)];
        std::set<int> keys;
        for (const auto& [amount, n] : seen) {
            keys.insert(amount);
            // An even draw would give each amount 2000 / size times, and half of that is the
            // floor. With five amounts that is 400 expected and more than 200 required, which
            // leaves room for chance but catches a step that is nearly skipped.
            EXPECT_GT(n, 2000 / static_cast<int>(c.amounts.size()) / 2) << c.min << ".." << c.max << " gives " << amount;
        }
        EXPECT_EQ(keys, c.amounts) << c.min << ".." << c.max << " by " << c.jump;
    }
    std::set<TypeOfRewardBase> powerups;
    // With five kinds drawn evenly, 500 draws make it practically impossible to miss one, so the
    // exact size can be checked.
    for (int i = 0; i < 500; ++i) powerups.insert(ButtonGiftDaily::DrawPowerupType());
    EXPECT_EQ(powerups.size(), 5u);
    EXPECT_EQ(powerups.count(TypeOfRewardBase::Coin), 0u);
}

}  // namespace
