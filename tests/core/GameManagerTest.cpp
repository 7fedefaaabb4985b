/*
 * Checks the game manager's saved state: map progress, stars, skins, coins, the free spin and
 * quest progress. The tests write settings keys directly or call the manager, then read back
 * through the other side, so the key names and stored formats are pinned down as well as the
 * results. Notices, shop events and coin labels are collected through subscriptions. Time comes
 * from a clock and a frame loop that the tests move forward themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelFixture.h"
#include "animals/TypeBird.h"
#include "core/FlowEvents.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Time.h"

namespace {
// Asks for the current store on each use instead of holding on to a reference.
Settings& Store() { return Settings::Current(); }

class GameManagerTest : public LevelFixture {
protected:
    // Initialized after the LevelFixture base has been constructed, so the base's setup comes
    // before this first use of the singleton.
    GameManager& game = *GameManager::Instance();
};

// The last check looks for a double quote in the JSON. Every JSON key is quoted, so finding none
// means that the getters returned defaults without storing them.
TEST_F(GameManagerTest, FreshInstallDefaults) {
    EXPECT_EQ(game.GetMapNormal(), 1);
    EXPECT_EQ(game.GetMapHard(), 1);
    EXPECT_EQ(game.GetCoin(), 0);
    EXPECT_EQ(game.GetCurrentMode(), Mode::Normal);
    EXPECT_EQ(game.GetCurrentCannonId(), 1);
    EXPECT_TRUE(game.IsFreeSpinReady());
    for (TypeBird animal : EnumTraits<TypeBird>::values) {
        SCOPED_TRACE(KEnum::Name(animal));
        EXPECT_TRUE(game.IsSkinOwned(animal, TypeOfSkin::Normal));
        EXPECT_FALSE(game.IsSkinOwned(animal, TypeOfSkin::Summer));
        EXPECT_EQ(game.GetCurrentSkin(animal), "normal");
    }
    // Reading wrote nothing.
    EXPECT_EQ(Store().ToJson().find('"'), std::string::npos) << Store().ToJson();
}

TEST_F(GameManagerTest, ActiveModeZeroForcesNormalKeys) {
    Store().SetInt("CURRENT_MODE", 1);
    EXPECT_EQ(game.GetCurrentMode(), Mode::Hard);
    // Zero here overrides the stored Hard mode, and the map and star keys below lose their hard
    // variants too.
    Store().SetInt("ACTIVE_MODE", 0);
    EXPECT_EQ(game.GetCurrentMode(), Mode::Normal);
    EXPECT_EQ(game.GetStarKeyPrefix(), "KEY_DATA_STAR_IN_MAP");
    game.SetMapUnlocked(7);
    EXPECT_EQ(Store().GetInt("KEY_DATA_MAP"), 7);
    EXPECT_FALSE(Store().HasKey("KEY_DATA_MAP_HARD"));
    // SaveBestStar takes only the stars. The map comes from this field, and its number is appended
    // to the key prefix.
    game.currentMap = 7;
    game.SaveBestStar(2);
    EXPECT_EQ(Store().GetInt("KEY_DATA_STAR_IN_MAP7"), 2);
    EXPECT_FALSE(Store().HasKey("KEY_DATA_STAR_IN_MAP_HARD7"));
}

struct PlayCase {
    Mode mode;
    int map;
    int normalProgress;
    int groupSize;  // "NUMBER_MAP_UNLOCK_MODE"
    bool allowed;
    const char* notice;  // "" when none
};

class CanPlayMap : public GameManagerTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(CanPlayMap, HardMapsOpenInGroupsBehindNormalProgress) {
    const PlayCase& c = GetParam();
    game.SetMapNormal(c.normalProgress);
    Store().SetInt("NUMBER_MAP_UNLOCK_MODE", c.groupSize);
    // The last argument only decides whether a refusal pushes a notice. The second call, with
    // false, must give the same answer in silence.
    EXPECT_EQ(game.CanPlayMap(c.map, c.mode, true), c.allowed);
    EXPECT_EQ(notices, std::string(c.notice).empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{c.notice});
    notices.clear();
    EXPECT_EQ(game.CanPlayMap(c.map, c.mode, false), c.allowed);
    EXPECT_TRUE(notices.empty());
}

// The required normal map is the end of the group after the one holding the hard map, capped at
// 215. With groups of 15, hard map 16 is in the second group, so normal map 45 must be passed and
// progress must be 46. Hard map 200 would need 225, which the cap turns into 215. At the cap,
// progress of 215 is enough, as the case for map 215 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanPlayMap,
    ::testing::Values(PlayCase{Mode::Hard, 1, 30, 15, false, "Require pass map 30 Normal"},
                      PlayCase{Mode::Hard, 1, 31, 15, true, ""},
                      PlayCase{Mode::Hard, 15, 31, 15, true, ""},
                      PlayCase{Mode::Hard, 16, 45, 15, false, "Require pass map 45 Normal"},
                      PlayCase{Mode::Hard, 16, 46, 15, true, ""},
                      PlayCase{Mode::Hard, 215, 215, 15, true, ""},
                      PlayCase{Mode::Hard, 200, 214, 15, false, "Require pass map 215 Normal"},
                      PlayCase{Mode::Hard, 200, 200, 15, false, "Require pass map 215 Normal"},
                      PlayCase{Mode::Hard, 3, 11, 5, true, ""},
                      PlayCase{Mode::Normal, 200, 1, 15, true, ""}));

struct StarCase {
    int stored;  // -1: none
    int won;
    int kept;
};

class SaveBestStar : public GameManagerTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(SaveBestStar, KeepsTheBetterOfStoredAndNew) {
    const StarCase& c = GetParam();
    game.currentMap = 12;
    // With -1 the key stays absent, which is a different start from a stored 0.
    if (c.stored >= 0) Store().SetInt("KEY_DATA_STAR_IN_MAP12", c.stored);
    EXPECT_EQ(game.SaveBestStar(c.won), c.kept);
    EXPECT_EQ(game.GetStar(12), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveBestStar,
                         ::testing::Values(StarCase{3, 2, 3}, StarCase{1, 2, 2}, StarCase{-1, 1, 1},
                                           StarCase{2, 2, 2}, StarCase{-1, 0, 0}));

TEST_F(GameManagerTest, HardStarsAndProgressUseTheirOwnKeys) {
    game.SetCurrentMode(Mode::Hard);
    game.currentMap = 4;
    game.SaveBestStar(3);
    // Moves the stored progress of the current mode one step, from 1 to 2. It does not jump to the
    // map after currentMap, which would be 5.
    game.UnlockNextMap();
    EXPECT_EQ(Store().GetInt("KEY_DATA_STAR_IN_MAP_HARD4"), 3);
    EXPECT_EQ(game.GetMapHard(), 2);
    EXPECT_EQ(game.GetMapNormal(), 1);
    game.SetCurrentMode(Mode::Normal);
    EXPECT_EQ(game.GetStar(4), 0);
}

TEST_F(GameManagerTest, OwnedSkinListHasEachSkinOnce) {
    game.AddOwnedSkin(TypeBird::Hog, TypeOfSkin::Summer);
    game.AddOwnedSkin(TypeBird::Hog, TypeOfSkin::Summer);
    game.AddOwnedSkin(TypeBird::Hog, TypeOfSkin::Normal);
    // The first purchase also put normal in the list. Neither the repeated summer nor the explicit
    // normal added an entry.
    EXPECT_EQ(Store().GetString("KEY_DATA_ID_SKIN_OWNED" + std::string("Hog")), ",normal,summer,");
    // Still summer, although normal was the last skin passed in.
    EXPECT_EQ(game.GetCurrentSkin(TypeBird::Hog), "summer");
    game.AddOwnedSkin(TypeBird::Hog, TypeOfSkin::Cowbow);
    EXPECT_EQ(Store().GetString("KEY_DATA_ID_SKIN_OWNED" + std::string("Hog")), ",normal,summer,cowbow,");
    EXPECT_TRUE(game.IsSkinOwned(TypeBird::Hog, TypeOfSkin::Cowbow));
    EXPECT_FALSE(game.IsSkinOwned(TypeBird::Monkey, TypeOfSkin::Summer));
    // The shipped skin table: three rows per animal that has skins.
    EXPECT_EQ(game.CountOwnedSkins(TypeBird::Hog), 3);
    // The normal skin counts as owned even though nothing was added for this animal.
    EXPECT_EQ(game.CountOwnedSkins(TypeBird::Monkey), 1);
}

TEST_F(GameManagerTest, SkinNamesAsTheSkeletonsSpellThem) {
    // The normal and cowbow names for Rabbit share a prefix, while Gorillaaa uses the bare skin
    // id.
    EXPECT_EQ(GameManager::SkinName(TypeBird::Rabbit, TypeOfSkin::Normal), "rappid1");
    EXPECT_EQ(GameManager::SkinName(TypeBird::Rabbit, TypeOfSkin::Cowbow), "rappid1_cowbow");
    EXPECT_EQ(GameManager::SkinName(TypeBird::Gorillaaa, TypeOfSkin::Summer), "summer");
    EXPECT_EQ(GameManager::GetSkeletonPath(TypeBird::Panda), "");
    // The cannon id is padded to two digits: 3 becomes 03 and 11 stays as it is.
    EXPECT_EQ(GameManager::CannonWheelSprite(3), "Skin/Cannon/skin03_wheel");
    EXPECT_EQ(GameManager::CannonWheelSprite(11), "Skin/Cannon/skin11_wheel");
}

struct SpendCase {
    int balance;
    int price;
    bool paid;
};

class SpendCoin : public GameManagerTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(SpendCoin, PaysOnlyWhatIsThere) {
    const SpendCase& c = GetParam();
    std::vector<CoinsShort> shorts;
    // Subscribed before the payment, because a push reaches only those already listening.
    Subscription shop =
        FlowEvents::Get().coinsShort.Subscribe([&](const CoinsShort& e) { shorts.push_back(e); });
    game.SetCoin(c.balance);
    int done = 0;
    game.SpendCoin([&done] { ++done; }, c.price);
    // A refused payment leaves the balance alone, skips the callback, and sends one shop event and
    // one notice. A price equal to the balance is paid: 500 for 500 leaves 0, while 501 is
    // refused.
    EXPECT_EQ(game.GetCoin(), c.paid ? c.balance - c.price : c.balance);
    EXPECT_EQ(done, c.paid ? 1 : 0);
    ASSERT_EQ(shorts.size(), c.paid ? 0u : 1u);
    if (!c.paid) {
        EXPECT_EQ(shorts[0].price, c.price);
        EXPECT_EQ(shorts[0].coins, c.balance);
    }
    EXPECT_EQ(notices, c.paid ? std::vector<std::string>{} : std::vector<std::string>{"Not enough coin !"});
}

INSTANTIATE_TEST_SUITE_P(Cases, SpendCoin,
                         ::testing::Values(SpendCase{500, 500, true}, SpendCase{500, 501, false},
                                           SpendCase{0, 0, true}, SpendCase{900, 100, true}));

TEST_F(GameManagerTest, FreeSpinFollowsTheClock) {
    game.StampFreeSpin();
    EXPECT_FALSE(game.IsFreeSpinReady());
    EXPECT_EQ(game.GetNextFreeSpinTime(), Clock::Now().AddHours(24));
    // Stops one second before the stamp. The extra second below lands exactly on it, which already
    // counts as ready.
    Clock::Advance(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(game.IsFreeSpinReady());
    Clock::AdvanceSeconds(1);
    EXPECT_TRUE(game.IsFreeSpinReady());
    EXPECT_EQ(game.nextFreeSpinTime, Clock::Now());
    game.ConsumeFreeSpin();
    EXPECT_FALSE(game.IsFreeSpinReady());
    game.ConsumeFreeSpin();  // not ready: the stamp stays
    // Overwrites the 24-hour stamp from the consumed spin; otherwise two hours would not be
    // enough.
    game.SetTimeFreeSpin(2);
    Clock::Advance(TimeSpan::FromHours(2));
    EXPECT_TRUE(game.IsFreeSpinReady());
}

TEST_F(GameManagerTest, UnreadableFreeSpinStampCountsAsReady) {
    Store().SetString("KEY_FREE_SPIN_DAILY_GRUMVEL", "yesterday");
    EXPECT_TRUE(game.IsFreeSpinReady());
    // Replaces the unreadable text with a real stamp, so the spin is no longer ready.
    game.ConsumeFreeSpin();
    EXPECT_FALSE(game.IsFreeSpinReady());
}

TEST_F(GameManagerTest, AnimatedCoinAddRunsOnUnscaledTime) {
    game.SetCoin(50);
    std::vector<int> shown;
    Subscription labels =
        FlowEvents::Get().coinsChanged.Subscribe([&](const CoinsChanged& e) { shown.push_back(e.amount); });

    // With game time stopped, the label can only move if the animation uses unscaled time.
    Time::SetTimeScale(0);
    int done = 0;
    game.AddMoneyAnimated(100, EarnSourceFrom::QuestReward, [&done] { ++done; });
    EXPECT_EQ(game.GetCoin(), 150);  // stored at once
    Frames(31);
    ASSERT_FALSE(shown.empty());
    // After 31 frames, about half a second, the label is near the middle of 50 to 150, hence the
    // band around 100.
    EXPECT_GT(shown.back(), 80);
    EXPECT_LT(shown.back(), 120);
    EXPECT_EQ(done, 0);
    Frames(40);
    EXPECT_EQ(shown.back(), 150);
    EXPECT_EQ(done, 1);
    // The label may repeat a value but must not step backwards while counting up.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));

    // A payment shows the new balance at once.
    game.SpendCoin(nullptr, 30);
    // 150 - 30, with no frame run since the payment, so there was no count down. The payment also
    // went through without a callback.
    EXPECT_EQ(shown.back(), 120);
}

TEST_F(GameManagerTest, SpendingAdvancesTheGoldQuest) {
    DataManager& data = *DataManager::Instance();
    // Every candidate has the same type and the same minimum and maximum, so whichever quests are
    // picked for the day, the result is the same.
    data.dataQuests.assign(6, DataQuest{});
    for (int k = 0; k < 6; ++k) {
        data.dataQuests[k].typeOfQuest = TypeOfQuest::SpendXGold;
        data.dataQuests[k].minValue = data.dataQuests[k].maxValue = 1000;
    }
    QuestOneDay set = data.GetQuestOneDay();
    set.listQuest[3]->isAds = false;  // slots 0 and 1 wait for an ad; slot 3 is the first that counts
    // Slot 0 is the one read at the end, so it gets the quest that needs no ad.
    set.listQuest[0] = set.listQuest[3];
    data.SaveQuestOneDay(set);
    game.SetCoin(500);
    game.SpendCoin(nullptr, 300);
    // Read back from the data manager, since the local set does not show what was saved after the
    // payment.
    EXPECT_EQ(data.GetQuestOneDay().listQuest[0]->currentValueQuest, 300);
}

}  // namespace
