/*
 * Passes the player's values straight to the current settings store, each getter supplying a
 * default for a key that is absent. Setters differ in durability: some save at once, the others
 * only set the value and leave it to the next save of the store. The current mode decides which
 * map and star keys are used, so the mode has to be right before those are read or written. Only
 * the level rate, which goes to ConfigParams, the source of the map in play and the last computed
 * free-spin time live outside the store.
 */
#include "core/PlayerProgress.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "animals/TypeBird.h"
#include "core/ConfigParams.h"
#include "core/GameEvents.h"
#include "data/DataEnums.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {
// Stored keys: "X" + n is the literal followed by the decimal number, "X" + animal by the TypeBird name.
constexpr const char* kMapNormal = "KEY_DATA_MAP";
constexpr const char* kMapHard = "KEY_DATA_MAP_HARD";
// The Normal prefix is also the start of the Hard one, but a digit follows it directly where the
// Hard key has an underscore, so the two sets of star keys cannot collide.
constexpr const char* kStarNormal = "KEY_DATA_STAR_IN_MAP";
constexpr const char* kStarHard = "KEY_DATA_STAR_IN_MAP_HARD";
constexpr const char* kCoin = "COIN_IN_GAME";
constexpr const char* kCurrentMode = "CURRENT_MODE";
constexpr const char* kActiveMode = "ACTIVE_MODE";
constexpr const char* kNumberMapUnlockMode = "NUMBER_MAP_UNLOCK_MODE";
constexpr const char* kSeenAnimal = "SEEN_TYPE_BIRD";
constexpr const char* kOwnedSkins = "KEY_DATA_ID_SKIN_OWNED";
constexpr const char* kCurrentSkin = "KEY_DATA_ID_CURRENT_SKIN";
constexpr const char* kCannonOwned = "CANNON_KEY";
constexpr const char* kCannonSeen = "SEEN_CANNON_SKIN";
constexpr const char* kCurrentCannon = "CurrentCannonId";
constexpr const char* kAdsCannonSkin = "CurrentAdsCannonSkin";
constexpr const char* kQuestDone = "CurrentQuestDone";
constexpr const char* kTimeFreeSpin = "TIME_FREE_SPIN";
constexpr const char* kSpinInGame = "SpinInGame";
constexpr const char* kFreeSpinStamp = "KEY_FREE_SPIN_DAILY_GRUMVEL";
constexpr const char* kTotalSpinClick = "TOTAL_SPIN_CLICK";
constexpr const char* kTotalQuestClick = "TOTAL_QUEST_CLICK";
constexpr const char* kTotalShopClick = "TOTAL_SHOP_CLICK";
constexpr const char* kLastLevelFail = "LAST_LEVEL_FAIL";
constexpr const char* kLastAnimalNotUseSkill = "LAST_ANIMAL_NOT_USE_SKILL";
constexpr const char* kTimeScaleInGameplay = "TIME_SCALE_IN_GAMEPLAY";
constexpr const char* kActiveTutNotUseSkill = "ACTIVE_TUT_NOT_USE_SKILL";
constexpr const char* kCanSelectCharIfLose = "CAN_SELECT_CHAR_IF_LOSE";
constexpr const char* kPullBackToControl = "PULL_BACK_TO_CONTROL";
constexpr const char* kRotateInput = "ROTATE_INPUT";
constexpr const char* kSpeedInput = "SPEED_INPUT";
constexpr const char* kSetFreeClosePanel = "SET_FREE_CLOSE_PANEL";
constexpr const char* kMaxLevelNotShowButtonInWin = "MAX_LEVEL_NOT_SHOW_BUTTON_IN_WIN";
// Owned skins are kept as one text with a comma before and after each name. The outer commas
// matter: the search looks for a name between two commas, and adding a skin relies on the closing
// one.
constexpr const char* kDefaultOwnedSkins = ",normal,";

int (*mapInPlaySource)() = nullptr;

// Asked for on each access rather than kept, so this code holds no reference to settings that have
// since been replaced.
Settings& Store() { return Settings::Current(); }

std::string Key(const char* prefix, int n) { return prefix + std::to_string(n); }
// An animal its traits do not list has the name "", so its key would be the bare prefix, shared by
// all such values.
std::string Key(const char* prefix, TypeBird animal) { return std::string(prefix) + KEnum::Name(animal); }

void SetIntAndSave(const std::string& key, int value) {
    Store().SetInt(key, value);
    Store().Save();
}

std::string Lower(std::string text) {
    // The character is taken as unsigned char because tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The stored time of the last free spin; empty when none, or when the text is not a date (logged).
std::optional<DateTime> FreeSpinStamp() {
    // Checking for the key first keeps the normal case of no spin so far apart from an unreadable
    // stamp, so only the latter is logged.
    if (!Store().HasKey(kFreeSpinStamp)) return std::nullopt;
    auto stamp = DateTime::FromBinaryText(Store().GetString(kFreeSpinStamp));
    if (!stamp) Log::Warning(std::string("unreadable ") + kFreeSpinStamp + ": the free spin counts as ready");
    return stamp;
}
}  // namespace

// ---- Progress and mode ----

int PlayerProgress::GetMapNormal() const { return Store().GetInt(kMapNormal, 1); }
void PlayerProgress::SetMapNormal(int map) { SetIntAndSave(kMapNormal, map); }
int PlayerProgress::GetMapHard() const { return Store().GetInt(kMapHard, 1); }
void PlayerProgress::SetMapHard(int map) { SetIntAndSave(kMapHard, map); }
int PlayerProgress::GetMapUnlocked() const { return GetCurrentMode() == Mode::Hard ? GetMapHard() : GetMapNormal(); }

void PlayerProgress::SetMapUnlocked(int map) {
    if (GetCurrentMode() == Mode::Hard)
        SetMapHard(map);
    else
        SetMapNormal(map);
}

Mode PlayerProgress::GetCurrentMode() const {
    if (GetActiveMode() == 0) return Mode::Normal;
    // Any stored number other than 1 reads as Normal. The stored choice is left alone while modes
    // are inactive, so it counts again once they are active.
    return Store().GetInt(kCurrentMode, 0) == static_cast<int>(Mode::Hard) ? Mode::Hard : Mode::Normal;
}

void PlayerProgress::SetCurrentMode(Mode mode) { Store().SetInt(kCurrentMode, static_cast<int>(mode)); }
int PlayerProgress::GetNumberMapUnlockMode() const { return Store().GetInt(kNumberMapUnlockMode, 15); }
int PlayerProgress::GetActiveMode() const { return Store().GetInt(kActiveMode, 1); }

bool PlayerProgress::CanPlayMap(int map, Mode mode, bool showNotice) const {
    // Only the gate between the modes is tested here: a Normal map passes whatever the progress,
    // and a Hard map is not compared with the Hard progress.
    if (mode != Mode::Hard) return true;
    // A group size below 1 cannot come from the game; read it as groups of one rather than divide by it.
    const int n = std::max(1, GetNumberMapUnlockMode());
    const int reached = GetMapNormal();
    // Maps count from 1, so subtracting 1 puts maps 1 to 15 in group 0 and 16 to 30 in group 1
    // when n is 15.
    const int groupNormal = (reached - 1) / n;
    const int groupHard = (map - 1) / n;
    // Normal progress must be at least two groups ahead. With n at 15, Hard map 1 (group 0) opens
    // at Normal map 31 (group 2), and Hard map 16 at Normal map 46.
    if (groupNormal - groupHard > 1) return true;
    // Reaching the last map opens all of Hard. Without this the final groups would stay shut: with
    // n at 15, map 215 is in group 14 and would need Normal map 241, beyond MAX_MAP.
    if (reached > MAX_MAP - 1) return true;
    // The map named is the last one of the group after the Hard map's own: for Hard map 1 and n at
    // 15 that is 15 * (0 + 2) = 30. The cap keeps the number within the existing maps.
    if (showNotice)
        GameEvents::Get().onNotice.Push("Require pass map " + std::to_string(std::min(n * (groupHard + 2), MAX_MAP)) +
                                        " Normal");
    return false;
}

std::string PlayerProgress::GetStarKeyPrefix() const { return GetCurrentMode() == Mode::Hard ? kStarHard : kStarNormal; }
int PlayerProgress::GetStar(int map) const { return Store().GetInt(GetStarKeyPrefix() + std::to_string(map), 0); }
// Overwrites the stored stars even with a lower number, so keeping the best result is up to the
// caller. Map 12 in Hard mode goes to "KEY_DATA_STAR_IN_MAP_HARD12".
void PlayerProgress::SetStar(int map, int star) { SetIntAndSave(GetStarKeyPrefix() + std::to_string(map), star); }
bool PlayerProgress::HasSeenAnimal(TypeBird animal) const { return Store().HasKey(Key(kSeenAnimal, animal)); }
// The key's presence is the mark and its value is not read, so storing 0 still means seen; only
// deleting the key undoes it.
void PlayerProgress::MarkAnimalSeen(TypeBird animal) { Store().SetInt(Key(kSeenAnimal, animal), 0); }

// ---- Coins ----

int PlayerProgress::GetCoin() const { return Store().GetInt(kCoin, 0); }
void PlayerProgress::SetCoin(int coin) { SetIntAndSave(kCoin, coin); }

// ---- Animal skins ----

bool PlayerProgress::IsSkinOwned(TypeBird animal, TypeOfSkin skin) const {
    const std::string owned = Store().GetString(Key(kOwnedSkins, animal), kDefaultOwnedSkins);
    // The commas around the name make it match a whole entry, so a skin whose name is part of
    // another's is not taken for owned.
    return owned.find("," + Lower(KEnum::Name(skin)) + ",") != std::string::npos;
}

void PlayerProgress::AddOwnedSkin(TypeBird animal, TypeOfSkin skin) {
    // A skin already owned ends the call here, so the list gets no duplicates and the worn skin
    // does not change.
    if (IsSkinOwned(animal, skin)) return;
    const std::string key = Key(kOwnedSkins, animal);
    // Appending the name and a comma keeps the list closed on both sides: adding a skin named "x"
    // turns ",normal," into ",normal,x,".
    const std::string owned = Store().GetString(key, kDefaultOwnedSkins) + Lower(KEnum::Name(skin)) + ",";
    Store().SetString(key, owned);
    Store().Save();
    Log::Info(key + " " + owned);
    // A newly owned skin is put on at once, after the list has been saved.
    SetCurrentSkin(animal, skin);
}

// Ownership is not checked here. The lower-case name is what gets stored, and IsSkinInUse compares
// against that same form.
void PlayerProgress::SetCurrentSkin(TypeBird animal, TypeOfSkin skin) {
    Store().SetString(Key(kCurrentSkin, animal), Lower(KEnum::Name(skin)));
    Store().Save();
}

std::string PlayerProgress::GetCurrentSkin(TypeBird animal) const {
    return Store().GetString(Key(kCurrentSkin, animal), "normal");
}

bool PlayerProgress::IsSkinInUse(TypeBird animal, TypeOfSkin skin) const {
    return GetCurrentSkin(animal) == Lower(KEnum::Name(skin));
}

std::string PlayerProgress::SkinName(TypeBird animal, TypeOfSkin skin) {
    const std::string name = Lower(KEnum::Name(skin));
    // The rabbit's skins go by other names: "rappid1" for Normal and "rappid1_" plus the skin name
    // for the rest. These are not the stored names, so do not pass them to the ownership or
    // current-skin keys.
    if (animal != TypeBird::Rabbit) return name;
    return skin == TypeOfSkin::Normal ? "rappid1" : "rappid1_" + name;
}

// ---- Launcher skins ----

bool PlayerProgress::IsCannonSkinOwned(int id) const { return Store().HasKey(Key(kCannonOwned, id)); }
// A skin is paid for with coins or videos that are already stored: it is stored at once too.
void PlayerProgress::OwnCannonSkin(int id) { SetIntAndSave(Key(kCannonOwned, id), 1); }
bool PlayerProgress::HasSeenCannonSkin(int id) const { return Store().HasKey(Key(kCannonSeen, id)); }
void PlayerProgress::MarkCannonSkinSeen(int id) { Store().SetInt(Key(kCannonSeen, id), 1); }
// Launcher 1 is current until another is chosen, even though no ownership key need exist for it.
int PlayerProgress::GetCurrentCannonId() const { return Store().GetInt(kCurrentCannon, 1); }
void PlayerProgress::SetCurrentCannonId(int id) { SetIntAndSave(kCurrentCannon, id); }
int PlayerProgress::GetCurrentAdsCannonSkin() const { return Store().GetInt(kAdsCannonSkin, 0); }
void PlayerProgress::SetCurrentAdsCannonSkin(int count) { SetIntAndSave(kAdsCannonSkin, count); }
int PlayerProgress::GetCurrentQuestDone() const { return Store().GetInt(kQuestDone, 0); }
void PlayerProgress::SetCurrentQuestDone(int count) { Store().SetInt(kQuestDone, count); }

std::string PlayerProgress::CannonWheelSprite(int id) {
    char name[32];
    // Ids are padded to two digits, so 12 gives "skin12_wheel" and 100 simply grows to
    // "skin100_wheel". The longest int still fits the buffer.
    std::snprintf(name, sizeof name, "skin%02d_wheel", id);
    return std::string("Skin/Cannon/") + name;
}

// ---- Spins and counters ----

int PlayerProgress::GetTimeFreeSpin() const { return Store().GetInt(kTimeFreeSpin, 24); }
void PlayerProgress::SetTimeFreeSpin(int hours) { Store().SetInt(kTimeFreeSpin, hours); }
int PlayerProgress::GetSpinInGame() const { return Store().GetInt(kSpinInGame, 0); }
void PlayerProgress::SetSpinInGame(int spins) { SetIntAndSave(kSpinInGame, spins); }
void PlayerProgress::StampFreeSpin() { Store().SetString(kFreeSpinStamp, Clock::Now().ToBinaryText()); }

bool PlayerProgress::IsFreeSpinReady() {
    const auto stamp = FreeSpinStamp();
    // Without a usable stamp the spin is ready, and nextFreeSpinTime keeps its earlier value.
    if (!stamp) return true;
    nextFreeSpinTime = stamp->AddHours(GetTimeFreeSpin());
    // The exact due time already counts as ready: a stamp of 10:00 with 24 hours is ready from
    // 10:00 the next day.
    return nextFreeSpinTime <= Clock::Now();
}

void PlayerProgress::ConsumeFreeSpin() {
    // Stamping only when ready keeps a call made during the wait from starting the wait again.
    if (IsFreeSpinReady()) StampFreeSpin();
}

DateTime PlayerProgress::GetNextFreeSpinTime() const {
    const auto stamp = FreeSpinStamp();
    // The wait is worked out from the current number of hours, so changing that number also moves
    // a wait already running. With no usable stamp the answer is the present moment. Unlike
    // IsFreeSpinReady, this leaves nextFreeSpinTime alone.
    return stamp ? stamp->AddHours(GetTimeFreeSpin()) : Clock::Now();
}

int PlayerProgress::GetTotalSpinClick() const { return Store().GetInt(kTotalSpinClick, 0); }
void PlayerProgress::SetTotalSpinClick(int total) { Store().SetInt(kTotalSpinClick, total); }
int PlayerProgress::GetTotalQuestClick() const { return Store().GetInt(kTotalQuestClick, 0); }
void PlayerProgress::SetTotalQuestClick(int total) { Store().SetInt(kTotalQuestClick, total); }
int PlayerProgress::GetTotalShopClick() const { return Store().GetInt(kTotalShopClick, 0); }
void PlayerProgress::SetTotalShopClick(int total) { Store().SetInt(kTotalShopClick, total); }

// ---- Remote mirrors ----

float PlayerProgress::GetTimeScaleInGameplay() const { return Store().GetFloat(kTimeScaleInGameplay, 1.0f); }
void PlayerProgress::SetTimeScaleInGameplay(float scale) { Store().SetFloat(kTimeScaleInGameplay, scale); }
int PlayerProgress::GetActiveTutNotUseSkill() const { return Store().GetInt(kActiveTutNotUseSkill, 1); }
void PlayerProgress::SetActiveTutNotUseSkill(int value) { Store().SetInt(kActiveTutNotUseSkill, value); }
int PlayerProgress::GetCanSelectCharIfLose() const { return Store().GetInt(kCanSelectCharIfLose, 1); }
void PlayerProgress::SetCanSelectCharIfLose(int value) { Store().SetInt(kCanSelectCharIfLose, value); }
int PlayerProgress::GetPullBackToControl() const { return Store().GetInt(kPullBackToControl, 0); }
void PlayerProgress::SetPullBackToControl(int value) { Store().SetInt(kPullBackToControl, value); }
float PlayerProgress::GetRotateInput() const { return Store().GetFloat(kRotateInput, 7.0f); }
void PlayerProgress::SetRotateInput(float value) { Store().SetFloat(kRotateInput, value); }
void PlayerProgress::SetSpeedInput(float value) { Store().SetFloat(kSpeedInput, value); }
int PlayerProgress::GetSetFreeClosePanel() const { return Store().GetInt(kSetFreeClosePanel, 0); }
void PlayerProgress::SetSetFreeClosePanel(int value) { Store().SetInt(kSetFreeClosePanel, value); }
int PlayerProgress::GetMaxLevelNotShowButtonInWin() const { return Store().GetInt(kMaxLevelNotShowButtonInWin, 3); }
void PlayerProgress::SetMaxLevelNotShowButtonInWin(int value) { Store().SetInt(kMaxLevelNotShowButtonInWin, value); }
// Goes to the shared configuration object instead of a key of this class.
void PlayerProgress::SetLevelRate(const std::string& levelRate) { ConfigParams::Get().levelRate.SetValue(levelRate); }
// Reads -1 until a map has been stored, unlike the click counters, which start at 0.
int PlayerProgress::GetLastLevelFail() const { return Store().GetInt(kLastLevelFail, -1); }
void PlayerProgress::SetLastLevelFail(int map) { Store().SetInt(kLastLevelFail, map); }
int PlayerProgress::GetLastAnimalNotUseSkill() const { return Store().GetInt(kLastAnimalNotUseSkill, -1); }
void PlayerProgress::SetLastAnimalNotUseSkill(int animal) { Store().SetInt(kLastAnimalNotUseSkill, animal); }

// ---- Other ----

int PlayerProgress::MapInPlay() { return mapInPlaySource ? mapInPlaySource() : 0; }
// The pointer is shared by the whole program, and a later call replaces the earlier source.
// Passing null makes MapInPlay return 0 again.
void PlayerProgress::SetMapInPlaySource(int (*source)()) { mapInPlaySource = source; }
// Afterwards the getter for that key returns its default, and a mark based on the key's presence
// is gone.
void PlayerProgress::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
