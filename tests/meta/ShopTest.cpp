/*
 * Walks through the shop as a player does: entry from the home screen, switching tabs, sub-pages,
 * and buying powerups with coins. The shop's close button has two meanings, ruled by a flag on the
 * panel: with a sub-page open it returns to the skin tab, otherwise it leaves the shop. Every
 * reopening resets the shop to tab 0, and a page asked for beforehand follows shortly after.
 * Purchases take the coins at once and hand over the powerup when the reward text arrives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ServiceFakes.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "meta/ButtonTabInShop.h"
#include "meta/ShopPanel.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "powerups/PowerupManager.h"
#include "shell/UIManager.h"

namespace {

// The shop as the player reaches it: from the home screen's shop button.
class Shop : public MenuFixture {
protected:
    // Settings that the start or the first opening should see must be written before this call.
    // The shop is opened by a press, which also counts the visit.
    void Open() {
        fakes = InstallServiceFakes();
        StartGame();
        game = GameManager::Instance();
        Click("HomePanel/ButtonShopUI");
        shop = At("ShopPanel").GetComponent<ShopPanel>();
        ASSERT_NE(shop, nullptr);
    }
    bool Shown(const std::string& path) { return At(path).activeSelf(); }
    // Both looks are checked, so a tab that shows the two at once does not count as selected.
    bool TabSelected(int i) {
        return Shown("ShopPanel/tabBar/tabButton" + std::to_string(i) + "/selectedLook") &&
               !Shown("ShopPanel/tabBar/tabButton" + std::to_string(i) + "/normalLook");
    }
    float TabY(int i) { return RectTransform::Of(At("ShopPanel/tabBar/tabButton" + std::to_string(i)))->anchoredPosition().y; }
    // A stand-in sub-page under the shop, opened the way its entry button opens it.
    GameObject& OpenSubPage(Ref<GameObject>& slot) {
        GameObject& page = scene().CreateObject("subPage", &shop->transform());
        slot = &page;
        page.SetActive(true);
        At("ShopPanel/tabPage1").SetActive(false);
        At("ShopPanel/tabBar").SetActive(false);
        shop->closeExitsShop = false;
        return page;
    }

    ServiceFakes fakes{};
    GameManager* game = nullptr;
    ShopPanel* shop = nullptr;
};

TEST_F(Shop, TheShopButtonCountsTheVisitOpensOnTabZeroAndClearsTheSkinBadge) {
    // A saved total from earlier sessions: the press must add to it, from 4 to 5, and not start
    // again at 1.
    Settings::Current().SetInt("TOTAL_SHOP_CLICK", 4);
    Open();
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_EQ(Settings::Current().GetInt("TOTAL_SHOP_CLICK", 0), 5);
    EXPECT_TRUE(Shown("ShopPanel/tabPage0"));
    EXPECT_FALSE(Shown("ShopPanel/tabPage1"));
    EXPECT_TRUE(TabSelected(0));
    EXPECT_GE(fakes.ads->Count("HideBanner"), 1);

    // The press pushed "no new skin"; a later publication shows the badge again, and so does the gift.
    GameObject& badge = At("HomePanel/ButtonShopUI/badge");
    GameEvents::Get().shopSkinBadge.Push(false);
    EXPECT_FALSE(badge.activeSelf());
    GameEvents::Get().shopSkinBadge.Push(true);
    EXPECT_TRUE(badge.activeSelf());
    // The badge follows the latest push from either source and does not combine them: the skin
    // badge was just set to true, yet a false from the gift hides it.
    GameEvents::Get().shopGiftBadge.Push(false);
    EXPECT_FALSE(badge.activeSelf());
    GameEvents::Get().shopGiftBadge.Push(true);
    EXPECT_TRUE(badge.activeSelf());
}

TEST_F(Shop, TabsSwitchPagesLiftTheSelectedTabAndAnEmptyPageStillSelects) {
    Open();
    Seconds(0.5);
    // The resting height of tab 1 is read while tab 0 is selected and after the opening movement
    // has settled.
    const float restY = TabY(1);
    Click("ShopPanel/tabBar/tabButton1");
    Seconds(0.5);
    EXPECT_TRUE(TabSelected(1));
    EXPECT_FALSE(TabSelected(0));
    EXPECT_TRUE(Shown("ShopPanel/tabPage1"));
    EXPECT_FALSE(Shown("ShopPanel/tabPage0"));
    auto* tab = At("ShopPanel/tabBar/tabButton1").GetComponent<ButtonTabInShop>();
    // The selected tab rests above its old height by its own raise value, while tab 0 has gone
    // back down to its base height.
    EXPECT_FLOAT_EQ(TabY(1), restY + tab->raise);
    EXPECT_FLOAT_EQ(TabY(0), At("ShopPanel/tabBar/tabButton0").GetComponent<ButtonTabInShop>()->baseY);

    // Tab 0 without a page: its look changes and every other page goes.
    shop->tabPages[0].Reset();
    shop->SelectTab(0);
    EXPECT_TRUE(TabSelected(0));
    EXPECT_FALSE(Shown("ShopPanel/tabPage1"));
    EXPECT_TRUE(Shown("ShopPanel/tabBar"));
}

TEST_F(Shop, CloseFromASubPageReturnsToTheSkinTabThenLeaves) {
    Open();
    Click("ShopPanel/tabBar/tabButton1");
    // The page is opened from the skin tab, which is where the first close has to lead back to.
    GameObject& page = OpenSubPage(shop->animalSkinPage);
    Click("ShopPanel/closeButton");
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_FALSE(page.activeSelf());
    EXPECT_TRUE(Shown("ShopPanel/tabPage1"));
    EXPECT_TRUE(Shown("ShopPanel/tabBar"));
    EXPECT_TRUE(TabSelected(1));
    // With the flag restored, the next press on the same button leaves the shop.
    EXPECT_TRUE(shop->closeExitsShop);
    Click("ShopPanel/closeButton");
    EXPECT_FALSE(Shown("ShopPanel"));

    // Opened again, it is back on tab 0 with no sub-page.
    OpenSubPage(shop->cannonSkinPage);
    // The shop is left here without its close button, so the sub-page and the flag are still set
    // and the next opening has to clear them.
    ui->SetActiveShop(false);
    ui->SetActiveShop(true);
    EXPECT_TRUE(Shown("ShopPanel/tabPage0"));
    EXPECT_FALSE(shop->cannonSkinPage->activeSelf());
    EXPECT_TRUE(shop->closeExitsShop);
}

TEST_F(Shop, TheCannonSkinPageOpensAFrameLaterEvenWhenAskedBeforeTheShopOpens) {
    Open();
    GameObject& page = OpenSubPage(shop->cannonSkinPage);
    // Undoes the helper's opening, since the test needs the page in its slot but closed, with the
    // tab bar showing.
    page.SetActive(false);
    At("ShopPanel/tabBar").SetActive(true);
    ui->SetActiveShop(false);
    shop->OpenCannonSkinPage();  // as a launcher skin won outside the shop asks, before the shop shows
    ui->SetActiveShop(true);
    EXPECT_FALSE(page.activeSelf());  // the opening put tab 0 up first
    // The request made while the shop was closed must survive the reset to tab 0, and is carried
    // out once frames run.
    Frames(2);
    EXPECT_TRUE(page.activeSelf());
    EXPECT_FALSE(Shown("ShopPanel/tabBar"));
    EXPECT_FALSE(Shown("ShopPanel/tabPage0"));
    EXPECT_FALSE(Shown("ShopPanel/tabPage1"));
}

// The coin offers on tab 0, one card per powerup.
TEST_F(Shop, PowerupCardsSellOnlyUnlockedPowerupsForTheirPrice) {
    // Stored before the start, so the game begins with this balance.
    Settings::Current().SetInt("COIN_IN_GAME", 1000);
    Open();
    PowerupManager& powerups = *PowerupManager::Instance();
    ASSERT_FALSE(powerups.IsPowerupUnlocked(TypeOfPowerup::TNT));
    EXPECT_FALSE(Shown("ShopPanel/tabPage0/TNT/buyButton"));
    // A press on the lock explains itself with a notice and costs nothing.
    Click("ShopPanel/tabPage0/TNT/lockedDecor");
    EXPECT_EQ(notices, std::vector<std::string>{"Keep playing to unlock more Power Up !"});
    EXPECT_EQ(game->GetCoin(), 1000);

    Settings::Current().SetInt(PowerupManager::UnlockKey(TypeOfPowerup::TNT), 1);
    // The cards look at the unlock keys when the shop opens, so it is closed and opened again to
    // show the change.
    ui->SetActiveShop(false);
    ui->SetActiveShop(true);
    ASSERT_TRUE(Shown("ShopPanel/tabPage0/TNT/buyButton"));
    EXPECT_FALSE(Shown("ShopPanel/tabPage0/TNT/lockedDecor"));
    Click("ShopPanel/tabPage0/TNT/buyButton");
    // The price is 300, taken right at the press: 1000 becomes 700 before the powerup arrives.
    EXPECT_EQ(game->GetCoin(), 700);
    Seconds(3);  // the flying reward text grants it on arrival
    EXPECT_EQ(powerups.GetPowerupCount(TypeOfPowerup::TNT), 1);
    EXPECT_EQ(At("ShopPanel/tabPage0/TNT/count/countText").GetComponent<Text>()->text(), "1");

    game->SetCoin(100);
    // Removes the notice about the locked card, so the comparison sees just the new one.
    notices.clear();
    Click("ShopPanel/tabPage0/TNT/buyButton");
    EXPECT_EQ(notices, std::vector<std::string>{"Not enough coin !"});
    EXPECT_EQ(game->GetCoin(), 100);
    // Waits as long as a real purchase takes to arrive, so a powerup granted late despite the
    // refusal would be caught.
    Seconds(3);
    EXPECT_EQ(powerups.GetPowerupCount(TypeOfPowerup::TNT), 1);
}

}  // namespace
