/*
 * Keeps powerup stock, unlocks and per-map uses in the stored settings, under keys built from the
 * type, with no counts held in memory. A use goes from the stock check to the stored counters,
 * then to the activation channel and the quests; an empty stock leads to a rewarded video whose
 * callback adds one through AddPowerup. Stock changes run through SetPowerupCount, which tells the
 * listeners. Start must have copied the unlock table before UnlockPowerupsBelowLevel can unlock
 * anything.
 */
#include "powerups/PowerupManager.h"

#include "core/FlowEvents.h"
#include "core/GameEvents.h"
#include "core/KEnum.h"
#include "data/DataEnums.h"
#include "data/DataManager.h"
#include "platform/Settings.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/VantorChecking.h"

namespace {
// Rain leaves the switch by break and takes the final return, so a value outside the enum would
// also end up as rain. The three switches below have the same shape.
Subject<PowerupUsed>& ActivationChannel(TypeOfPowerup type) {
    GameEvents& events = GameEvents::Get();
    switch (type) {
        case TypeOfPowerup::StrengthPotion:
            return events.onUseStrengthPotion;
        case TypeOfPowerup::TNT:
            return events.onUseTnt;
        case TypeOfPowerup::ChillingCloud:
            return events.onUseChillingCloud;
        case TypeOfPowerup::EarthQuake:
            return events.onUseEarthQuake;
        case TypeOfPowerup::Rain:
            break;
    }
    return events.onUseRain;
}

TypeOfQuest UseQuest(TypeOfPowerup type) {
    switch (type) {
        case TypeOfPowerup::StrengthPotion:
            return TypeOfQuest::UsePotionXTime;
        case TypeOfPowerup::TNT:
            return TypeOfQuest::UseTNTXTime;
        case TypeOfPowerup::ChillingCloud:
            return TypeOfQuest::UseSnowBallXTime;
        case TypeOfPowerup::EarthQuake:
            return TypeOfQuest::UseEarthQuakeXTime;
        case TypeOfPowerup::Rain:
            break;
    }
    return TypeOfQuest::UseRainXTime;
}
}  // namespace

// These strings name saved data: change one and the count stored under the old key is no longer
// found, so it reads as 0.
const char* PowerupManager::CountKey(TypeOfPowerup type) {
    switch (type) {
        case TypeOfPowerup::StrengthPotion:
            return "POWERUP_STRENGTH_POTION";
        case TypeOfPowerup::TNT:
            return "POWERUP_TNT";
        case TypeOfPowerup::ChillingCloud:
            return "POWERUP_CHILLING_CLOUD";
        case TypeOfPowerup::EarthQuake:
            return "POWERUP_EARTHQUAKE";
        case TypeOfPowerup::Rain:
            break;
    }
    return "POWERUP_RAIN";
}

const char* PowerupManager::UnlockKey(TypeOfPowerup type) {
    switch (type) {
        case TypeOfPowerup::StrengthPotion:
            return "KEY_UNLOCK_POWERUP_POTION";
        case TypeOfPowerup::TNT:
            return "KEY_UNLOCK_POWERUP_TNT";
        case TypeOfPowerup::ChillingCloud:
            return "KEY_UNLOCK_CHILLING_CLOUD";
        case TypeOfPowerup::EarthQuake:
            return "KEY_UNLOCK_EARTHQUAKE";
        case TypeOfPowerup::Rain:
            break;
    }
    return "KEY_UNLOCK_RAIN";
}

std::string PowerupManager::MapUsesKey(TypeOfPowerup type, int map) {
    return "MAP" + std::to_string(map) + KEnum::Name(type);
}

void PowerupManager::Start() {
    if (DataManager* data = DataManager::Instance()) dataUnlockPowerups = data->GetDataUnlockPowerups();
}

// The key's presence alone decides. Locking a powerup again would mean deleting the key, as
// writing 0 to it still reads as unlocked.
bool PowerupManager::IsPowerupUnlocked(TypeOfPowerup type) const {
    return Settings::Current().HasKey(UnlockKey(type));
}

int PowerupManager::GetPowerupCount(TypeOfPowerup type) const {
    return Settings::Current().GetInt(CountKey(type), 0);
}

// Subscribers are told last, so one that reads the count back gets the new value.
void PowerupManager::SetPowerupCount(TypeOfPowerup type, int count) {
    Settings& settings = Settings::Current();
    settings.SetInt(CountKey(type), count);
    settings.Save();
    GameEvents::Get().onPowerupCountChanged.Push(type);
}

int PowerupManager::GetMapPowerupUses(TypeOfPowerup type, int map) const {
    return Settings::Current().GetInt(MapUsesKey(type, map), 0);
}

void PowerupManager::SetMapPowerupUses(TypeOfPowerup type, int map, int uses) {
    Settings::Current().SetInt(MapUsesKey(type, map), uses);
}

void PowerupManager::ResetMapPowerupUses(int map) {
    for (TypeOfPowerup type : EnumTraits<TypeOfPowerup>::values) SetMapPowerupUses(type, map, 0);
}

int PowerupManager::CountUnlockedPowerups() const {
    int count = 0;
    for (TypeOfPowerup type : EnumTraits<TypeOfPowerup>::values) count += IsPowerupUnlocked(type) ? 1 : 0;
    return count;
}

// With 3 owned and 1 use in this map, the stock becomes 2 and the uses 2 before the effect is
// announced, so activation subscribers see settled counters.
void PowerupManager::UsePowerup(TypeOfPowerup type, int map) {
    const int owned = GetPowerupCount(type);
    if (owned <= 0) {
        // The player presses again once the reward has landed.
        WatchAdsClaimPowerup(type, EarnSourceFrom::InGameplay);
        return;
    }
    SetPowerupCount(type, owned - 1);
    SetMapPowerupUses(type, map, GetMapPowerupUses(type, map) + 1);
    ActivationChannel(type).Push({type});
    if (DataManager* data = DataManager::Instance()) {
        // One use moves two quests: the one for this type and the one for powerups of any type.
        data->AddQuestProgress(UseQuest(type), 1);
        data->AddQuestProgress(TypeOfQuest::UseXPowerup, 1);
    }
}

void PowerupManager::ActivatePowerupFree(TypeOfPowerup type) {
    ActivationChannel(type).Push({type});
}

void PowerupManager::WatchAdsClaimPowerup(TypeOfPowerup type, EarnSourceFrom source) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The callback runs later, so it holds a Ref instead of a bare pointer and checks it before
    // use.
    Ref<PowerupManager> self(this);
    ads->ShowVideoReward(
        [self, type, source] {
            PowerupManager* manager = self.Get();
            if (!manager) return;
            if (AnalyticsManager* analytics = AnalyticsManager::Instance())
                analytics->LogWatchAdsClaimPowerup(type, source);
            manager->AddPowerup(type, 1, source);
        },
        AnalyticsManager::RewardFor::WatchAdsClaimPowerupInGameplay);
}

// The old count is read ahead of the write because the log takes both ends: 2 owned and 1 added is
// logged with 2 and 3. A missing checker skips only the log.
void PowerupManager::AddPowerup(TypeOfPowerup type, int amount, EarnSourceFrom source) {
    const int before = GetPowerupCount(type);
    if (VantorChecking* checking = VantorChecking::Instance())
        checking->LogResource("source", KEnum::Name(source), KEnum::Name(type), "", amount, before,
                              before + amount);
    SetPowerupCount(type, before + amount);
}

void PowerupManager::UnlockPowerup(const DataUnlockPowerup& row) {
    if (IsPowerupUnlocked(row.typeOfPowerup)) return;
    Settings& settings = Settings::Current();
    settings.SetInt(UnlockKey(row.typeOfPowerup), 0);
    settings.Save();
    // The event carries the address of the caller's row, which from UnlockPowerupsBelowLevel is a
    // local copy; a subscriber that needs it later must copy the row.
    FlowEvents::Get().powerupUnlocked.Push({&row});
}

void PowerupManager::UnlockPowerupsBelowLevel(int level) {
    // A copy: unlocking opens a panel, and nothing it runs may change the table under this loop.
    const std::vector<DataUnlockPowerup> rows = dataUnlockPowerups;
    // The test is strict: a row with levelUnlock 5 unlocks at level 6, not at 5. Rows already
    // unlocked drop out in UnlockPowerup, so repeated calls announce nothing twice.
    for (const DataUnlockPowerup& row : rows)
        if (row.levelUnlock < level) UnlockPowerup(row);
}
