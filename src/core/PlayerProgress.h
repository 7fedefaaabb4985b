#pragma once
#include <string>

#include "core/Mode.h"
#include "platform/DateTime.h"

enum class TypeBird : int;
enum class TypeOfSkin : int;

// The player's stored progress: maps reached in each mode, stars, coins, owned and worn skins, spins and
// counters, and the mirrors of remote values. One key per value in the stored settings and nothing cached,
// so every PlayerProgress reads and writes the same values, and a value written anywhere is seen at once
// everywhere. No screens and no level: GameManager adds the level flow on top of it.
class PlayerProgress {
public:
    static constexpr int MAX_MAP = 215;

    // Progress and mode.
    int GetMapNormal() const;
    void SetMapNormal(int map);
    int GetMapHard() const;
    void SetMapHard(int map);
    // The progress of the current mode.
    int GetMapUnlocked() const;
    void SetMapUnlocked(int map);
    int GetLevelReached() const { return GetMapUnlocked(); }
    void UnlockNextMap() { SetMapUnlocked(GetMapUnlocked() + 1); }
    // Normal whenever "ACTIVE_MODE" is 0, whatever was chosen.
    Mode GetCurrentMode() const;
    void SetCurrentMode(Mode mode);
    int GetNumberMapUnlockMode() const;
    int GetActiveMode() const;
    // Hard maps open in groups behind Normal progress; a refusal can say which Normal map to pass.
    bool CanPlayMap(int map, Mode mode, bool showNotice) const;
    bool CanPlayMapInCurrentMode(int map) const { return CanPlayMap(map, GetCurrentMode(), true); }
    std::string GetStarKeyPrefix() const;
    // Stars of a map in the current mode.
    int GetStar(int map) const;
    void SetStar(int map, int star);
    bool HasSeenAnimal(TypeBird animal) const;
    void MarkAnimalSeen(TypeBird animal);

    // Coins.
    int GetCoin() const;
    void SetCoin(int coin);
    int GetCoinForDisplay() const { return GetCoin(); }

    // Animal skins.
    bool IsSkinOwned(TypeBird animal, TypeOfSkin skin) const;
    void AddOwnedSkin(TypeBird animal, TypeOfSkin skin);
    void SetCurrentSkin(TypeBird animal, TypeOfSkin skin);
    std::string GetCurrentSkin(TypeBird animal) const;
    // The animal's chosen skin is this one.
    bool IsSkinInUse(TypeBird animal, TypeOfSkin skin) const;
    static std::string SkinName(TypeBird animal, TypeOfSkin skin);

    // Launcher skins.
    bool IsCannonSkinOwned(int id) const;
    void OwnCannonSkin(int id);
    bool HasSeenCannonSkin(int id) const;
    void MarkCannonSkinSeen(int id);
    int GetCurrentCannonId() const;
    void SetCurrentCannonId(int id);
    int GetCurrentAdsCannonSkin() const;
    void SetCurrentAdsCannonSkin(int count);
    int GetCurrentQuestDone() const;
    void SetCurrentQuestDone(int count);
    // "Skin/Cannon/skin03_wheel" for id 3.
    static std::string CannonWheelSprite(int id);

    // Spins and counters.
    int GetTimeFreeSpin() const;
    void SetTimeFreeSpin(int hours);
    int GetSpinInGame() const;
    void SetSpinInGame(int spins);
    void AddSpinInGame(int delta) { SetSpinInGame(GetSpinInGame() + delta); }
    int GetSpinCount() const { return GetSpinInGame(); }
    void StampFreeSpin();
    bool IsFreeSpinReady();
    void ConsumeFreeSpin();
    DateTime GetNextFreeSpinTime() const;
    int GetTotalSpinClick() const;
    void SetTotalSpinClick(int total);
    int GetTotalQuestClick() const;
    void SetTotalQuestClick(int total);
    int GetTotalShopClick() const;
    void SetTotalShopClick(int total);

    // Remote mirrors (written by remote configuration) and the lose screen's marks.
    float GetTimeScaleInGameplay() const;
    void SetTimeScaleInGameplay(float scale);
    int GetActiveTutNotUseSkill() const;
    void SetActiveTutNotUseSkill(int value);
    int GetCanSelectCharIfLose() const;
    void SetCanSelectCharIfLose(int value);
    int GetPullBackToControl() const;
    void SetPullBackToControl(int value);
    float GetRotateInput() const;
    void SetRotateInput(float value);
    void SetSpeedInput(float value);
    int GetSetFreeClosePanel() const;
    void SetSetFreeClosePanel(int value);
    int GetMaxLevelNotShowButtonInWin() const;
    void SetMaxLevelNotShowButtonInWin(int value);
    void SetLevelRate(const std::string& levelRate);
    int GetLastLevelFail() const;
    void SetLastLevelFail(int map);
    int GetLastAnimalNotUseSkill() const;
    void SetLastAnimalNotUseSkill(int animal);

    void DeleteKey(const std::string& key);

    // The id of the map in play, or the Normal progress between maps; 0 while no level flow runs. The
    // level flow says where to ask (set once, like a component registration).
    static int MapInPlay();
    static void SetMapInPlaySource(int (*source)());

    // Last computed next free-spin time (IsFreeSpinReady).
    DateTime nextFreeSpinTime;
};
