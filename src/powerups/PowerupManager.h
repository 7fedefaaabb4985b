#pragma once
#include <string>
#include <vector>

#include "core/EarnSourceFrom.h"
#include "core/SingletonDontDestroy.h"
#include "data/DataRecords.h"
#include "powerups/TypeOfPowerup.h"

// The player's powerups: how many of each are owned, which are unlocked and how often each was used in a
// map, all in the stored settings. Spending one announces it on the powerup's activation channel, which
// the launcher and the map controller turn into the effect; with none left, a rewarded video grants one.
class PowerupManager final : public SingletonDontDestroy<PowerupManager> {
public:
    COMPONENT_TYPE(PowerupManager)

    // The unlock table, copied from DataManager when the manager starts.
    std::vector<DataUnlockPowerup> dataUnlockPowerups;

    void Start() override;

    bool IsPowerupUnlocked(TypeOfPowerup type) const;
    bool IsPotionUnlocked() const { return IsPowerupUnlocked(TypeOfPowerup::StrengthPotion); }
    bool IsTntUnlocked() const { return IsPowerupUnlocked(TypeOfPowerup::TNT); }
    bool IsChillingCloudUnlocked() const { return IsPowerupUnlocked(TypeOfPowerup::ChillingCloud); }
    bool IsEarthQuakeUnlocked() const { return IsPowerupUnlocked(TypeOfPowerup::EarthQuake); }
    bool IsRainUnlocked() const { return IsPowerupUnlocked(TypeOfPowerup::Rain); }

    int GetPowerupCount(TypeOfPowerup type) const;
    int GetPotionCount() const { return GetPowerupCount(TypeOfPowerup::StrengthPotion); }
    int GetTntCount() const { return GetPowerupCount(TypeOfPowerup::TNT); }
    int GetChillingCloudCount() const { return GetPowerupCount(TypeOfPowerup::ChillingCloud); }
    int GetEarthQuakeCount() const { return GetPowerupCount(TypeOfPowerup::EarthQuake); }
    int GetRainCount() const { return GetPowerupCount(TypeOfPowerup::Rain); }

    // Stores the count, flushes the settings and announces the change.
    void SetPowerupCount(TypeOfPowerup type, int count);
    void SetPotionCount(int n) { SetPowerupCount(TypeOfPowerup::StrengthPotion, n); }
    void SetTntCount(int n) { SetPowerupCount(TypeOfPowerup::TNT, n); }
    void SetChillingCloudCount(int n) { SetPowerupCount(TypeOfPowerup::ChillingCloud, n); }
    void SetEarthQuakeCount(int n) { SetPowerupCount(TypeOfPowerup::EarthQuake, n); }
    void SetRainCount(int n) { SetPowerupCount(TypeOfPowerup::Rain, n); }

    int GetMapPowerupUses(TypeOfPowerup type, int map) const;
    void SetMapPowerupUses(TypeOfPowerup type, int map, int uses);
    void ResetMapPowerupUses(int map);
    int CountUnlockedPowerups() const;

    // Spends one and activates it; with none owned, offers a rewarded video instead (no activation).
    void UsePowerup(TypeOfPowerup type, int map);
    // Activates without spending (the practice maps).
    void ActivatePowerupFree(TypeOfPowerup type);
    void WatchAdsClaimPowerup(TypeOfPowerup type, EarnSourceFrom source);
    void AddPowerup(TypeOfPowerup type, int amount, EarnSourceFrom source);
    // Writes the unlock key and announces the powerup, once.
    void UnlockPowerup(const DataUnlockPowerup& row);
    // Every row whose unlock level is below `level`, in table order.
    void UnlockPowerupsBelowLevel(int level);

    static const char* CountKey(TypeOfPowerup type);
    static const char* UnlockKey(TypeOfPowerup type);
    // "MAP12TNT" for map 12 and TNT.
    static std::string MapUsesKey(TypeOfPowerup type, int map);
};
