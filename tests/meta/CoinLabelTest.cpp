#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "core/GameManager.h"
#include "meta/ButtonCoin.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "shell/UIManager.h"

namespace {
// The coin labels follow the balance the level flow shows (FlowEvents::coinsChanged) while enabled, and
// a payment refused for want of coins opens the shop.
class CoinLabel : public GameFixture {
protected:
    GameManager& game = *GameManager::Instance();
};

TEST_F(CoinLabel, CountsUpOnUnscaledTimeAndIsToldOnlyWhileEnabled) {
    game.SetCoin(50);
    GameObject& label = scene().CreateObject("coin", nullptr, false);
    Text& text = label.AddComponent<Text>();
    label.AddComponent<ButtonCoin>().coinText = &text;
    label.SetActive(true);
    EXPECT_EQ(text.text(), "50");

    Time::SetTimeScale(0);
    int done = 0;
    game.AddMoneyAnimated(100, EarnSourceFrom::QuestReward, [&done] { ++done; });
    EXPECT_EQ(game.GetCoin(), 150);  // stored at once
    Frames(31);
    const int halfway = std::stoi(text.text());
    EXPECT_GT(halfway, 80);
    EXPECT_LT(halfway, 120);
    EXPECT_EQ(done, 0);
    Frames(40);
    EXPECT_EQ(text.text(), "150");
    EXPECT_EQ(done, 1);

    // A disabled label is no longer told.
    label.SetActive(false);
    game.SpendCoin(nullptr, 30);
    EXPECT_EQ(text.text(), "150");
    label.SetActive(true);
    EXPECT_EQ(text.text(), "120");
}

TEST_F(CoinLabel, ShortOfCoinsOpensTheShop) {
    GameObject& shop = scene().CreateObject("ShopPanel", nullptr, false);
    UIManager::Instance()->shopPanel = &shop;
    game.SetCoin(100);
    game.SpendCoin(nullptr, 150);
    EXPECT_TRUE(shop.activeSelf());
    EXPECT_EQ(notices, std::vector<std::string>{"Not enough coin !"});
}

}  // namespace
