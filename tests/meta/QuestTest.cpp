/*
 * Tests the daily quests from stored data to the quest panel and back. A test writes a set of six
 * quests into storage, opens the panel from the home screen, presses its buttons and then reads
 * both the rows and the stored set. Claiming marks the quest done and reorders the rows at once,
 * while the reward arrives later with a flying text, so tests wait before they compare balances.
 * Quests locked behind a video open when the fake ad service pushes its reward event. The title
 * and reward texts are checked without starting the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ServiceFakes.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "meta/ButtonQuestUI.h"
#include "meta/ClaimNewCannonSkin.h"
#include "meta/Quest.h"
#include "meta/QuestPanel.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "powerups/PowerupManager.h"
#include "shell/UIManager.h"

namespace {

// The two flags at the end default to an open, unclaimed quest. A quest is ready to claim when
// progress equals goal, as in 7 of 7.
DataQuest MakeQuest(int id, TypeOfQuest type, int goal, int progress, TypeOfRewardBase reward, int amount,
                    bool ads = false, bool done = false) {
    DataQuest q;
    q.idQuest = id;
    q.typeOfQuest = type;
    q.valueQuest = goal;
    q.currentValueQuest = progress;
    q.typeofRewardQuest = reward;
    q.valueReward = amount;
    q.isAds = ads;
    q.isDoneQuest = done;
    return q;
}

// The game at home with a day set the test writes into storage.
class Quests : public MenuFixture {
protected:
    // The game starts with its own generated set, which the first test uses; the others replace it
    // through Store before they open the panel.
    void SetUp() override {
        fakes = InstallServiceFakes();
        StartGame();
        data = DataManager::Instance();
        game = GameManager::Instance();
        ASSERT_NE(data, nullptr);
    }
    // Six quests: nothing claimable unless the test says so.
    void Store(std::vector<DataQuest> quests) {
        // Padding ids continue from the number of quests given: two quests are followed by ids 2
        // to 5. The quests passed in must therefore be numbered by their position, because Stored
        // looks a quest up with its id as the index. The fillers stand at 0 of 5, so they never
        // become claimable by themselves.
        for (int id = static_cast<int>(quests.size()); id < 6; ++id)
            quests.push_back(MakeQuest(id, TypeOfQuest::PlayXTime, 5, 0, TypeOfRewardBase::Coin, 100));
        QuestOneDay set;
        for (const DataQuest& q : quests) set.listQuest.push_back(q);
        // The time is written together with the set, so that the stored quests belong to the
        // current day.
        Settings::Current().SetString(DataManager::kQuestTimeKey, Clock::Now().ToBinaryText());
        data->SaveQuestOneDay(set);
    }
    // Goes through the home screen's button, so the home screen must be showing, and the press
    // adds to the click total.
    QuestPanel& Open() {
        Click("HomePanel/ButtonQuestUI");
        QuestPanel* panel = At("QuestPanel").GetComponent<QuestPanel>();
        EXPECT_TRUE(panel && panel->gameObject().activeSelf());
        return *panel;
    }
    // Counts hidden parents as well: an active button inside a closed panel is not shown.
    bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
    Quest& Row(QuestPanel& panel, int j) { return *panel.rows.at(j); }
    // The ids in the order the rows display them, which differs from the stored order once a quest
    // is done.
    static std::vector<int> RowIds(QuestPanel& panel) {
        std::vector<int> ids;
        for (auto& row : panel.rows) ids.push_back(row->quest.idQuest);
        return ids;
    }
    // Returns a copy of the quest as storage has it now. Call it again after a change, since an
    // earlier copy does not follow.
    DataQuest Stored(int id) { return *data->GetQuestOneDay().listQuest.at(id); }

    ServiceFakes fakes{};
    DataManager* data = nullptr;
    GameManager* game = nullptr;
};

TEST(QuestText, TitlesAndRewardsReadAsWritten) {
    struct Case {
        TypeOfQuest type;
        int goal;
        const char* title;
    };
    // The titles are compared letter by letter, including the wording that differs from the enum
    // names, such as Yeti for the snowball quest.
    const Case cases[] = {
        {TypeOfQuest::DailyLogin, 1, "Daily Login"},
        {TypeOfQuest::EarnXStar, 6, "Earn 6 stars"},
        {TypeOfQuest::KillXMonter, 20, "Kill 20 enemies"},
        {TypeOfQuest::RescueXFriend, 4, "Rescue 4 friends"},
        {TypeOfQuest::PlayXTime, 3, "Play 3 maps"},
        {TypeOfQuest::UseXPowerup, 2, "Use Power up 2 times"},
        {TypeOfQuest::SpendXGold, 1000, "Spend 1000 golds"},
        {TypeOfQuest::UsePotionXTime, 1, "Use Potion Power up 1 time"},
        {TypeOfQuest::UseTNTXTime, 2, "Use TNT Power up 2 time"},
        {TypeOfQuest::UseSnowBallXTime, 3, "Use Yeti Power up 3 time"},
        {TypeOfQuest::UseEarthQuakeXTime, 1, "Use EarthQuake Power up 1 time"},
        {TypeOfQuest::UseRainXTime, 2, "Use Rain Power up 2 time"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Quest::TitleFor(MakeQuest(0, c.type, c.goal, 0, TypeOfRewardBase::Coin, 0)), c.title);
    EXPECT_EQ(Quest::RewardTextFor(MakeQuest(0, TypeOfQuest::PlayXTime, 3, 0, TypeOfRewardBase::Coin, 250)), "X250");
    // A powerup reward reads X1 whatever the amount field holds, here 250, because such a quest
    // grants a single powerup.
    EXPECT_EQ(Quest::RewardTextFor(MakeQuest(0, TypeOfQuest::PlayXTime, 3, 0, TypeOfRewardBase::Rain, 250)), "X1");
}

TEST_F(Quests, AFreshDayOffersTheLoginQuestAtOnce) {
    EXPECT_TRUE(Shown("HomePanel/ButtonQuestUI/badge"));  // the login quest of the generated set
    QuestPanel& panel = Open();
    EXPECT_EQ(game->GetTotalQuestClick(), 1);
    const auto& events = fakes.analytics->events;
    // A search that may match only at position 0 is a test for the prefix, so the parameters after
    // the event name do not matter. One press must log one event.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.rfind("LogTrackTotalQuestClick", 0) == 0; }),
              1);
    EXPECT_TRUE(Shown("QuestPanel/window/claimButton"));
    EXPECT_FALSE(Shown("QuestPanel/window/playButton"));
    // The position of the login quest in the generated set is not assumed, so all six rows are
    // scanned and the count makes sure that exactly one was found.
    int login = 0;
    for (int j = 0; j < 6; ++j) {
        const Quest& row = Row(panel, j);
        if (row.quest.typeOfQuest != TypeOfQuest::DailyLogin) continue;
        ++login;
        EXPECT_TRUE(row.claimableMark->activeSelf());
        EXPECT_TRUE(row.dailyLoginIcon->activeSelf());
        // The login row has an icon of its own, so the shared quest icons must all be off.
        for (const auto& icon : row.questIcons) EXPECT_FALSE(icon->enabled());
    }
    EXPECT_EQ(login, 1);
}

TEST_F(Quests, ClaimingATntQuestGrantsItAndMovesItBehindTheOpenOnes) {
    // The amount of 300 is there on purpose: a TNT reward must ignore it and give one.
    Store({MakeQuest(0, TypeOfQuest::KillXMonter, 7, 7, TypeOfRewardBase::TNT, 300),
           MakeQuest(1, TypeOfQuest::EarnXStar, 6, 2, TypeOfRewardBase::Coin, 200)});
    QuestPanel& panel = Open();
    Quest& row = Row(panel, 0);
    ASSERT_EQ(row.quest.idQuest, 0);
    EXPECT_EQ(row.rewardText->text(), "X1");
    EXPECT_EQ(row.progressText->text(), "7/7");
    EXPECT_EQ(row.titleText->text(), "Kill 7 enemies");
    EXPECT_FLOAT_EQ(row.progressFill->fillAmount(), 1);
    EXPECT_TRUE(row.fullFill->enabled());
    EXPECT_TRUE(row.claimableMark->activeSelf());
    for (size_t i = 0; i < row.rewardIcons.size(); ++i)
        EXPECT_EQ(row.rewardIcons[i]->enabled(), i == static_cast<size_t>(TypeOfRewardBase::TNT));
    // The icon list starts at the enum value 1, so a type with value 3 lights icon 2. Adding a
    // quest type or an icon must keep this shift.
    for (size_t i = 0; i < row.questIcons.size(); ++i)
        EXPECT_EQ(row.questIcons[i]->enabled(), i + 1 == static_cast<size_t>(TypeOfQuest::KillXMonter));
    const Quest& partial = Row(panel, 1);
    EXPECT_FLOAT_EQ(partial.progressFill->fillAmount(), 2.0f / 6);
    EXPECT_FALSE(partial.fullFill->enabled());
    EXPECT_FALSE(partial.claimableMark->activeSelf());

    // Both balances are taken before the claim, so the late arrival of the reward can be measured
    // against them.
    const int tnt = PowerupManager::Instance()->GetTntCount();
    const int coins = game->GetCoin();
    Click("QuestPanel/window/claimButton");
    // The quest is done in storage right after the press, before the reward has landed.
    EXPECT_TRUE(Stored(0).isDoneQuest);
    EXPECT_EQ(game->GetCurrentQuestDone(), 1);
    // The claimed quest goes behind the five open ones, which keep their order: 0 to 5 becomes 1,
    // 2, 3, 4, 5, 0.
    EXPECT_EQ(RowIds(panel), (std::vector<int>{1, 2, 3, 4, 5, 0}));
    // The row is fetched again, because quest 0 is now displayed at position 5.
    const Quest& done = Row(panel, 5);
    EXPECT_TRUE(done.doneGroup->activeSelf());
    EXPECT_FALSE(done.progressGroup->activeSelf());
    EXPECT_TRUE(done.doneImage->enabled());
    EXPECT_FALSE(done.claimableMark->activeSelf());
    // Nothing else is claimable, so the play button takes the place of the claim button.
    EXPECT_FALSE(Shown("QuestPanel/window/claimButton"));
    EXPECT_TRUE(Shown("QuestPanel/window/playButton"));
    // Asks for the badge's own state, because Shown would also be false if just the home screen
    // were hidden.
    EXPECT_FALSE(At("HomePanel/ButtonQuestUI/badge").activeSelf());

    Seconds(3);  // the reward text lands
    EXPECT_EQ(PowerupManager::Instance()->GetTntCount(), tnt + 1);
    // The coins must not move, which would reveal the 300 being paid as gold.
    EXPECT_EQ(game->GetCoin(), coins);
}

TEST_F(Quests, OnePressPaysOneQuestAndClosingDoesNotLoseTheReward) {
    Store({MakeQuest(0, TypeOfQuest::PlayXTime, 3, 3, TypeOfRewardBase::Coin, 200),
           MakeQuest(1, TypeOfQuest::EarnXStar, 6, 6, TypeOfRewardBase::Coin, 300)});
    const int coins = game->GetCoin();
    QuestPanel& panel = Open();
    Click("QuestPanel/window/claimButton");
    Click("QuestPanel/window/claimButton");  // still within the claim's second
    EXPECT_TRUE(Stored(0).isDoneQuest);
    EXPECT_FALSE(Stored(1).isDoneQuest);
    // The claim lock ends after this constant; until then a second press is ignored, so one press
    // cannot pay two quests.
    Seconds(QuestPanel::kClaimSeconds);
    EXPECT_FALSE(panel.claiming());
    Click("QuestPanel/window/claimButton");
    EXPECT_TRUE(Stored(1).isDoneQuest);
    EXPECT_EQ(game->GetCurrentQuestDone(), 2);

    Click("QuestPanel/window/closeButton");  // both texts are still in the air
    EXPECT_FALSE(At("QuestPanel").activeSelf());
    Seconds(5);
    // 200 and 300 coins arrive although the panel closed while the texts were flying, so the
    // payment must not depend on the panel staying active.
    EXPECT_EQ(game->GetCoin(), coins + 500);
}

TEST_F(Quests, VideoLockedQuestsUnlockOnlyWithAWatchedVideo) {
    Store({MakeQuest(0, TypeOfQuest::KillXMonter, 5, 0, TypeOfRewardBase::Coin, 200, true)});
    data->AddQuestProgress(TypeOfQuest::KillXMonter, 2);
    EXPECT_EQ(Stored(0).currentValueQuest, 0);  // locked quests do not count

    QuestPanel& panel = Open();
    Quest& row = Row(panel, 0);
    ASSERT_EQ(row.quest.idQuest, 0);
    EXPECT_TRUE(row.adLockedGroup->activeSelf());
    EXPECT_FALSE(row.openGroup->activeSelf());

    fakes.ads->rewardedAvailable = false;
    Click(row.adButton->gameObject());
    // Other notices may have been shown as well, so the text is searched for and not compared with
    // the whole list.
    EXPECT_NE(std::find(notices.begin(), notices.end(), "Video Ads are unvailable at the moment"), notices.end());
    EXPECT_TRUE(Stored(0).isAds);

    fakes.ads->rewardedAvailable = true;
    Click(row.adButton->gameObject());
    EXPECT_TRUE(Stored(0).isAds);  // not before the reward
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    // One frame is enough for the unlock to reach both storage and the row that is already open.
    Frames(1);
    EXPECT_FALSE(Stored(0).isAds);
    EXPECT_FALSE(row.adLockedGroup->activeSelf());
    EXPECT_TRUE(row.openGroup->activeSelf());
    data->AddQuestProgress(TypeOfQuest::KillXMonter, 2);
    // Counting starts from the unlock: the 2 added while the quest was locked are not made up for,
    // so the result is 2 and not 4.
    EXPECT_EQ(Stored(0).currentValueQuest, 2);
}

TEST_F(Quests, TheClaimThatMeetsAQuestLauncherSkinAnnouncesIt) {
    const DataSkinCannon* skin = nullptr;
    // Picks the quest skin with the lowest threshold. With thresholds of 10 and 20 it takes 10,
    // the count is set to 9 and a single claim reaches it.
    for (const DataSkinCannon& row : data->dataSkinCannons)
        if (row.typeOfUnlock == TypeOfUnlockCannonSkin::UnlockByQuest && (!skin || row.valueToUnlock < skin->valueToUnlock))
            skin = &row;
    ASSERT_NE(skin, nullptr);
    // Keeps the count set below from becoming negative.
    ASSERT_GE(skin->valueToUnlock, 1);
    // One short of the threshold, so the skin is announced by the claim and not already by opening
    // the panel.
    game->SetCurrentQuestDone(skin->valueToUnlock - 1);
    Store({MakeQuest(0, TypeOfQuest::PlayXTime, 3, 3, TypeOfRewardBase::Coin, 200)});
    Open();
    EXPECT_FALSE(ui->IsOpen(ui->claimNewCannonSkin));
    Click("QuestPanel/window/claimButton");
    EXPECT_TRUE(ui->IsOpen(ui->claimNewCannonSkin));
}

TEST_F(Quests, PlayLeadsToTheLevelListUnlessTheWinScreenIsUp) {
    // Fillers alone leave nothing to claim, which brings up the play button.
    Store({});
    Open();
    EXPECT_TRUE(Shown("QuestPanel/window/playButton"));
    Click("QuestPanel/window/playButton");
    EXPECT_FALSE(At("QuestPanel").activeSelf());
    EXPECT_FALSE(At("HomePanel").activeSelf());
    EXPECT_TRUE(At("SelectLevelPanel").activeSelf());

    // The level list is put away first, so that the last check would notice if the press opened it
    // again.
    At("SelectLevelPanel").SetActive(false);
    ui->winPanel->SetActive(true);
    // Opened through the UI manager, because the home screen with its quest button is hidden by
    // now.
    ui->SetActiveQuest(true);
    Frames(1);
    Click("QuestPanel/window/playButton");
    EXPECT_FALSE(At("QuestPanel").activeSelf());
    EXPECT_TRUE(ui->winPanel->activeSelf());
    EXPECT_FALSE(At("SelectLevelPanel").activeSelf());
}

}  // namespace
