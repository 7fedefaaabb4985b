#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/SingletonDontDestroy.h"
#include "data/DataQuest.h"
#include "data/DataRecords.h"

// The game's data tables, read once when the manager is created and kept for the run, and today's set of
// daily quests, which lives in the stored settings. A table that cannot be read is logged and left empty;
// the others still load.
class DataManager final : public SingletonDontDestroy<DataManager> {
public:
    COMPONENT_TYPE(DataManager)

    static constexpr const char* kQuestSetKey = "DATA_LOCAL_DAILYQUEST";
    static constexpr const char* kQuestTimeKey = "LAST_TIME_TAKE_QUEST";

    std::vector<DataQuest> dataQuests;
    std::vector<DataSpin> dataSpins;
    std::vector<DataGiftDaily> dataGiftDailies;
    std::vector<DataUnlockPowerup> dataUnlockPowerups;
    std::vector<DataSkin> dataSkins;
    std::vector<DataSkinCannon> dataSkinCannons;

    void Awake() override;

    // Each reads its table from "CSV/<name>"; false (logged, table left empty) when it cannot.
    bool LoadDataSpin();
    bool LoadDataQuest();
    bool LoadDataGiftDaily();
    bool LoadDataUnlockPowerup();
    bool LoadDataSkin();
    bool LoadDataSkinCannon();

    // Tables.
    const std::vector<DataSpin>& GetDataSpins() const { return dataSpins; }
    int GetMysticSpinIndex() const;
    // A uniformly random row; a default record when the table is empty.
    DataGiftDaily GetRandomGiftDaily() const;
    const std::vector<DataUnlockPowerup>& GetDataUnlockPowerups() const { return dataUnlockPowerups; }
    int GetSpinCannonSkinValue() const;
    int GetSpinCannonSkinIndex() const;
    bool HasAnyCannonSkinOwned() const;
    int CountOwnedCannonSkins() const;
    bool HasQuestCannonSkinReady() const;
    int GetQuestCannonSkinReadyId() const;
    // The launcher skins as the shop lists them (rows missing from a shorter table are left out).
    std::vector<DataSkinCannon> GetDataSkinCannonsInShopOrder() const;
    int GetCannonSkinShopIndex(int idSkin) const;
    // Announces every launcher skin unlocked by a map below `level` that is neither owned nor announced.
    void CheckLevelCannonSkins(int level);

    // Daily quests.
    QuestOneDay GetQuestOneDay();
    bool IsQuestRefreshDue() const;
    void GenerateDailyQuests();
    void SaveQuestOneDay(const QuestOneDay& set);
    void AddQuestProgress(TypeOfQuest type, int amount);
    void UnlockAdsQuest(int index, const std::function<void()>& onDone);
    void MarkQuestDone(int index, const std::function<void()>& onDone);
    bool HasClaimableQuest();
    int GetFirstClaimableQuestIndex();

private:
    // A demonstration of a map's solution runs (GameEvents::onDemonstration): what it defeats is not the
    // player's.
    bool demonstrationRunning_ = false;
    void ChangeQuest(int index, const std::function<void(DataQuest&)>& change, const std::function<void()>& onDone);
};
