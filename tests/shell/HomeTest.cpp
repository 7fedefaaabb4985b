/*
 * Checks the home screen's skin showcase: which skin it offers, how paging moves, which control is
 * shown, and how a skin is claimed through a rewarded video. Progress and ownership live in the
 * settings and the game manager, so a test changes them there, then reopens or refreshes the panel
 * and reads the result from the scene. Expected values are worked out from the game's skin table,
 * so that edits to the table need no edits here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ServiceFakes.h"
#include "animals/TypeBird.h"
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

// The home screen; the skin rows come from the game's own table, so the tests read what they need from it.
class Home : public MenuFixture {
protected:
    // The fakes and the stored progress have to be in place before StartGame, which builds the
    // home screen from them.
    void Open(int reached) {
        fakes = InstallServiceFakes();
        Settings::Current().SetInt("KEY_DATA_MAP", reached);
        StartGame();
        home = At("HomePanel").GetComponent<HomePanel>();
        // A failed assertion here returns from Open only; the test body would still go on, with
        // game left null.
        ASSERT_NE(home, nullptr);
        game = GameManager::Instance();
    }
    // Progress changes while home is open; opening it again makes a new offer.
    void Reopen(int reached) {
        Settings::Current().SetInt("KEY_DATA_MAP", reached);
        // Switching the panel off and on is what makes it choose again; the new progress alone
        // does not change the showcase.
        home->gameObject().SetActive(false);
        home->gameObject().SetActive(true);
    }
    bool Shown(const std::string& name) { return At("HomePanel/" + name).activeSelf(); }
    // Uses the id as a position in the table, so rows have to be stored in id order starting from
    // 0.
    const DataSkin& Row(int id) { return game->GetDataSkins().at(id); }
    std::vector<int> VariantIds() {
        std::vector<int> ids;
        // Keeps the table's order, which is the order the paging test expects.
        for (const DataSkin& row : game->GetDataSkins())
            if (row.typeOfSkin != TypeOfSkin::Normal) ids.push_back(row.id);
        return ids;
    }
    // The variant skin whose map comes first.
    const DataSkin& EarliestVariant() {
        // Needs at least one variant in the table. On equal maps the first one found stays,
        // because only a strictly smaller map replaces it.
        const DataSkin* best = nullptr;
        for (int id : VariantIds())
            if (!best || Row(id).levelUnlock < best->levelUnlock) best = &Row(id);
        return *best;
    }
    // The game manager gives the worn skin as a lower-case name, so enum names are converted
    // before comparing.
    static std::string Lower(TypeOfSkin skin) {
        std::string name = KEnum::Name(skin);
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    }

    ServiceFakes fakes{};
    HomePanel* home = nullptr;
    GameManager* game = nullptr;
};

TEST_F(Home, OpensWithTheOfferOfAnUnownedPassedSkinInTheMenuMix) {
    Open(1);  // nothing passed, nothing owned: the first row
    EXPECT_EQ(home->showcaseSkin.id, 0);
    EXPECT_TRUE(Shown("inUseMark"));  // every animal wears its Normal skin

    const DataSkin& earliest = EarliestVariant();
    // A map counts as passed once progress is beyond it: a skin of map 5 needs progress 6.
    Reopen(earliest.levelUnlock + 1);  // only the earliest variant's map is passed
    // Compared by map and not by id, because several variants may share the earliest map and any
    // of them may be offered.
    EXPECT_EQ(home->showcaseSkin.levelUnlock, earliest.levelUnlock);
    EXPECT_NE(home->showcaseSkin.typeOfSkin, TypeOfSkin::Normal);
    EXPECT_TRUE(Shown("claimSkinButton"));
    EXPECT_FALSE(Shown("useSkinButton"));
    EXPECT_EQ(home->skinGraphic->initialSkinName(),
              GameManager::SkinName(home->showcaseSkin.typeOfCharacter, home->showcaseSkin.typeOfSkin));
    EXPECT_EQ(AudioMixer::Load("Audio/GameMixer")->currentSnapshot(), "Menu");
}

TEST_F(Home, PagingVisitsOnlyVariantSkinsAndWraps) {
    Open(1);
    const std::vector<int> variants = VariantIds();
    // The backward check below reads the last three variants, so fewer would index out of range.
    ASSERT_GE(variants.size(), 3u);
    ASSERT_EQ(game->GetFirstSkinWithVariant(), variants.front());
    // Starts from a known skin, since the opening offer is a Normal one that paging does not
    // visit.
    home->Refresh(Row(variants.front()));
    std::vector<int> forward;
    // One click for each variant goes round exactly once: with ids a, b, c the visits are b, c, a.
    for (size_t i = 0; i < variants.size(); ++i) {
        Click("HomePanel/nextSkinButton");
        forward.push_back(home->showcaseSkin.id);
    }
    std::vector<int> expected(variants.begin() + 1, variants.end());
    expected.push_back(variants.front());  // from the last one back to the first
    EXPECT_EQ(forward, expected);

    std::vector<int> back;
    // The forward round ended on the first variant, so the first step back has to wrap to the last
    // one.
    for (int i = 0; i < 3; ++i) {
        Click("HomePanel/previousSkinButton");
        back.push_back(home->showcaseSkin.id);
    }
    const size_t n = variants.size();
    EXPECT_EQ(back, (std::vector<int>{variants[n - 1], variants[n - 2], variants[n - 3]}));

    for (const DataSkin& row : game->GetDataSkins())
        if (row.typeOfCharacter == TypeBird::Rabbit && row.typeOfSkin != TypeOfSkin::Normal) {
            home->Refresh(row);  // the Rabbit's skins carry its own skin names
            EXPECT_EQ(home->skinGraphic->initialSkinName(), "rappid1_" + Lower(row.typeOfSkin));
        }
}

TEST_F(Home, ControlsFollowTheShowcaseSkinsState) {
    Open(1);
    const DataSkin& skin = EarliestVariant();
    const std::string animal = KEnum::Name(skin.typeOfCharacter);
    struct Case {
        // The first three values set up the state, and the last three are the controls expected
        // for it.
        bool passed, owned, current;
        bool claim, use, inUse;
    };
    // A skin whose map is still ahead shows no control at all, owned or not.
    for (Case c : {Case{false, false, false, false, false, false},
                   Case{false, true, true, false, false, false}, Case{true, false, false, true, false, false},
                   Case{true, true, false, false, true, false}, Case{true, true, true, false, false, true}}) {
        SCOPED_TRACE(::testing::Message() << c.passed << c.owned << c.current);
        // Progress equal to the skin's map means the map is reached but not passed, so one more is
        // needed.
        Settings::Current().SetInt("KEY_DATA_MAP", c.passed ? skin.levelUnlock + 1 : skin.levelUnlock);
        // Ownership and the worn skin are stored for each animal and outlive a row, so both are
        // cleared before the next state is built.
        Settings::Current().DeleteKey("KEY_DATA_ID_SKIN_OWNED" + animal);
        Settings::Current().DeleteKey("KEY_DATA_ID_CURRENT_SKIN" + animal);
        if (c.owned) game->AddOwnedSkin(skin.typeOfCharacter, skin.typeOfSkin);  // also puts it on
        // Has to come after AddOwnedSkin, which also puts the skin on; wearing Normal again gives
        // the owned but not worn state.
        if (c.owned && !c.current) game->SetCurrentSkin(skin.typeOfCharacter, TypeOfSkin::Normal);
        home->Refresh(skin);
        EXPECT_EQ(Shown("claimSkinButton"), c.claim);
        EXPECT_EQ(Shown("useSkinButton"), c.use);
        EXPECT_EQ(Shown("inUseMark"), c.inUse);
    }

    // Owned, not worn: Use puts it on.
    game->SetCurrentSkin(skin.typeOfCharacter, TypeOfSkin::Normal);
    // The last row above left the map passed and the skin owned, so changing what is worn is
    // enough to bring up the Use button.
    home->Refresh(skin);
    Click("HomePanel/useSkinButton");
    EXPECT_EQ(game->GetCurrentSkin(skin.typeOfCharacter), Lower(skin.typeOfSkin));
    EXPECT_FALSE(Shown("useSkinButton"));
    EXPECT_TRUE(Shown("inUseMark"));

    // The skin channel puts the chosen skin in the showcase.
    const DataSkin& chosen = Row(VariantIds().back());
    // The channel carries a pointer, here to a row of the game's own table and not to a local
    // copy.
    GameEvents::Get().onSkinSelected.Push(&chosen);
    EXPECT_EQ(home->showcaseSkin.id, chosen.id);
}

TEST_F(Home, ClaimingWatchesAVideoFirst) {
    Open(1);
    const DataSkin skin = EarliestVariant();
    Reopen(skin.levelUnlock + 1);
    ASSERT_EQ(home->showcaseSkin.levelUnlock, skin.levelUnlock);
    // A copy, because the checks after the claim must still refer to the skin offered now,
    // whatever the showcase holds by then.
    const DataSkin offered = home->showcaseSkin;
    std::vector<bool> badges;
    // Records every value sent, so the comparison at the end also shows that the badge was raised
    // only once, and not by the failed first try.
    GameEvents::Get().shopSkinBadge.Subscribe([&](bool b) { badges.push_back(b); }).AddTo(At("HomePanel"));

    Click("HomePanel/claimSkinButton");  // no video ready
    EXPECT_EQ(notices, std::vector<std::string>{"Video Ads are unvailable at the moment"});
    EXPECT_FALSE(game->IsSkinOwned(offered.typeOfCharacter, offered.typeOfSkin));
    EXPECT_TRUE(Shown("claimSkinButton"));

    fakes.ads->rewardedAvailable = true;
    Click("HomePanel/claimSkinButton");
    EXPECT_EQ(fakes.ads->Count("ShowRewardedVideo"), 1);
    EXPECT_FALSE(game->IsSkinOwned(offered.typeOfCharacter, offered.typeOfSkin));  // not before the reward
    // Showing the video grants nothing; this event stands for the viewer earning the reward, and
    // it alone gives the skin and puts it on.
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Frames(1);
    EXPECT_TRUE(game->IsSkinOwned(offered.typeOfCharacter, offered.typeOfSkin));
    EXPECT_EQ(game->GetCurrentSkin(offered.typeOfCharacter), Lower(offered.typeOfSkin));
    EXPECT_FALSE(Shown("claimSkinButton"));
    EXPECT_TRUE(Shown("inUseMark"));
    EXPECT_EQ(badges, std::vector<bool>{true});
    EXPECT_TRUE(At("ClaimNewSkinPanel").activeSelf());
}

TEST_F(Home, PlayOpensTheLevelListAndTheCornerButtonTheSettings) {
    Open(3);
    Click("HomePanel/settingButton");
    EXPECT_TRUE(At("SettingPanel").activeSelf());
    // Closing the settings has to leave home usable, because the next click goes to its play
    // button.
    Click("SettingPanel/closeButton");
    EXPECT_FALSE(At("SettingPanel").activeSelf());
    Click("HomePanel/playButton");
    EXPECT_FALSE(At("HomePanel").activeSelf());
    EXPECT_TRUE(At("SelectLevelPanel").activeSelf());
    EXPECT_FALSE(At("HomePanel/claimSkinButton").activeSelf());
}

}  // namespace
