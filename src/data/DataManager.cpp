/*
 * Loads the CSV tables into rows of records at Awake, answers questions about them together with
 * the player's progress, and runs the daily quests. The quest set lives in the settings as JSON,
 * not in a member: quest calls read it through GetQuestOneDay, change their own copy and write it
 * back with SaveQuestOneDay. Reading can itself draw a new set once the stored time is 24 hours
 * old. Drawing uses dataQuests, so the tables must be loaded before the first quest call.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <utility>

#include "core/ConfigParams.h"
#include "core/FlowEvents.h"
#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/PlayerProgress.h"
#include "data/CsvTable.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Settings.h"

namespace {
template <class R>
using CellRead = std::function<bool(std::string_view column, std::string_view cell, R& record, std::string& error)>;

template <class R>
bool LoadTable(const char* path, std::vector<R>& rows, const CellRead<R>& read) {
    // Cleared before reading, so after a failure the table is empty and holds no rows from an
    // earlier load.
    rows.clear();
    auto text = Resources::TryLoadText(path);
    if (!text) {
        Log::Error("data table " + std::string(path) + " cannot be read: " + text.error());
        return false;
    }
    std::vector<R> loaded;
    // Read calls the first function before any cell, so loaded has its full size when loaded[k] is
    // used; columns missing from a line keep the defaults of R{}.
    const std::string error = CsvTable::Read(
        *text, path, [&loaded](size_t count) { loaded.assign(count, R{}); },
        [&](std::string_view column, std::string_view cell, size_t k, std::string& why) {
            return read(column, cell, loaded[k], why);
        });
    if (!error.empty()) {
        Log::Error("data error in " + error);
        return false;
    }
    rows = std::move(loaded);
    return true;
}

bool Int(std::string_view cell, int& out, std::string& error) {
    if (CsvTable::ParseInt(cell, out)) return true;
    error = "\"" + std::string(cell) + "\" is not a whole number";
    return false;
}

// Enumeration cells match one of the spellings exactly; anything else leaves the value at 0.
template <class E>
void Match(std::string_view cell, std::initializer_list<std::pair<const char*, E>> spellings, E& out) {
    // A misspelled cell is no error: the row loads with value 0, which is Coin for a gift and
    // Normal for a skin.
    out = static_cast<E>(0);
    for (const auto& [name, value] : spellings)
        if (cell == name) {
            out = value;
            return;
        }
}

PlayerProgress Progress() { return {}; }
Settings& SettingsStore() { return Settings::Current(); }

// Row indexes into dataSkinCannons by shop position, not skin ids: the second place shows row 5.
// Each of the rows 0 to 10 appears once; a further row needs an entry here to be returned by
// GetDataSkinCannonsInShopOrder.
constexpr int kShopOrder[] = {0, 5, 6, 8, 2, 1, 4, 10, 3, 9, 7};
}  // namespace

void DataManager::Awake() {
    GameEvents::Get()
        .onDemonstration.Subscribe([this](bool on) { demonstrationRunning_ = on; })
        .AddTo(gameObject());
    LoadDataSpin();
    LoadDataQuest();
    LoadDataGiftDaily();
    LoadDataUnlockPowerup();
    LoadDataSkin();
    LoadDataSkinCannon();
}

bool DataManager::LoadDataSpin() {
    return LoadTable<DataSpin>("CSV/DataSpin", dataSpins, [](auto column, auto cell, DataSpin& r, std::string& e) {
        using G = TypeOfGiftSpin;
        if (column == "TypeOfGift")
            Match(cell,
                  {std::pair{"Coin", G::Coin}, {"Potion", G::Potion}, {"TNT", G::TNT}, {"EarthQuake", G::EarthQuake},
                   {"Snowball", G::Snowball}, {"Rain", G::Rain}, {"Mystic", G::Mystic}},
                  r.typeOfGift);
        else if (column == "NumberGift")
            return Int(cell, r.numberGift, e);
        return true;
    });
}

bool DataManager::LoadDataQuest() {
    return LoadTable<DataQuest>("CSV/DataQuest", dataQuests, [](auto column, auto cell, DataQuest& r, std::string& e) {
        if (column == "typeOfQuest") {
            r.typeOfQuest = TypeOfQuest::DailyLogin;
            KEnum::Parse(cell, r.typeOfQuest);
            return true;
        }
        const std::pair<const char*, int*> ints[] = {{"minValue", &r.minValue},   {"maxValue", &r.maxValue},
                                                     {"jumpValue", &r.jumpValue}, {"minReward", &r.minReward},
                                                     {"maxReward", &r.maxReward}, {"jumpReward", &r.jumpReward}};
        for (const auto& [name, field] : ints)
            if (column == name) return Int(cell, *field, e);
        return true;
    });
}

bool DataManager::LoadDataGiftDaily() {
    return LoadTable<DataGiftDaily>(
        "CSV/DataGiftDaily", dataGiftDailies, [](auto column, auto cell, DataGiftDaily& r, std::string& e) {
            if (column == "typeOfGift") {
                // Powerup is stored as Potion. Any other spelling, "Potion" included, gives Coin.
                Match(cell, {std::pair{"Coin", TypeOfRewardBase::Coin}, {"Powerup", TypeOfRewardBase::Potion}},
                      r.typeOfGift);
                return true;
            }
            const std::pair<const char*, int*> ints[] = {{"minValue", &r.minValue},
                                                         {"maxValue", &r.maxValue},
                                                         {"jumpValue", &r.jumpValue},
                                                         {"rate", &r.rate}};
            for (const auto& [name, field] : ints)
                if (column == name) return Int(cell, *field, e);
            return true;
        });
}

bool DataManager::LoadDataUnlockPowerup() {
    const bool ok = LoadTable<DataUnlockPowerup>(
        "CSV/DataUnlockPowerup", dataUnlockPowerups, [](auto column, auto cell, DataUnlockPowerup& r, std::string& e) {
            using P = TypeOfPowerup;
            if (column == "TypeOfPowerup")
                Match(cell,
                      {std::pair{"Potion", P::StrengthPotion}, {"TNT", P::TNT}, {"Snowball", P::ChillingCloud},
                       {"EarthQuake", P::EarthQuake}, {"Rain", P::Rain}},
                      r.typeOfPowerup);
            else if (column == "LevelUnlock")
                return Int(cell, r.levelUnlock, e);
            return true;
        });
    // The ids count down from -1 by row: the first row gets -1, the third -3. They follow the row
    // order, so moving a row changes its id.
    for (size_t k = 0; k < dataUnlockPowerups.size(); ++k) dataUnlockPowerups[k].practiceMapId = -static_cast<int>(k + 1);
    return ok;
}

bool DataManager::LoadDataSkin() {
    const bool skinsForAds = ConfigParams::Get().adsGetSkin.GetValue() == 1;
    return LoadTable<DataSkin>("CSV/DataSkin", dataSkins, [skinsForAds](auto column, auto cell, DataSkin& r,
                                                                      std::string& e) {
        using B = TypeBird;
        if (column == "id") return Int(cell, r.id, e);
        if (column == "typeOfCharacter")
            Match(CsvTable::Trim(cell),
                  {std::pair{"Monkey", B::Monkey}, {"Hog", B::Hog}, {"Rabbit", B::Rabbit}, {"Boom", B::Boom},
                   {"BigBoi", B::Bigboi}, {"Gorrila", B::Gorillaaa}},
                  r.typeOfCharacter);
        else if (column == "typeOfSkin")
            Match(cell,
                  {std::pair{"Normal", TypeOfSkin::Normal}, {"Summer", TypeOfSkin::Summer},
                   {"Cowboy", TypeOfSkin::Cowbow}},
                  r.typeOfSkin);
        else if (column == "typeUnlock") {
            // Coin is also value 0, so this gives Coin whatever the cell says; Ads comes only from
            // the configuration.
            Match(cell, {std::pair{"Coin", TypeUnlock::Coin}}, r.typeUnlock);
            if (skinsForAds) r.typeUnlock = TypeUnlock::Ads;
        } else if (column == "nameSkin")
            r.nameSkin = std::string(CsvTable::Trim(cell));
        else if (column == "coinToUnlock")
            return Int(cell, r.coinToUnlock, e);
        else if (column == "levelUnlock")
            return Int(cell, r.levelUnlock, e);
        return true;
    });
}

bool DataManager::LoadDataSkinCannon() {
    const bool ok = LoadTable<DataSkinCannon>(
        "CSV/DataSkinCannon", dataSkinCannons, [](auto column, auto cell, DataSkinCannon& r, std::string& e) {
            using U = TypeOfUnlockCannonSkin;
            if (column == "idSkin") return Int(cell, r.idSkin, e);
            if (column == "valueToUnlock") return Int(cell, r.valueToUnlock, e);
            if (column == "nameSkin")
                r.nameSkin = std::string(CsvTable::Trim(cell));
            else if (column == "typeOfUnlock")
                Match(cell,
                      {std::pair{"default", U::Default}, {"unlockByLevel", U::UnlockByLevel},
                       {"unlockInSpin", U::UnlockInSpin}, {"unlockByWatchAds", U::UnlockByWatchAds},
                       {"unlockByQuest", U::UnlockByQuest}, {"unlockByCoin", U::UnlockByCoin}},
                      r.typeOfUnlock);
            return true;
        });
    // Every player owns a launcher skin: the first one.
    if (!HasAnyCannonSkinOwned()) {
        Progress().OwnCannonSkin(1);
        Progress().SetCurrentCannonId(1);
    }
    return ok;
}

int DataManager::GetMysticSpinIndex() const {
    // Runs from the end, so the last Mystic row wins. k is signed so that the loop can stop below
    // 0 and an empty table gives -1.
    for (int k = static_cast<int>(dataSpins.size()) - 1; k >= 0; --k)
        if (dataSpins[k].typeOfGift == TypeOfGiftSpin::Mystic) return k;
    return -1;
}

DataGiftDaily DataManager::GetRandomGiftDaily() const {
    if (dataGiftDailies.empty()) return {};
    // The size is passed as the upper bound, which Random::Range must leave out; the same holds
    // for the draws in GenerateDailyQuests.
    return dataGiftDailies[Random::Range(0, static_cast<int>(dataGiftDailies.size()))];
}

int DataManager::GetSpinCannonSkinValue() const {
    int value = 0;
    // No early exit: with several such rows the last sets the value, and with none it stays 0.
    for (const auto& row : dataSkinCannons)
        if (row.typeOfUnlock == TypeOfUnlockCannonSkin::UnlockInSpin) value = row.valueToUnlock;
    return value;
}

int DataManager::GetSpinCannonSkinIndex() const {
    for (size_t k = 0; k < dataSkinCannons.size(); ++k)
        if (dataSkinCannons[k].typeOfUnlock == TypeOfUnlockCannonSkin::UnlockInSpin) return static_cast<int>(k);
    return -1;
}

bool DataManager::HasAnyCannonSkinOwned() const { return CountOwnedCannonSkins() > 0; }

int DataManager::CountOwnedCannonSkins() const {
    return static_cast<int>(
        std::count_if(dataSkinCannons.begin(), dataSkinCannons.end(),
                      [](const auto& row) { return Progress().IsCannonSkinOwned(row.idSkin); }));
}

bool DataManager::HasQuestCannonSkinReady() const { return GetQuestCannonSkinReadyId() != -1; }

// Returns the first skin in table order that is not owned and whose quest count is reached: with
// valueToUnlock 10, ten finished quests are enough. -1 means none, so no row may use it as its id.
int DataManager::GetQuestCannonSkinReadyId() const {
    const int questsDone = Progress().GetCurrentQuestDone();
    for (const auto& row : dataSkinCannons)
        if (row.typeOfUnlock == TypeOfUnlockCannonSkin::UnlockByQuest &&
            !Progress().IsCannonSkinOwned(row.idSkin) && questsDone >= row.valueToUnlock)
            return row.idSkin;
    return -1;
}

std::vector<DataSkinCannon> DataManager::GetDataSkinCannonsInShopOrder() const {
    std::vector<DataSkinCannon> ordered;
    // Rows the table does not have are passed over and later ones move up: with six rows the order
    // is 0, 5, 2, 1, 4, 3.
    for (int row : kShopOrder)
        if (row < static_cast<int>(dataSkinCannons.size())) ordered.push_back(dataSkinCannons[row]);
    return ordered;
}

int DataManager::GetCannonSkinShopIndex(int idSkin) const {
    const auto ordered = GetDataSkinCannonsInShopOrder();
    for (size_t k = 0; k < ordered.size(); ++k)
        if (ordered[k].idSkin == idSkin) return static_cast<int>(k);
    return -1;
}

void DataManager::CheckLevelCannonSkins(int level) {
    for (const auto& row : dataSkinCannons) {
        // The level must be above valueToUnlock: a skin with value 5 is announced at level 6, not
        // at 5.
        if (row.typeOfUnlock != TypeOfUnlockCannonSkin::UnlockByLevel ||
            Progress().IsCannonSkinOwned(row.idSkin) || Progress().HasSeenCannonSkin(row.idSkin) ||
            row.valueToUnlock >= level)
            continue;
        // Marked before the push, so a later check, or one made while the event is handled, does
        // not announce it again. Ownership is not changed here.
        Progress().MarkCannonSkinSeen(row.idSkin);
        FlowEvents::Get().cannonSkinUnlocked.Push({row.idSkin});
    }
}

// ---- Daily quests ----

QuestOneDay DataManager::GetQuestOneDay() {
    // GenerateDailyQuests ends by calling AddQuestProgress, which comes back here unless a
    // demonstration is running. That inner call finds the new time and set already stored and does
    // not draw again, as long as the set is complete.
    if (IsQuestRefreshDue()) GenerateDailyQuests();
    std::optional<QuestOneDay> set = QuestOneDay::FromJson(SettingsStore().GetString(kQuestSetKey));
    if (set && set->Complete()) return *set;
    if (!set || set->listQuest.empty()) Log::Info("Null questOneDay 1");
    Log::Info("ResetQuest");
    SettingsStore().DeleteKey(kQuestSetKey);
    GenerateDailyQuests();
    set = QuestOneDay::FromJson(SettingsStore().GetString(kQuestSetKey));
    // Still empty when dataQuests has too few rows to draw from. Callers then get a set without
    // quests and must cope with it; the next call tries again.
    if (!set || set->listQuest.empty()) {
        Log::Info("Null questOneDay 2");
        return {};
    }
    return *set;
}

// A rolling day, not a calendar one: a set drawn at 10:00 is due again from 10:00 the next day,
// the exact moment included.
bool DataManager::IsQuestRefreshDue() const {
    if (!SettingsStore().HasKey(kQuestTimeKey)) return true;
    const auto taken = DateTime::FromBinaryText(SettingsStore().GetString(kQuestTimeKey));
    // An unreadable stamp is as good as none: draw a fresh set.
    return !taken || taken->AddHours(24) <= Clock::Now();
}

void DataManager::GenerateDailyQuests() {
    const int rows = static_cast<int>(dataQuests.size());
    const int drawable = static_cast<int>(std::count_if(dataQuests.begin(), dataQuests.end(), [](const auto& q) {
        return q.typeOfQuest != TypeOfQuest::DailyLogin;
    }));
    // Without enough distinct rows the drawing loop below, which throws away login rows and
    // repeats, would never end. Returning here writes nothing to the settings.
    if (drawable < GameConstants::questsPerDay) {
        Log::Error("CSV/DataQuest has " + std::to_string(drawable) + " quests other than the daily login; " +
                   std::to_string(GameConstants::questsPerDay) + " are needed for a day's set");
        return;
    }
    std::vector<int> drawn;
    while (static_cast<int>(drawn.size()) < GameConstants::questsPerDay) {
        const int k = Random::Range(0, rows);
        if (dataQuests[k].typeOfQuest == TypeOfQuest::DailyLogin) continue;
        if (std::find(drawn.begin(), drawn.end(), k) != drawn.end()) continue;
        drawn.push_back(k);
    }
    QuestOneDay set;
    for (int slot = 0; slot < GameConstants::questsPerDay; ++slot) {
        DataQuest quest = dataQuests[drawn[slot]];
        // With minValue 10, maxValue 50 and jumpValue 10 there are 4 steps, so r is 0 to 4. A jump
        // of 0 gives no steps, which avoids dividing by zero and leaves the minimum.
        const int steps = quest.jumpValue == 0 ? 0 : (quest.maxValue - quest.minValue) / quest.jumpValue;
        const int r = Random::Range(0, steps + 1);
        quest.valueQuest = quest.minValue + r * quest.jumpValue;
        // Uses the same r, so target and reward move together: r = 3 with minReward 20 and
        // jumpReward 5 gives 35. maxReward puts no cap on it.
        quest.valueReward = quest.minReward + r * quest.jumpReward;
        quest.idQuest = slot;
        // Numbers 0 to 69 out of 0 to 99 give coins; otherwise index 0, which is Coin, is left out
        // of the second draw.
        if (Random::Range(0, 100) < 70) {
            quest.typeofRewardQuest = TypeOfRewardBase::Coin;
        } else {
            const auto& values = EnumTraits<TypeOfRewardBase>::values;
            quest.typeofRewardQuest = values[Random::Range(1, static_cast<int>(values.size()))];
        }
        quest.currentValueQuest = 0;
        quest.isDoneQuest = false;
        // AddQuestProgress does not count for these first quests until UnlockAdsQuest clears the
        // flag.
        quest.isAds = slot < GameConstants::adQuestCount;
        set.listQuest.push_back(quest);
    }
    // The third quest becomes the login, so questsPerDay must be at least 3. It keeps the isAds of
    // its slot, so adQuestCount may be at most 2 if the login is to be counted below.
    DataQuest& login = *set.listQuest[2];
    login.typeOfQuest = TypeOfQuest::DailyLogin;
    login.valueQuest = 1;
    login.valueReward = 100;
    login.typeofRewardQuest = TypeOfRewardBase::Coin;
    login.currentValueQuest = 0;

    // Time and set must both be stored before AddQuestProgress, which reads them back through
    // GetQuestOneDay; with the old time still there it would draw again without end.
    SettingsStore().SetString(kQuestTimeKey, Clock::Now().ToBinaryText());
    SaveQuestOneDay(set);
    AddQuestProgress(TypeOfQuest::DailyLogin, 1);
}

void DataManager::SaveQuestOneDay(const QuestOneDay& set) {
    SettingsStore().SetString(kQuestSetKey, set.ToJson());
    SettingsStore().Save();
}

void DataManager::AddQuestProgress(TypeOfQuest type, int amount) {
    // A demonstration's defeated enemies are not the player's.
    if (demonstrationRunning_) return;
    QuestOneDay set = GetQuestOneDay();
    for (auto& quest : set.listQuest) {
        if (!quest || quest->typeOfQuest != type) continue;
        // Only the first quest of the type is considered: while it is still behind an ad, the
        // amount is dropped.
        if (quest->isAds) return;
        // Held between 0 and the target: 8 of 10 plus 5 gives 10. valueQuest must not be negative,
        // as std::clamp needs its bounds in order.
        quest->currentValueQuest = std::clamp(quest->currentValueQuest + amount, 0, quest->valueQuest);
        SaveQuestOneDay(set);
        return;
    }
}

void DataManager::ChangeQuest(int index, const std::function<void(DataQuest&)>& change,
                              const std::function<void()>& onDone) {
    QuestOneDay set = GetQuestOneDay();
    // A bad index or an empty slot changes nothing, and onDone is not called.
    if (index < 0 || index >= static_cast<int>(set.listQuest.size()) || !set.listQuest[index]) return;
    change(*set.listQuest[index]);
    // Saved before onDone, so a callback that reads the quests sees the change.
    SaveQuestOneDay(set);
    if (onDone) onDone();
}

void DataManager::UnlockAdsQuest(int index, const std::function<void()>& onDone) {
    ChangeQuest(index, [](DataQuest& q) { q.isAds = false; }, onDone);
}

void DataManager::MarkQuestDone(int index, const std::function<void()>& onDone) {
    // Sets the flag only; it neither checks the progress nor pays the reward.
    ChangeQuest(index, [](DataQuest& q) { q.isDoneQuest = true; }, onDone);
}

bool DataManager::HasClaimableQuest() { return GetFirstClaimableQuestIndex() != -1; }

int DataManager::GetFirstClaimableQuestIndex() {
    // May draw a new set, in which the login quest already stands at 1 of 1 unless a demonstration
    // is running. The index returned belongs to the set stored at this moment.
    const QuestOneDay set = GetQuestOneDay();
    for (size_t k = 0; k < set.listQuest.size(); ++k)
        if (set.listQuest[k] && set.listQuest[k]->IsClaimable()) return static_cast<int>(k);
    return -1;
}
