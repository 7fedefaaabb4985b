#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ServiceFakes.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "data/DataEnums.h"
#include "data/DataRecords.h"
#include "platform/AudioMixer.h"
#include "platform/Button.h"
#include "platform/Settings.h"
#include "platform/SkeletonGraphic.h"
#include "shell/HomePanel.h"
#include "shell/UIManager.h"

namespace {

class Home : public MenuFixture {
protected:
    void Open(int reached) {
        fakes = InstallServiceFakes();
        Settings::Current().SetInt("KEY_DATA_MAP", reached);
        StartGame();
        home = At("HomePanel").GetComponent<HomePanel>();
        ASSERT_NE(home, nullptr);
        game = GameManager::Instance();
    }
    bool Shown(const std::string& name) { return At("HomePanel/" + name).activeSelf(); }
    const DataSkin& Row(int id) { return game->GetDataSkins().at(id); }

    ServiceFakes fakes{};
    HomePanel* home = nullptr;
    GameManager* game = nullptr;
};

TEST_F(Home, OpensWithTheOfferOfAnUnownedPassedSkinInTheMenuMix) {
    Open(11);  // only the first skin's map (10) is passed
    EXPECT_EQ(home->showcaseSkin.id, 1);
    EXPECT_TRUE(Shown("claimSkinButton"));
    EXPECT_EQ(home->skinGraphic->initialSkinName(), "summer");
    EXPECT_EQ(AudioMixer::Load("Audio/GameMixer")->currentSnapshot(), "Menu");
}

TEST_F(Home, PagingVisitsOnlyVariantSkinsAndWraps) {
    Open(1);
    home->Refresh(Row(game->GetFirstSkinWithVariant()));
    std::vector<int> forward{home->showcaseSkin.id};
    for (int i = 0; i < 12; ++i) {
        Click("HomePanel/nextSkinButton");
        forward.push_back(home->showcaseSkin.id);
    }
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 1}));
    for (int id : forward) EXPECT_NE(Row(id).typeOfSkin, TypeOfSkin::Normal);

    std::vector<int> back;
    for (int i = 0; i < 3; ++i) {
        Click("HomePanel/previousSkinButton");
        back.push_back(home->showcaseSkin.id);
    }
    EXPECT_EQ(back, (std::vector<int>{17, 16, 14}));
    home->Refresh(Row(7));  // a Rabbit skin shows on the Rabbit's own skeleton with its skin name
    EXPECT_EQ(home->skinGraphic->initialSkinName(), "rappid1_summer");
}

TEST_F(Home, ControlsFollowTheShowcaseSkinsState) {
    Open(30);
    struct Case {
        int id;
        bool owned, current;
        bool claim, use, inUse;
    };
    // Row 8 (Rabbit, Cowbow) needs map 45: ahead of the player, so no control at all, owned or not.
    for (Case c : {Case{8, false, false, false, false, false}, Case{8, true, false, false, false, false},
                   Case{4, false, false, true, false, false}, Case{4, true, false, false, true, false},
                   Case{4, true, true, false, false, true}}) {
        SCOPED_TRACE(c.id);
        Settings::Current().DeleteKey("KEY_DATA_ID_SKIN_OWNED" + std::string(KEnum::Name(Row(c.id).typeOfCharacter)));
        Settings::Current().DeleteKey("KEY_DATA_ID_CURRENT_SKIN" + std::string(KEnum::Name(Row(c.id).typeOfCharacter)));
        if (c.owned) game->AddOwnedSkin(Row(c.id).typeOfCharacter, Row(c.id).typeOfSkin);
        if (c.owned && !c.current) game->SetCurrentSkin(Row(c.id).typeOfCharacter, TypeOfSkin::Normal);
        home->Refresh(Row(c.id));
        EXPECT_EQ(Shown("claimSkinButton"), c.claim);
        EXPECT_EQ(Shown("useSkinButton"), c.use);
        EXPECT_EQ(Shown("inUseMark"), c.inUse);
    }

    // Owned, not worn: Use puts it on.
    game->SetCurrentSkin(Row(4).typeOfCharacter, TypeOfSkin::Normal);
    home->Refresh(Row(4));
    Click("HomePanel/useSkinButton");
    EXPECT_EQ(game->GetCurrentSkin(Row(4).typeOfCharacter), "summer");
    EXPECT_FALSE(Shown("useSkinButton"));
    EXPECT_TRUE(Shown("inUseMark"));

    // The skin channel puts the chosen skin in the showcase.
    const DataSkin& chosen = Row(13);
    GameEvents::Get().onSkinSelected.Push(&chosen);
    EXPECT_EQ(home->showcaseSkin.id, 13);
}

TEST_F(Home, ClaimingWatchesAVideoFirst) {
    Open(11);
    ASSERT_EQ(home->showcaseSkin.id, 1);
    const TypeBird monkey = Row(1).typeOfCharacter;
    std::vector<bool> badges;
    GameEvents::Get().shopSkinBadge.Subscribe([&](bool b) { badges.push_back(b); }).AddTo(At("HomePanel"));

    Click("HomePanel/claimSkinButton");  // no video ready
    EXPECT_EQ(notices, std::vector<std::string>{"Video Ads are unvailable at the moment"});
    EXPECT_FALSE(game->IsSkinOwned(monkey, TypeOfSkin::Summer));
    EXPECT_TRUE(Shown("claimSkinButton"));

    fakes.ads->rewardedAvailable = true;
    Click("HomePanel/claimSkinButton");
    EXPECT_EQ(fakes.ads->Count("ShowRewardedVideo"), 1);
    EXPECT_FALSE(game->IsSkinOwned(monkey, TypeOfSkin::Summer));  // not before the reward
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Frames(1);
    EXPECT_TRUE(game->IsSkinOwned(monkey, TypeOfSkin::Summer));
    EXPECT_EQ(game->GetCurrentSkin(monkey), "summer");
    EXPECT_FALSE(Shown("claimSkinButton"));
    EXPECT_TRUE(Shown("inUseMark"));
    EXPECT_EQ(badges, std::vector<bool>{true});
    EXPECT_TRUE(At("ClaimNewSkinPanel").activeSelf());
}

TEST_F(Home, PlayOpensTheLevelListAndTheCornerButtonTheSettings) {
    Open(3);
    Click("HomePanel/settingButton");
    EXPECT_TRUE(At("SettingPanel").activeSelf());
    Click("SettingPanel/closeButton");
    EXPECT_FALSE(At("SettingPanel").activeSelf());
    Click("HomePanel/playButton");
    EXPECT_FALSE(At("HomePanel").activeSelf());
    EXPECT_TRUE(At("SelectLevelPanel").activeSelf());
    EXPECT_FALSE(At("HomePanel/claimSkinButton").activeSelf());
}

}  // namespace
