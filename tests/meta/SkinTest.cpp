/*
 * Plays the shop's animal skin pages and the after-win skin offer through clicks on the running
 * game, then compares the widgets with the coins, the owned skins and the skin in use. Open must
 * run first, since it brings up the shop; OpenPage then goes through tab 1 to one animal's page
 * and keeps that page's list and preview. Item lookups go through the kept list, so they need an
 * open page. State turns an item's visible controls into a short string, which is what the tests
 * mostly compare.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "ServiceFakes.h"
#include "animals/TypeBird.h"
#include "core/ConfigParams.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "data/DataRecords.h"
#include "meta/ButtonSkinInShop.h"
#include "meta/ClaimNewSkinPanel.h"
#include "meta/GetNewSkinPanel.h"
#include "meta/ListSkinBirdInShop.h"
#include "meta/ShopPanel.h"
#include "meta/SkinOnceInShop.h"
#include "meta/SkinParentUpdate.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Text.h"
#include "shell/HomePanel.h"
#include "shell/UIManager.h"

namespace {

// The shop opened from home and one animal's skin page opened from its entry button on tab 1.
class AnimalSkins : public ShopFixture {
protected:
    // The wrapper stops this helper when OpenShop fails; a fatal assertion leaves only the
    // function it stands in, and the next line would then read a shop that may not be there.
    void Open(int reached) {
        ASSERT_NO_FATAL_FAILURE(OpenShop(reached));
        ASSERT_TRUE(shop->animalSkinPage);
    }
    // A miss is recorded as a failure and gives null, so a caller that goes on to use the button
    // should assert on it first, as OpenPage does.
    ButtonSkinInShop* Entry(TypeBird animal) {
        for (ButtonSkinInShop* entry : shop->gameObject().GetComponentsInChildren<ButtonSkinInShop>(true))
            if (entry->animal == animal) return entry;
        ADD_FAILURE() << "no entry button for " << KEnum::Name(animal);
        return nullptr;
    }
    // Tab 1, then the animal's entry button.
    void OpenPage(TypeBird animal) {
        Click("ShopPanel/tabBar/tabButton1");
        ButtonSkinInShop* entry = Entry(animal);
        ASSERT_NE(entry, nullptr);
        Click(entry->gameObject());
        ASSERT_TRUE(shop->animalSkinPage->activeSelf());
        // Fetched again on every visit and only once the page is known to be active. Both stay
        // null until this point.
        list = shop->animalSkinPage->GetComponentInChildren<ListSkinBirdInShop>();
        preview = shop->animalSkinPage->GetComponentInChildren<SkinParentUpdate>();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(preview, nullptr);
    }
    // Collected anew on each call, because closing the page empties the list; a vector kept from
    // an earlier visit would hold items that have left it.
    std::vector<SkinOnceInShop*> Items() const {
        return list->gameObject().GetComponentsInChildren<SkinOnceInShop>();
    }
    // A reference has to be returned even on a miss, so the first item stands in after the failure
    // is recorded. That needs at least one item in the list.
    SkinOnceInShop& Item(TypeOfSkin skin) {
        for (SkinOnceInShop* item : Items())
            if (item->skin.typeOfSkin == skin) return *item;
        ADD_FAILURE() << "no item for " << KEnum::Name(skin);
        return *Items().front();
    }
    // Matches animal and skin together, as a skin such as Summer occurs for several animals. With
    // no row to return it throws, which GoogleTest reports as a failure of the running test.
    const DataSkin& Row(TypeBird animal, TypeOfSkin skin) const {
        for (const DataSkin& row : game->GetDataSkins())
            if (row.typeOfCharacter == animal && row.typeOfSkin == skin) return row;
        throw std::runtime_error("no such row");
    }
    // In all three overloads a reference that is not set counts as hidden, so State can ask about
    // controls an item lacks.
    static bool Shown(const Ref<Button>& b) { return b && b->gameObject().activeSelf(); }
    static bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
    static bool Shown(const Ref<Text>& t) { return t && t->gameObject().activeSelf(); }
    // Which of the item's controls show, as one word.
    static std::string State(const SkinOnceInShop& item) {
        // The order of these checks is part of the expected strings: an item with its open look
        // and a price gives "open buy", never "buy open". Each word brings a trailing space, and
        // the last one is removed only if there is one, since pop_back on an empty string is
        // undefined.
        std::string s;
        if (Shown(item.lockedLook)) s += "locked ";
        if (Shown(item.openLook)) s += "open ";
        if (Shown(item.selectButton)) s += "select ";
        if (Shown(item.inUseMark)) s += "inUse ";
        if (Shown(item.buyButton)) s += "buy ";
        if (Shown(item.adButton)) s += "ad ";
        if (!s.empty()) s.pop_back();
        return s;
    }

    ListSkinBirdInShop* list = nullptr;
    SkinParentUpdate* preview = nullptr;
};

TEST_F(AnimalSkins, EntryButtonOpensThePageOfItsAnimalAndCloseReturnsToTheTab) {
    Open(1);
    Click("ShopPanel/tabBar/tabButton1");
    ButtonSkinInShop* hog = Entry(TypeBird::Hog);
    ASSERT_NE(hog, nullptr);
    EXPECT_EQ(hog->collectedText->text(), "1 /3 Skin Collected");  // the Normal skin is owned from the start

    OpenPage(TypeBird::Hog);
    EXPECT_EQ(list->animal, TypeBird::Hog);
    // The skin page takes the place of both the tab and the tab bar, and closeExitsShop goes false
    // so that the one close button first leads back to the tab.
    EXPECT_FALSE(shop->tabPages[1]->activeSelf());
    EXPECT_FALSE(shop->tabBar->activeSelf());
    EXPECT_FALSE(shop->closeExitsShop);
    ASSERT_EQ(Items().size(), 3u);
    for (SkinOnceInShop* item : Items()) EXPECT_EQ(item->skin.typeOfCharacter, TypeBird::Hog);
    // The selection is static, shared by the whole list class, and starts on the skin in use.
    EXPECT_EQ(ListSkinBirdInShop::selectedItem.Get(), &Item(TypeOfSkin::Normal));
    EXPECT_EQ(preview->animalNameText->text(), "Hog");

    Click("ShopPanel/closeButton");  // back to tab 1, the items back in the pool
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_TRUE(shop->tabPages[1]->activeSelf());
    EXPECT_TRUE(shop->tabBar->activeSelf());
    EXPECT_EQ(list->transform().childCount(), 0);
    EXPECT_TRUE(shop->closeExitsShop);
    Click("ShopPanel/closeButton");
    EXPECT_FALSE(shop->gameObject().activeSelf());
}

TEST_F(AnimalSkins, ItemsShowLockPriceOrVideoByMapAndRemoteSetting) {
    const int summerMap = 13;  // the Monkey's Summer skin: 1000 coins from map 13 on
    Open(summerMap);
    // Ties the constant to the loaded table; if the row's map changes, the test stops here instead
    // of failing in the cases below.
    ASSERT_EQ(Row(TypeBird::Monkey, TypeOfSkin::Summer).levelUnlock, summerMap);
    struct Case {
        int reached;
        bool adsForSkins;
        std::string summer;
    };
    // The skin's own map still shows the lock; the map after it, the price or the video.
    for (const Case& c : {Case{summerMap, false, "locked"}, Case{summerMap + 1, false, "open buy"},
                          Case{summerMap + 1, true, "open ad"}}) {
        SCOPED_TRACE(c.summer);
        // The map and the remote switch are set before the table is loaded and the page is opened,
        // so both steps see this case's values.
        Settings::Current().SetInt("KEY_DATA_MAP", c.reached);
        ConfigParams::Get().adsGetSkin.SetValue(c.adsForSkins ? 1 : 0);
        DataManager::Instance()->LoadDataSkin();
        OpenPage(TypeBird::Monkey);
        SkinOnceInShop& summer = Item(TypeOfSkin::Summer);
        EXPECT_EQ(State(summer), c.summer);
        EXPECT_EQ(State(Item(TypeOfSkin::Normal)), "open inUse");
        if (c.summer == "locked") {
            EXPECT_EQ(summer.lockText->text(), "UNLOCK AT LEVEL 13");
        }
        if (c.summer == "open buy") {
            EXPECT_EQ(summer.priceText->text(), "1000");
        }
        // Name and preview are checked in every case: a locked skin shows them too.
        EXPECT_EQ(summer.nameText->text(), "Summer Monkey");
        EXPECT_EQ(summer.preview->initialSkinName(), "summer");
        // The open page hides the tab bar, so it has to be closed before the next round can click
        // tab 1.
        Click("ShopPanel/closeButton");
    }
}

TEST_F(AnimalSkins, SelectingAnOwnedSkinDeselectsThePreviousOneAndTheShowcaseFollows) {
    Open(1);
    game->AddOwnedSkin(TypeBird::Rabbit, TypeOfSkin::Summer);
    // Set outright, so the start does not depend on what granting a skin does to the one in use.
    game->SetCurrentSkin(TypeBird::Rabbit, TypeOfSkin::Normal);
    OpenPage(TypeBird::Rabbit);
    EXPECT_EQ(State(Item(TypeOfSkin::Normal)), "open inUse");
    EXPECT_EQ(State(Item(TypeOfSkin::Summer)), "open select");
    EXPECT_EQ(preview->collectedText->text(), "2 /3 Skin Collected");

    Click(Item(TypeOfSkin::Summer).selectButton->gameObject());
    // One click has to reach five places: the saved skin, both items, the static selection and the
    // showcase on the home panel.
    EXPECT_EQ(game->GetCurrentSkin(TypeBird::Rabbit), "summer");
    EXPECT_EQ(State(Item(TypeOfSkin::Summer)), "open inUse");
    EXPECT_EQ(State(Item(TypeOfSkin::Normal)), "open select");
    EXPECT_EQ(ListSkinBirdInShop::selectedItem.Get(), &Item(TypeOfSkin::Summer));
    EXPECT_EQ(ui->homePanel->showcaseSkin.id, Row(TypeBird::Rabbit, TypeOfSkin::Summer).id);
    // The preview's skeleton follows one frame after its texts.
    Frames(1);
    EXPECT_EQ(preview->previewGraphic->initialSkinName(), "rappid1_summer");
    EXPECT_FALSE(preview->pendingApply);
}

TEST_F(AnimalSkins, BuyingNeedsTheCoinsAndThenPutsTheSkinOn) {
    Open(40);
    const DataSkin& row = Row(TypeBird::Hog, TypeOfSkin::Summer);
    // One coin short is the closest failing amount, so a comparison that is off by one would show
    // here.
    game->SetCoin(row.coinToUnlock - 1);
    OpenPage(TypeBird::Hog);
    Click(Item(TypeOfSkin::Summer).buyButton->gameObject());
    EXPECT_EQ(notices, std::vector<std::string>{"Not enough coin !"});
    EXPECT_FALSE(game->IsSkinOwned(TypeBird::Hog, TypeOfSkin::Summer));
    EXPECT_EQ(game->GetCoin(), row.coinToUnlock - 1);

    // Five coins over the price: a remainder of exactly 5 proves that the price was taken once and
    // in full.
    game->SetCoin(row.coinToUnlock + 5);
    Click(Item(TypeOfSkin::Summer).buyButton->gameObject());
    EXPECT_EQ(game->GetCoin(), 5);
    EXPECT_TRUE(game->IsSkinOwned(TypeBird::Hog, TypeOfSkin::Summer));
    EXPECT_EQ(game->GetCurrentSkin(TypeBird::Hog), "summer");
    EXPECT_EQ(State(Item(TypeOfSkin::Summer)), "open inUse");
    EXPECT_EQ(State(Item(TypeOfSkin::Normal)), "open select");
    EXPECT_TRUE(ui->claimNewSkinPanel->gameObject().activeSelf());
    EXPECT_EQ(ui->claimNewSkinPanel->skin.id, row.id);
}

TEST_F(AnimalSkins, AVideoSkinIsOwnedOnlyAfterTheReward) {
    Open(40);
    ConfigParams::Get().adsGetSkin.SetValue(1);
    DataManager::Instance()->LoadDataSkin();
    OpenPage(TypeBird::Boom);
    // The same item is held through the whole flow, so its later state shows that it was updated
    // in place.
    SkinOnceInShop& summer = Item(TypeOfSkin::Summer);
    ASSERT_EQ(State(summer), "open ad");
    Click(summer.adButton->gameObject());  // no video ready
    EXPECT_EQ(notices, std::vector<std::string>{"Video Ads are unvailable at the moment"});
    EXPECT_FALSE(game->IsSkinOwned(TypeBird::Boom, TypeOfSkin::Summer));

    fakes.ads->rewardedAvailable = true;
    Click(summer.adButton->gameObject());
    EXPECT_FALSE(game->IsSkinOwned(TypeBird::Boom, TypeOfSkin::Summer));
    // The click only starts the video. Ownership comes with this event, handled in the frame that
    // follows.
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Frames(1);
    EXPECT_TRUE(game->IsSkinOwned(TypeBird::Boom, TypeOfSkin::Summer));
    EXPECT_EQ(game->GetCurrentSkin(TypeBird::Boom), "summer");
    EXPECT_EQ(State(summer), "open inUse");
    EXPECT_EQ(State(Item(TypeOfSkin::Normal)), "open select");
    EXPECT_TRUE(ui->claimNewSkinPanel->gameObject().activeSelf());
}

TEST_F(AnimalSkins, PreviewNamesTheAnimalByItsValueName) {
    // This animal's two names differ; with equal ones, a mix-up of the two sources would go
    // unnoticed.
    Open(1);
    OpenPage(TypeBird::Gorillaaa);
    EXPECT_EQ(preview->animalNameText->text(), "Gorillaaa");
    // The entry button shows the table's name instead.
    Click("ShopPanel/closeButton");
    EXPECT_EQ(Entry(TypeBird::Gorillaaa)->label->text(), "Gorilla");
}

// The after-win offer of the map's skin.
TEST_F(AnimalSkins, TheAfterWinOfferIgnoresCloseForItsFirstSecondsAndGivesTheSkinForAVideo) {
    Open(14);
    // The offer belongs to the map just won, 13, where the Summer skin unlocks, while progress
    // already stands at 14.
    game->currentMap = 13;
    ASSERT_TRUE(game->HasSkinRewardForCurrentMap());
    const DataSkin& summer = Row(TypeBird::Monkey, TypeOfSkin::Summer);
    ui->ShowGetNewSkin();
    GetNewSkinPanel& offer = *ui->getNewSkinPanel;
    Frames(1);
    EXPECT_EQ(offer.skin.id, summer.id);
    EXPECT_EQ(offer.preview->initialSkinName(), "summer");
    EXPECT_TRUE(ui->GetInvisiblePanel()->activeSelf());
    EXPECT_FALSE(offer.closeHint->activeSelf());
    // Clicked before the delay has run out, so the offer must stay. The hint and canClose turn on
    // only after kCloseDelay.
    Click(offer.closeButton->gameObject());
    EXPECT_TRUE(offer.gameObject().activeSelf());
    Seconds(GetNewSkinPanel::kCloseDelay);
    EXPECT_TRUE(offer.closeHint->activeSelf());
    EXPECT_TRUE(offer.canClose);

    std::vector<bool> badges;
    // Subscribed just before the claim, so the list holds only what the claim sends: a single
    // true.
    GameEvents::Get().shopSkinBadge.Subscribe([&](bool b) { badges.push_back(b); }).AddTo(offer.gameObject());
    fakes.ads->rewardedAvailable = true;
    Click(offer.adButton->gameObject());
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Frames(1);
    EXPECT_TRUE(game->IsSkinOwned(TypeBird::Monkey, TypeOfSkin::Summer));
    EXPECT_EQ(game->GetCurrentSkin(TypeBird::Monkey), "summer");
    EXPECT_EQ(badges, std::vector<bool>{true});
    EXPECT_FALSE(offer.gameObject().activeSelf());
    // The input blocker came up with the offer and has to go with it, or the home screen would
    // stay blocked.
    EXPECT_FALSE(ui->GetInvisiblePanel()->activeSelf());
    EXPECT_TRUE(ui->claimNewSkinPanel->gameObject().activeSelf());
}

}  // namespace
