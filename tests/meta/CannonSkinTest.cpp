/*
 * Drives the shop's launcher-skin page and checks which action each skin offers and what buying,
 * watching videos and selecting change. Most tests call Open, set coins, progress or counters,
 * then call OpenPage, which fills the list and preview pointers that the later steps use. Items
 * are built when the page opens and removed when it closes, so state changed directly in the
 * settings shows up after closing and opening again. Item references taken before that must not be
 * used afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ShopFixture.h"
#include "ServiceFakes.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "data/DataRecords.h"
#include "meta/ButtonCannonSkinInShop.h"
#include "meta/ClaimNewCannonSkin.h"
#include "meta/ListSkinCannonInShop.h"
#include "meta/ShopPanel.h"
#include "meta/SkinCannonOnceInShop.h"
#include "meta/SkinParentCannonSkin.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Settings.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Text.h"
#include "shell/UIManager.h"

namespace {

using A = SkinCannonOnceInShop::Action;
using U = TypeOfUnlockCannonSkin;

// The shop opened from home on its launcher-skin page.
class CannonSkins : public ShopFixture {
protected:
    void Open(int reached) {
        // A fatal failure inside OpenShop leaves only OpenShop, so it is checked here to keep Open
        // from going on with a missing shop.
        ASSERT_NO_FATAL_FAILURE(OpenShop(reached));
        data = DataManager::Instance();
        ASSERT_TRUE(shop->cannonSkinPage);
    }
    // Goes through the tab, because the page's entry button is reached from there. The tab bar is
    // hidden while the page is open, so a test that opens it twice clicks closeButton in between.
    void OpenPage() {
        Click("ShopPanel/tabBar/tabButton1");
        auto* entry = shop->gameObject().GetComponentInChildren<ButtonCannonSkinInShop>();
        ASSERT_NE(entry, nullptr);
        Click(entry->gameObject());
        ASSERT_TRUE(shop->cannonSkinPage->activeSelf());
        list = shop->cannonSkinPage->GetComponentInChildren<ListSkinCannonInShop>();
        preview = shop->cannonSkinPage->GetComponentInChildren<SkinParentCannonSkin>();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(preview, nullptr);
    }
    // Searches the list afresh on each call, so it finds the current item even after a rebuild. It
    // needs a page with items: for an unknown id it records a failure and returns the first one,
    // as a reference has to refer to something.
    SkinCannonOnceInShop& Item(int id) {
        auto items = list->gameObject().GetComponentsInChildren<SkinCannonOnceInShop>();
        for (SkinCannonOnceInShop* item : items)
            if (item->idSkin == id) return *item;
        ADD_FAILURE() << "no item for launcher skin " << id;
        return *items.front();
    }
    // The first launcher skin of that kind.
    const DataSkinCannon& RowOf(U kind) const {
        // Goes by table order, not shop order.
        for (const DataSkinCannon& row : data->dataSkinCannons)
            if (row.typeOfUnlock == kind) return row;
        // gtest reports the exception as a failure of the running test, so a kind missing from the
        // table cannot pass unnoticed.
        throw std::runtime_error("no such launcher skin");
    }

    // None of these three is owned here. data is null until Open, list and preview until OpenPage.
    DataManager* data = nullptr;
    ListSkinCannonInShop* list = nullptr;
    SkinParentCannonSkin* preview = nullptr;
};

TEST_F(CannonSkins, PageListsEverySkinInShopOrderWithOneActionEach) {
    Open(1);
    Click("ShopPanel/tabBar/tabButton1");
    auto* entry = shop->gameObject().GetComponentInChildren<ButtonCannonSkinInShop>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->collectedText->text(), "1 /11 Skin Collected");  // the default launcher
    OpenPage();
    // While the page is open the close button leads back to the tabs; after that it leaves the
    // shop again.
    EXPECT_FALSE(shop->closeExitsShop);
    EXPECT_FALSE(shop->tabBar->activeSelf());
    std::vector<int> ids;
    // Reads the children in their order under the list, which is the order being checked.
    for (int i = 0; i < list->transform().childCount(); ++i)
        ids.push_back(list->transform().GetChild(i)->gameObject().GetComponent<SkinCannonOnceInShop>()->idSkin);
    std::vector<int> expected;
    for (const DataSkinCannon& row : data->GetDataSkinCannonsInShopOrder()) expected.push_back(row.idSkin);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(Item(1).ShownAction(), A::kInUse);
    EXPECT_EQ(Item(RowOf(U::UnlockInSpin).idSkin).ShownAction(), A::kGoToSpin);
    const DataSkinCannon& coin = RowOf(U::UnlockByCoin);
    EXPECT_EQ(Item(coin.idSkin).ShownAction(), A::kBuy);
    EXPECT_EQ(Item(coin.idSkin).priceText->text(), std::to_string(coin.valueToUnlock));
    EXPECT_EQ(Item(coin.idSkin).launcherImage->sprite(), "Skin/Cannon/skin04");
    EXPECT_EQ(Item(coin.idSkin).wheelImage->sprite(), "Skin/Cannon/skin04_wheel");
    // Ids start at 1 and rows at 0, so skin 1, the one in use, is row 0.
    EXPECT_EQ(preview->nameText->text(), data->dataSkinCannons[0].nameSkin);

    Click("ShopPanel/closeButton");
    EXPECT_EQ(list->transform().childCount(), 0);
    EXPECT_TRUE(shop->closeExitsShop);
    EXPECT_TRUE(shop->tabPages[1]->activeSelf());
}

TEST_F(CannonSkins, ALevelSkinGoesToPlayUntilItsMapIsPassedThenNeedsAVideo) {
    Open(1);
    const DataSkinCannon& level = RowOf(U::UnlockByLevel);
    const int id = level.idSkin;
    // Equal is not enough, because the map itself has to be passed: a skin for level 10 still
    // leads to the levels at 10 and can be claimed at 11.
    Settings::Current().SetInt("KEY_DATA_MAP", level.valueToUnlock);
    OpenPage();
    EXPECT_EQ(Item(id).ShownAction(), A::kGoToLevels);
    EXPECT_EQ(Item(id).levelText->text(), "UNLOCK AT LEVEL " + std::to_string(level.valueToUnlock));

    // An open item does not follow a change made directly in the settings, so the page is closed
    // and built again.
    Click("ShopPanel/closeButton");
    Settings::Current().SetInt("KEY_DATA_MAP", level.valueToUnlock + 1);
    OpenPage();
    SkinCannonOnceInShop& item = Item(id);
    ASSERT_EQ(item.ShownAction(), A::kClaimByVideo);
    item.ClaimByVideo();  // no video ready
    EXPECT_EQ(notices, std::vector<std::string>{"Video Ads are unvailable at the moment"});
    EXPECT_FALSE(game->IsCannonSkinOwned(id));
    fakes.ads->rewardedAvailable = true;
    item.ClaimByVideo();
    // Ownership comes with the reward event, not with the call that starts the video. The frame
    // after it lets the event arrive.
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Frames(1);
    EXPECT_TRUE(game->IsCannonSkinOwned(id));
    EXPECT_EQ(item.ShownAction(), A::kSelect);
}

TEST_F(CannonSkins, VideoSkinCountsSharedVideosAndIsOwnedAtTheLastOne) {
    Open(1);
    const DataSkinCannon& ads = RowOf(U::UnlockByWatchAds);
    // The texts "2/3" and "Watch 3 ads to unlock" below depend on this table value.
    ASSERT_EQ(ads.valueToUnlock, 3);
    // Set before the page opens, since the item reads the counter when it is built.
    game->SetCurrentAdsCannonSkin(2);
    OpenPage();
    SkinCannonOnceInShop& item = Item(ads.idSkin);
    EXPECT_EQ(item.ShownAction(), A::kWatchVideo);
    EXPECT_EQ(item.adsProgressText->text(), "2/3");
    EXPECT_NEAR(item.adsProgressFill->fillAmount(), 2.f / 3, 1e-4);
    EXPECT_EQ(item.adsText->text(), "Watch 3 ads to unlock");

    fakes.ads->rewardedAvailable = true;
    item.WatchVideo();
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Frames(1);
    // One more video takes the counter from 2 to 3, which meets the skin's value and makes it
    // owned without a separate claim.
    EXPECT_EQ(game->GetCurrentAdsCannonSkin(), 3);
    EXPECT_TRUE(game->IsCannonSkinOwned(ads.idSkin));
    EXPECT_EQ(item.ShownAction(), A::kSelect);
    // The counter is shared: the 5-video skin counts the same videos once the page is built again.
    const DataSkinCannon& galaxy = data->dataSkinCannons[7];
    ASSERT_EQ(galaxy.typeOfUnlock, U::UnlockByWatchAds);
    Click("ShopPanel/closeButton");
    OpenPage();
    // Reaching 3 did not reset the counter, so the videos spent on the first skin also count
    // towards the five.
    EXPECT_EQ(Item(galaxy.idSkin).adsProgressText->text(), "3/5");
    EXPECT_EQ(Item(galaxy.idSkin).ShownAction(), A::kWatchVideo);
}

TEST_F(CannonSkins, SelectingRebuildsTheListAndThePreviewFollows) {
    Open(1);
    const int id = RowOf(U::UnlockByCoin).idSkin;
    // Owned directly, without a purchase, so the item offers selection as soon as the page opens.
    game->OwnCannonSkin(id);
    OpenPage();
    ASSERT_EQ(Item(id).ShownAction(), A::kSelect);
    list->ScrollTo(id);  // far down the list: bring it into view first
    Frames(1);
    Click(Item(id).actionButtons[A::kSelect]->gameObject());
    EXPECT_EQ(game->GetCurrentCannonId(), id);
    // Selecting has replaced the items, so each one is looked up again here.
    EXPECT_EQ(Item(id).ShownAction(), A::kInUse);
    EXPECT_EQ(Item(1).ShownAction(), A::kSelect);
    // An unchanged count shows that the old items were removed and not left beside the new ones.
    EXPECT_EQ(list->transform().childCount(), static_cast<int>(data->dataSkinCannons.size()));
    EXPECT_EQ(preview->nameText->text(), data->dataSkinCannons[id - 1].nameSkin);
    EXPECT_EQ(preview->launcherGraphic->initialSkinName(), std::to_string(id));

    // The preview button shows a skin without taking it into use.
    const int other = RowOf(U::UnlockInSpin).idSkin;
    // Invoke() calls the handler directly, so the item need not be scrolled into view as it must
    // be for Click.
    Item(other).previewButton->onClick.Invoke();
    EXPECT_EQ(preview->wheelImage->sprite(), GameManager::CannonWheelSprite(other));
    EXPECT_EQ(game->GetCurrentCannonId(), id);
}

TEST_F(CannonSkins, BuyingNeedsTheCoinsAndAnnouncesTheSkin) {
    // On a settings file, to see what is written at once.
    const std::string dir = MakeTempDir();
    // Swapped in before Open, so the game and the shop use the file from the start.
    Settings::SetCurrent(Settings::Open(dir));
    Open(1);
    const DataSkinCannon& coin = RowOf(U::UnlockByCoin);
    // One coin short, to test the limit from below; the second purchase has exactly the price and
    // leaves 0.
    game->SetCoin(coin.valueToUnlock - 1);
    OpenPage();
    Item(coin.idSkin).Buy();
    EXPECT_EQ(notices, std::vector<std::string>{"Not enough coin !"});
    EXPECT_FALSE(game->IsCannonSkinOwned(coin.idSkin));
    game->SetCoin(coin.valueToUnlock);
    Item(coin.idSkin).Buy();
    EXPECT_EQ(game->GetCoin(), 0);
    EXPECT_TRUE(game->IsCannonSkinOwned(coin.idSkin));
    // What was paid for is on disk with the coins that paid for it.
    const Settings onDisk = Settings::Open(dir);
    // A second Settings object reads the file itself, not the values held in memory. The default
    // of -1 tells a missing key from a stored 0.
    EXPECT_EQ(onDisk.GetInt("COIN_IN_GAME", -1), 0);
    EXPECT_TRUE(onDisk.HasKey("CANNON_KEY" + std::to_string(coin.idSkin)));
    EXPECT_EQ(Item(coin.idSkin).ShownAction(), A::kSelect);
    EXPECT_TRUE(ui->claimNewCannonSkin->gameObject().activeSelf());
    EXPECT_EQ(ui->claimNewCannonSkin->idSkin, coin.idSkin);
}

TEST_F(CannonSkins, ScrollToPlacesTheSkinsShopPositionClamped) {
    Open(1);
    OpenPage();
    const auto ordered = data->GetDataSkinCannonsInShopOrder();
    // Position 10 is used below, so at least eleven skins are needed.
    ASSERT_GE(ordered.size(), 11u);
    auto* rect = list->gameObject().GetComponent<RectTransform>();
    // Each position moves the list by -450, and the offset stops at -3500: position 2 gives -900,
    // while position 10 would give -4500 and is held at the limit.
    for (auto [position, x] : {std::pair{10, -3500.f}, std::pair{2, -900.f}, std::pair{0, 0.f}}) {
        list->ScrollTo(ordered[position].idSkin);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, x) << "shop position " << position;
    }
}

TEST_F(CannonSkins, TheAnnouncementOfALevelSkinLeadsToItInTheShop) {
    // 30 puts progress past the level skin's map, which the claim action at the end depends on.
    Open(30);
    const DataSkinCannon& level = RowOf(U::UnlockByLevel);
    // The shop starts closed, so the announcement's button has to open both the shop and the page.
    ui->SetActiveShop(false);
    ui->ShowClaimNewCannonSkin(level.idSkin);
    ClaimNewCannonSkin& claim = *ui->claimNewCannonSkin;
    ASSERT_TRUE(claim.goToShopButton->gameObject().activeSelf());
    Click(claim.goToShopButton->gameObject());
    EXPECT_FALSE(claim.gameObject().activeSelf());
    Frames(2);
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_TRUE(shop->cannonSkinPage->activeSelf());
    EXPECT_FALSE(shop->tabBar->activeSelf());
    // OpenPage was not used here, so list is fetched by hand before Item can search it.
    list = shop->cannonSkinPage->GetComponentInChildren<ListSkinCannonInShop>();
    ASSERT_NE(list, nullptr);
    // The same rule as in ScrollTo: shop position 5 would give -2250, and position 8, at -3600, is
    // held at -3500.
    const float expected = std::max(-3500.f, data->GetCannonSkinShopIndex(level.idSkin) * -450.f);
    EXPECT_FLOAT_EQ(list->gameObject().GetComponent<RectTransform>()->anchoredPosition().x, expected);
    EXPECT_EQ(Item(level.idSkin).ShownAction(), A::kClaimByVideo);
}

}  // namespace
