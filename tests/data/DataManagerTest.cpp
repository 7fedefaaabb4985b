/*
 * Checks the data tables and the daily quests, from raw CSV text to the stored state. The table
 * tests read shipped tables, or small ones written to a temporary folder, and compare the parsed
 * rows and the error log. The quest tests share one flow: DataManager draws six quests from
 * dataQuests and keeps them as JSON in Settings under kQuestSetKey, and changes are checked by
 * asking for the set again. Rows are replaced before a draw, since a stored set is kept for a day
 * and later edits to dataQuests do not reach it.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "core/PlayerProgress.h"
#include "data/CsvTable.h"
#include "data/DataManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {
// The tables need no more than the engine: data is below the level flow and the screens.
using Tables = EngineFixture;

TEST_F(Tables, ShippedTablesReadWithoutErrors) {
    // Getting the instance is what reads the tables, so the log is looked at only afterwards.
    DataManager& data = *DataManager::Instance();
    EXPECT_TRUE(Lines(Log::Level::Error).empty());
    EXPECT_EQ(data.dataSkinCannons.size(), 11u);
    EXPECT_EQ(data.GetDataSkinCannonsInShopOrder().size(), 11u);
    // A day's set holds six quests, so seven rows fill it and still leave the draw a choice.
    EXPECT_GE(data.dataQuests.size(), 7u);
    EXPECT_FALSE(data.dataSpins.empty());
    EXPECT_FALSE(data.dataGiftDailies.empty());
    EXPECT_EQ(data.dataUnlockPowerups.size(), 5u);
    EXPECT_EQ(data.dataUnlockPowerups[1].practiceMapId, -2);
    // A skin's id equals its row index. A row inserted in the middle without renumbering the rest
    // fails here.
    for (size_t k = 0; k < data.dataSkins.size(); ++k) EXPECT_EQ(data.dataSkins[k].id, static_cast<int>(k));
    // Launcher skin 1 is owned and in use from the start.
    EXPECT_TRUE(PlayerProgress().IsCannonSkinOwned(1));
    EXPECT_EQ(data.CountOwnedCannonSkins(), 1);
}

// Tables written for one test into a throw-away assets folder.
class CustomTables : public EngineFixture {
protected:
    // Takes the bare table name: "DataSkin" becomes CSV/DataSkin.csv. Call it before the test's
    // first DataManager::Instance(), which reads the files.
    void Write(const std::string& table, const std::string& text) { assets.Write("CSV/" + table + ".csv", text); }
    TempAssets assets;
};

TEST_F(CustomTables, CellsAreTrimmedAndUnknownColumnsIgnored) {
    Write("DataSkin",
          "id , typeOfCharacter,typeOfSkin,colour,nameSkin,coinToUnlock,levelUnlock\n"
          "0, Gorrila ,Summer,red,  Summer Gorilla ,  1500 ,+20,extra\n"
          "1,BigBoi,Cowboy\n"
          "2,Slothhh, Summer,,x,-3,0\n");
    DataManager& data = *DataManager::Instance();
    ASSERT_EQ(data.dataSkins.size(), 3u);
    const DataSkin& first = data.dataSkins[0];
    // The cell is " Gorrila " with a space on either side and still matches, while one leading
    // space makes row 2's " Summer" fail. The two enum columns are not matched alike.
    EXPECT_EQ(first.typeOfCharacter, TypeBird::Gorillaaa);
    EXPECT_EQ(first.typeOfSkin, TypeOfSkin::Summer);
    EXPECT_EQ(first.nameSkin, "Summer Gorilla");
    EXPECT_EQ(first.coinToUnlock, 1500);
    // The cell is "+20": a leading plus is part of a valid number.
    EXPECT_EQ(first.levelUnlock, 20);
    EXPECT_EQ(data.dataSkins[1].typeOfCharacter, TypeBird::Bigboi);
    // The table writes Cowboy where the enumerator is Cowbow, so an enumerator's name cannot
    // simply be used as cell text.
    EXPECT_EQ(data.dataSkins[1].typeOfSkin, TypeOfSkin::Cowbow);
    EXPECT_EQ(data.dataSkins[1].coinToUnlock, 0);  // missing cells keep the default
    // Spellings the table does not accept, or enum cells with spaces, read as the first value.
    EXPECT_EQ(data.dataSkins[2].typeOfCharacter, TypeBird::Monkey);
    EXPECT_EQ(data.dataSkins[2].typeOfSkin, TypeOfSkin::Normal);
    // A negative price is kept as it stands, neither refused nor raised to 0.
    EXPECT_EQ(data.dataSkins[2].coinToUnlock, -3);
}

TEST_F(CustomTables, CrLfLinesKeepNumbersButLoseTheLastEnum) {
    // The carriage return stays on the last cell of a line, so the first data row ends in
    // "Mystic\r". The number columns come earlier in the line and are not touched. The header's
    // last name still matches, or the TNT row could not be read.
    Write("DataSpin", "NumberGift,TypeOfGift\r\n7,Mystic\r\n3,TNT\r\n");
    Write("DataSkinCannon", "idSkin,nameSkin,valueToUnlock,typeOfUnlock\r\n1,Classic,0,default\r\n"
                            "2,Ocean,10,unlockByLevel\r\n");
    DataManager& data = *DataManager::Instance();
    ASSERT_EQ(data.dataSpins.size(), 2u);
    EXPECT_EQ(data.dataSpins[0].numberGift, 7);
    EXPECT_EQ(data.dataSpins[0].typeOfGift, TypeOfGiftSpin::Coin);  // "Mystic\r" matches nothing
    EXPECT_EQ(data.dataSpins[1].typeOfGift, TypeOfGiftSpin::TNT);   // the last line lost its end when trimmed
    ASSERT_EQ(data.dataSkinCannons.size(), 2u);
    EXPECT_EQ(data.dataSkinCannons[0].nameSkin, "Classic");
    EXPECT_EQ(data.dataSkinCannons[1].valueToUnlock, 10);
    EXPECT_EQ(data.dataSkinCannons[0].typeOfUnlock, TypeOfUnlockCannonSkin::Default);
}

TEST_F(CustomTables, NonIntegerCellIsADataErrorNamingFileLineAndColumn) {
    Write("DataUnlockPowerup", "TypeOfPowerup,LevelUnlock\nPotion,6\nTNT,1 2\n");
    DataManager& data = *DataManager::Instance();
    // One bad cell empties the whole table: the valid Potion row before it is dropped too.
    EXPECT_TRUE(data.dataUnlockPowerups.empty());
    const auto errors = Lines(Log::Level::Error);
    const auto found = std::find_if(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("CSV/DataUnlockPowerup: line 3, column 2 (LevelUnlock): \"1 2\" is not a whole number") !=
               std::string::npos;
    });
    EXPECT_NE(found, errors.end()) << ::testing::PrintToString(errors);
}

TEST(CsvInt, OnlyWholeDecimalNumbers) {
    struct Case {
        const char* cell;
        bool ok;
        int value;
    };
    // Outer spaces and one sign are accepted. "+-1" has two signs, "+" has no digit, and
    // 99999999999 is beyond the range of a 32-bit int, so all three are refused.
    for (const Case& c : {Case{" 12 ", true, 12}, Case{"-7", true, -7}, Case{"+5", true, 5}, Case{"", false, 0},
                          Case{"1.5", false, 0}, Case{"x", false, 0}, Case{"+-1", false, 0},
                          Case{"99999999999", false, 0}, Case{"+", false, 0}}) {
        int value = 0;
        EXPECT_EQ(CsvTable::ParseInt(c.cell, value), c.ok) << c.cell;
        // The value is compared only on success, so these cases set no rule for what a failed
        // parse leaves in it.
        if (c.ok) EXPECT_EQ(value, c.value) << c.cell;
    }
}

// Quest sets drawn from the shipped quest table unless a test gives its own rows.
class Quests : public EngineFixture {
protected:
    // Bound while the fixture is being built, after its EngineFixture base. Tests therefore change
    // the rows in data.dataQuests in memory instead of writing a CSV file.
    DataManager& data = *DataManager::Instance();
    Settings& store = Settings::Current();

    // A drawn quest is r steps up from the row's minimum, in target and reward alike: target min +
    // r * jump, reward minReward + r * jumpReward. With min 3, max 9 and jump 3, r runs from 0 to
    // 2, giving targets 3, 6, 9 and rewards 100, 150, 200.
    static DataQuest Row(TypeOfQuest type, int min, int max, int jump, int minReward = 100, int jumpReward = 50) {
        DataQuest q;
        q.typeOfQuest = type;
        q.minValue = min;
        q.maxValue = max;
        q.jumpValue = jump;
        q.minReward = minReward;
        q.maxReward = 999;
        q.jumpReward = jumpReward;
        return q;
    }
};

TEST_F(Quests, ADrawnSetHasTheLoginQuestDoneAndTwoAdQuests) {
    const QuestOneDay set = data.GetQuestOneDay();
    // Must stop the test on failure: the loop dereferences six entries, and a failed draw returns
    // an empty list.
    ASSERT_TRUE(set.Complete());
    for (int k = 0; k < 6; ++k) {
        const DataQuest& q = *set.listQuest[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(q.idQuest, k);
        EXPECT_EQ(q.isAds, k < 2);
        // isDoneQuest means claimed, not reached. The login quest stands at 1 of 1 from the start
        // and is still not done.
        EXPECT_FALSE(q.isDoneQuest);
        if (k == 2) {
            EXPECT_EQ(q.typeOfQuest, TypeOfQuest::DailyLogin);
            EXPECT_EQ(q.valueQuest, 1);
            EXPECT_EQ(q.valueReward, 100);
            EXPECT_EQ(q.typeofRewardQuest, TypeOfRewardBase::Coin);
            EXPECT_EQ(q.currentValueQuest, 1);
        } else {
            EXPECT_NE(q.typeOfQuest, TypeOfQuest::DailyLogin);
            EXPECT_EQ(q.currentValueQuest, 0);
        }
    }
    EXPECT_EQ(data.GetFirstClaimableQuestIndex(), 2);
    // Kept for a day from the draw, then drawn again.
    const std::string stored = store.GetString(DataManager::kQuestSetKey);
    Clock::Advance(TimeSpan::FromHours(23.9));
    // Called for its effect: it would draw and store a new set if one were due. The unchanged
    // stored text shows that none was.
    data.GetQuestOneDay();
    EXPECT_EQ(store.GetString(DataManager::kQuestSetKey), stored);
    // The two steps add up to 24 hours, so the refresh is due when the day is full, not some time
    // later.
    Clock::Advance(TimeSpan::FromHours(0.1));
    EXPECT_TRUE(data.IsQuestRefreshDue());
}

TEST_F(Quests, TargetsComeFromTheRowRanges) {
    // The second row spans 5 to 50 with jump 0. It has to stay at its minimum, and the zero step
    // must not be divided by.
    data.dataQuests = {Row(TypeOfQuest::KillXMonter, 10, 10, 0, 70),  Row(TypeOfQuest::EarnXStar, 5, 50, 0, 80),
                       Row(TypeOfQuest::PlayXTime, 3, 9, 3),           Row(TypeOfQuest::SpendXGold, 100, 300, 100),
                       Row(TypeOfQuest::UseTNTXTime, 1, 4, 1),         Row(TypeOfQuest::RescueXFriend, 2, 8, 2),
                       Row(TypeOfQuest::DailyLogin, 1, 1, 0)};
    for (int day = 0; day < 20; ++day) {
        // Forces a new draw without moving the clock. The draw is random, so it is repeated to let
        // different rows and steps turn up.
        data.GenerateDailyQuests();
        const QuestOneDay set = data.GetQuestOneDay();
        ASSERT_TRUE(set.Complete());
        for (const auto& q : set.listQuest) {
            switch (q->typeOfQuest) {
                case TypeOfQuest::KillXMonter:  // jump 0: always the minimum
                    EXPECT_EQ(q->valueQuest, 10);
                    EXPECT_EQ(q->valueReward, 70);
                    break;
                case TypeOfQuest::EarnXStar:
                    EXPECT_EQ(q->valueQuest, 5);
                    EXPECT_EQ(q->valueReward, 80);
                    break;
                case TypeOfQuest::PlayXTime: {
                    const int r = (q->valueQuest - 3) / 3;
                    // The remainder is needed beside r because integer division hides misses: a
                    // target of 10 gives r = 2 and a target of 2 gives r = 0, both in range, but
                    // their remainders are 1 and -1.
                    EXPECT_EQ((q->valueQuest - 3) % 3, 0);
                    EXPECT_TRUE(r >= 0 && r <= 2) << q->valueQuest;
                    EXPECT_EQ(q->valueReward, 100 + r * 50);
                    break;
                }
                default:
                    break;
            }
        }
    }
}

TEST_F(Quests, ProgressGoesToTheFirstQuestOfItsTypeAndIsClamped) {
    // Six equal rows fill the set with one type, so it is the slot alone that decides which quest
    // gets the progress.
    data.dataQuests.assign(6, Row(TypeOfQuest::KillXMonter, 5, 5, 0));
    QuestOneDay set = data.GetQuestOneDay();
    // Slot 1 is opened while slot 0 stays locked. The first quest of the type is chosen before its
    // lock counts, so progress is not passed on to slot 1. The callback may be null.
    data.UnlockAdsQuest(1, nullptr);
    data.AddQuestProgress(TypeOfQuest::KillXMonter, 3);  // slot 0 is still behind its ad: nothing counts
    set = data.GetQuestOneDay();
    EXPECT_EQ(set.listQuest[0]->currentValueQuest, 0);
    EXPECT_EQ(set.listQuest[1]->currentValueQuest, 0);

    int unlocked = 0;
    data.UnlockAdsQuest(0, [&unlocked] { ++unlocked; });
    EXPECT_EQ(unlocked, 1);
    data.AddQuestProgress(TypeOfQuest::KillXMonter, 3);
    // 3 + 4 would make 7, above the target of 5.
    data.AddQuestProgress(TypeOfQuest::KillXMonter, 4);
    set = data.GetQuestOneDay();
    EXPECT_EQ(set.listQuest[0]->currentValueQuest, 5);  // clamped to the target
    EXPECT_EQ(set.listQuest[1]->currentValueQuest, 0);  // only the first of its type
    // The lower end is clamped as well: 5 - 20 gives 0, not -15.
    data.AddQuestProgress(TypeOfQuest::KillXMonter, -20);
    EXPECT_EQ(data.GetQuestOneDay().listQuest[0]->currentValueQuest, 0);
    data.AddQuestProgress(TypeOfQuest::RescueXFriend, 1);  // no quest of that type: nothing changes
}

TEST_F(Quests, ClaimingMarksTheQuestAndSortsItLast) {
    // Draws and stores the set that the following calls work on. Its login quest, in slot 2, can
    // be claimed at once.
    data.GetQuestOneDay();
    EXPECT_TRUE(data.HasClaimableQuest());
    int done = 0;
    data.MarkQuestDone(2, [&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(data.HasClaimableQuest());
    QuestOneDay set = data.GetQuestOneDay();
    // Sorting changes places, so afterwards an index no longer tells the slot: the login quest
    // moves from place 2 to the end. Indexes for MarkQuestDone refer to the unsorted order.
    set.SortQuest();
    EXPECT_TRUE(set.listQuest.back()->isDoneQuest);
    EXPECT_EQ(set.listQuest.back()->typeOfQuest, TypeOfQuest::DailyLogin);
}

// logsNull separates two kinds of damage. Text that yields no list at all logs the null line; a
// list with bad entries is replaced without it.
struct StoredCase {
    const char* name;
    const char* json;
    bool logsNull;  // "Null questOneDay 1"
};

class CorruptQuestSet : public Quests, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(CorruptQuestSet, IsReplacedByAFreshDraw) {
    // The first draw starts the day, so the set is not yet due when the bad text takes its place.
    data.GetQuestOneDay();
    store.SetString(DataManager::kQuestSetKey, GetParam().json);
    const QuestOneDay set = data.GetQuestOneDay();
    EXPECT_TRUE(set.Complete());
    // The stored text must be repaired too, not just the returned set, or the next read would meet
    // the same damage.
    EXPECT_TRUE(QuestOneDay::FromJson(store.GetString(DataManager::kQuestSetKey))->Complete());
    const auto info = Lines(Log::Level::Info);
    EXPECT_NE(std::find(info.begin(), info.end(), "ResetQuest"), info.end());
    EXPECT_EQ(std::find(info.begin(), info.end(), "Null questOneDay 1") != info.end(), GetParam().logsNull);
}

// EmptyEntry has six places but one is null, so the right length is not enough. The last argument
// names the tests; gtest wants these names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CorruptQuestSet,
                         ::testing::Values(StoredCase{"NotJson", "{\"listQuest\": [", true},
                                           StoredCase{"NoList", "{}", true},
                                           StoredCase{"EmptyEntry", "{\"listQuest\": [{}, null, {}, {}, {}, {}]}", false},
                                           StoredCase{"WrongType", "{\"listQuest\": [{\"isAds\": 3}]}", false},
                                           StoredCase{"ShortList", "{\"listQuest\": [{}]}", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Quests, StoredFormKeepsEveryField) {
    QuestOneDay set;
    // Creates the six entries. Without it listQuest[4] could not be dereferenced, nor would the
    // set read back be complete.
    set.Init();
    DataQuest& q = *set.listQuest[4];
    q.idQuest = 4;
    q.typeOfQuest = TypeOfQuest::UseRainXTime;
    q.valueQuest = 3;
    q.valueReward = 250;
    q.typeofRewardQuest = TypeOfRewardBase::Yeti;
    q.isAds = true;
    q.currentValueQuest = 2;
    const std::string json = set.ToJson();
    // Enums are stored as numbers, here 11 for UseRainXTime. Reordering the enumerators would
    // change the meaning of sets already saved.
    EXPECT_NE(json.find("{\"idQuest\":4,\"typeOfQuest\":11,\"valueQuest\":3,\"valueReward\":250,"), std::string::npos);
    const auto back = QuestOneDay::FromJson(json);
    ASSERT_TRUE(back && back->Complete());
    EXPECT_EQ(back->listQuest[4]->typeofRewardQuest, TypeOfRewardBase::Yeti);
    EXPECT_TRUE(back->listQuest[4]->isAds);
    EXPECT_EQ(back->listQuest[4]->currentValueQuest, 2);
}

TEST_F(Quests, TooFewRowsForADayIsAnErrorNotAHang) {
    // One row besides the login row cannot fill the remaining places, so the draw has to give up
    // instead of searching on.
    data.dataQuests = {Row(TypeOfQuest::KillXMonter, 1, 1, 0), Row(TypeOfQuest::DailyLogin, 1, 1, 0)};
    EXPECT_TRUE(data.GetQuestOneDay().listQuest.empty());
    EXPECT_FALSE(Lines(Log::Level::Error).empty());
    // With no set there is nothing to claim, and -1 stands for that.
    EXPECT_EQ(data.GetFirstClaimableQuestIndex(), -1);
}

}  // namespace
