#include "core/GameManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "animals/TypeBird.h"
#include "core/ConfigParams.h"
#include "core/GameEvents.h"
#include "core/SmartPool.h"
#include "data/DataManager.h"
#include "meta/ButtonCoin.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonGraphic.h"
#include "platform/SpriteRenderer.h"
#include "powerups/PowerupManager.h"
#include "powerups/TypeOfPowerup.h"
#include "screens/TextAddReward.h"
#include "sdk/core/VDevice.h"
#include "sdk/core/VantorSettings.h"
#include "services/VantorChecking.h"
#include "shell/UIManager.h"

namespace {
// Stored keys: "X" + n is the literal followed by the decimal number, "X" + animal by the TypeBird name.
constexpr const char* kMapNormal = "KEY_DATA_MAP";
constexpr const char* kMapHard = "KEY_DATA_MAP_HARD";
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
constexpr const char* kDefaultOwnedSkins = ",normal,";

Settings& Store() { return Settings::Current(); }

std::string Key(const char* prefix, int n) { return prefix + std::to_string(n); }
std::string Key(const char* prefix, TypeBird animal) { return std::string(prefix) + KEnum::Name(animal); }

void SetIntAndSave(const std::string& key, int value) {
    Store().SetInt(key, value);
    Store().Save();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The stored time of the last free spin; empty when none, or when the text is not a date (logged).
std::optional<DateTime> FreeSpinStamp() {
    if (!Store().HasKey(kFreeSpinStamp)) return std::nullopt;
    auto stamp = DateTime::FromBinaryText(Store().GetString(kFreeSpinStamp));
    if (!stamp) Log::Warning(std::string("unreadable ") + kFreeSpinStamp + ": the free spin counts as ready");
    return stamp;
}

template <class T>
T PickOne(const std::vector<T>& candidates, T none) {
    if (candidates.empty()) return none;
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}
}  // namespace

DataManager* GameManager::Data() { return DataManager::Instance(); }

// ---- Progress and mode ----

int GameManager::GetMapNormal() const { return Store().GetInt(kMapNormal, 1); }
void GameManager::SetMapNormal(int map) { SetIntAndSave(kMapNormal, map); }
int GameManager::GetMapHard() const { return Store().GetInt(kMapHard, 1); }
void GameManager::SetMapHard(int map) { SetIntAndSave(kMapHard, map); }

int GameManager::GetMapUnlocked() const { return GetCurrentMode() == Mode::Hard ? GetMapHard() : GetMapNormal(); }

void GameManager::SetMapUnlocked(int map) {
    if (GetCurrentMode() == Mode::Hard)
        SetMapHard(map);
    else
        SetMapNormal(map);
}

Mode GameManager::GetCurrentMode() const {
    if (GetActiveMode() == 0) return Mode::Normal;
    return Store().GetInt(kCurrentMode, 0) == static_cast<int>(Mode::Hard) ? Mode::Hard : Mode::Normal;
}

void GameManager::SetCurrentMode(Mode mode) { Store().SetInt(kCurrentMode, static_cast<int>(mode)); }
int GameManager::GetNumberMapUnlockMode() const { return Store().GetInt(kNumberMapUnlockMode, 15); }
int GameManager::GetActiveMode() const { return Store().GetInt(kActiveMode, 1); }

bool GameManager::CanPlayMap(int map, Mode mode, bool showNotice) const {
    if (mode != Mode::Hard) return true;
    // A group size below 1 cannot come from the game; read it as groups of one rather than divide by it.
    const int n = std::max(1, GetNumberMapUnlockMode());
    const int reached = GetMapNormal();
    const int groupNormal = (reached - 1) / n;
    const int groupHard = (map - 1) / n;
    if (groupNormal - groupHard > 1) return true;
    if (reached > MAX_MAP - 1) return true;
    if (showNotice)
        GameEvents::Get().onNotice.Push("Require pass map " + std::to_string(std::min(n * (groupHard + 2), MAX_MAP)) +
                                        " Normal");
    return false;
}

std::string GameManager::GetStarKeyPrefix() const { return GetCurrentMode() == Mode::Hard ? kStarHard : kStarNormal; }

int GameManager::GetStar(int map) const { return Store().GetInt(GetStarKeyPrefix() + std::to_string(map), 0); }

int GameManager::SaveBestStar(int star) {
    const std::string key = GetStarKeyPrefix() + std::to_string(currentMap);
    const int stored = Store().GetInt(key, 0);
    if (stored >= star) return stored;
    SetIntAndSave(key, star);
    return star;
}

bool GameManager::HasSeenAnimal(TypeBird animal) const { return Store().HasKey(Key(kSeenAnimal, animal)); }
void GameManager::MarkAnimalSeen(TypeBird animal) { Store().SetInt(Key(kSeenAnimal, animal), 0); }

// ---- Coins ----

int GameManager::GetCoin() const { return Store().GetInt(kCoin, 0); }
void GameManager::SetCoin(int coin) { SetIntAndSave(kCoin, coin); }

void GameManager::AddMoneyAnimated(int amount, EarnSourceFrom source, std::function<void()> onDone) {
    const int before = GetCoin();
    const int after = before + amount;
    VantorChecking::Instance()->LogResource("source", KEnum::Name(source), "coin", "", amount, before, after);
    SetCoin(after);
    // A count still running lands first, so its own onDone runs and the labels start from its end.
    coinTween_.Kill(true);
    Ref<GameManager> self(this);
    coinTween_ = Tweens::Number(static_cast<float>(before), static_cast<float>(after), 1.0f,
                                [self](float shown) {
                                    if (self) self->ShowCoins(static_cast<int>(std::lround(shown)));
                                })
                     .SetEase(Ease::Linear)
                     .SetIgnoreTimeScale()
                     .SetLink(gameObject())
                     .OnComplete([onDone = std::move(onDone)] {
                         if (onDone) onDone();
                     });
}

void GameManager::SpendCoin(std::function<void()> onDone, int price) {
    const int coin = GetCoin();
    if (coin < price) {
        GameEvents::Get().onNotice.Push("Not enough coin !");
        UIManager::Instance()->SetActiveShop(true);
        return;
    }
    coinTween_.Kill(true);
    SetCoin(coin - price);
    ShowCoins(coin - price);
    Data()->AddQuestProgress(TypeOfQuest::SpendXGold, price);
    if (onDone) onDone();
}

void GameManager::ShowCoins(int amount) {
    // A copy: a label may remove itself while it is told.
    const std::vector<Ref<ButtonCoin>> displays = coinDisplays;
    for (const auto& display : displays)
        if (display) display->SetCoinText(amount);
}

void GameManager::AddCoinDisplay(ButtonCoin& display) {
    RemoveCoinDisplay(display);
    coinDisplays.emplace_back(&display);
}

void GameManager::RemoveCoinDisplay(ButtonCoin& display) {
    const Ref<ButtonCoin> ref(&display);
    std::erase_if(coinDisplays, [&ref](const Ref<ButtonCoin>& d) { return !d || d == ref; });
}

void GameManager::ShowRewardText(int amount, const Transform& from, Transform& parent, TypeOfRewardBase type,
                                 EarnSourceFrom source, std::function<void()> onDone) {
    SmartPool* pool = SmartPool::Instance();
    GameObject* copy = pool && !rewardTextTemplate.empty() ? pool->Spawn(rewardTextTemplate, from.position(), 0) : nullptr;
    TextAddReward* text = copy ? copy->GetComponent<TextAddReward>() : nullptr;
    if (!text) {
        // Nothing to show it with: the reward is granted all the same.
        Log::Error("reward text \"" + rewardTextTemplate + "\" is missing; the reward is granted without it");
        if (copy) pool->Despawn(*copy);
        if (type == TypeOfRewardBase::Coin) {
            AddMoneyAnimated(amount, source, std::move(onDone));
            return;
        }
        if (PowerupManager* powerups = PowerupManager::Instance())
            powerups->AddPowerup(static_cast<TypeOfPowerup>(static_cast<int>(type) - 1), amount, source);
        if (onDone) onDone();
        return;
    }
    copy->transform().SetParent(&parent, true);
    text->Setup(amount, type, source, std::move(onDone));
}

TypeOfRewardBase GameManager::PowerupToRewardType(TypeOfPowerup powerup) {
    for (TypeOfPowerup p : EnumTraits<TypeOfPowerup>::values)
        if (p == powerup) return static_cast<TypeOfRewardBase>(static_cast<int>(p) + 1);
    return TypeOfRewardBase::Coin;
}

// ---- Animal skins ----

bool GameManager::IsSkinOwned(TypeBird animal, TypeOfSkin skin) const {
    const std::string owned = Store().GetString(Key(kOwnedSkins, animal), kDefaultOwnedSkins);
    return owned.find("," + Lower(KEnum::Name(skin)) + ",") != std::string::npos;
}

void GameManager::AddOwnedSkin(TypeBird animal, TypeOfSkin skin) {
    if (IsSkinOwned(animal, skin)) return;
    const std::string key = Key(kOwnedSkins, animal);
    const std::string owned = Store().GetString(key, kDefaultOwnedSkins) + Lower(KEnum::Name(skin)) + ",";
    Store().SetString(key, owned);
    Store().Save();
    Log::Info(key + " " + owned);
    SetCurrentSkin(animal, skin);
}

void GameManager::SetCurrentSkin(TypeBird animal, TypeOfSkin skin) {
    Store().SetString(Key(kCurrentSkin, animal), Lower(KEnum::Name(skin)));
    Store().Save();
}

std::string GameManager::GetCurrentSkin(TypeBird animal) const {
    return Store().GetString(Key(kCurrentSkin, animal), "normal");
}

bool GameManager::IsSkinInUse(TypeBird animal, TypeOfSkin skin) const {
    return GetCurrentSkin(animal) == Lower(KEnum::Name(skin));
}

void GameManager::ClaimSkin(const DataSkin& row) {
    AddOwnedSkin(row.typeOfCharacter, row.typeOfSkin);
    UIManager::Instance()->ShowClaimNewSkin(row);
}

const std::vector<DataSkin>& GameManager::GetDataSkins() const { return Data()->dataSkins; }

int GameManager::GetFirstSkinWithVariant() const {
    const auto& rows = GetDataSkins();
    for (size_t k = 0; k < rows.size(); ++k)
        if (rows[k].typeOfSkin != TypeOfSkin::Normal) return static_cast<int>(k);
    return -1;
}

int GameManager::GetLastSkinWithVariant() const {
    const auto& rows = GetDataSkins();
    for (int k = static_cast<int>(rows.size()) - 1; k >= 0; --k)
        if (rows[k].typeOfSkin != TypeOfSkin::Normal) return k;
    return -1;
}

int GameManager::CountOwnedSkins(TypeBird animal) const {
    const auto& rows = GetDataSkins();
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const DataSkin& row) {
        return row.typeOfCharacter == animal && IsSkinOwned(animal, row.typeOfSkin);
    }));
}

std::string GameManager::GetSkeletonPath(TypeBird animal) {
    switch (animal) {
        case TypeBird::Monkey: return "Skin/Monkey/monkey_SkeletonData";
        case TypeBird::Hog: return "Skin/Hog/character02_hog_SkeletonData";
        case TypeBird::Rabbit: return "Skin/Rabbit/new/character03_rabbit1_SkeletonData";
        case TypeBird::Boom: return "Skin/Boom/character04_hedgehog_SkeletonData";
        case TypeBird::Bigboi: return "Skin/Elephant/character06_elephant_SkeletonData";
        case TypeBird::Gorillaaa: return "Skin/Gorilla/character05_gorilla_SkeletonData";
        case TypeBird::Slothhh: return "Skin/Sloth/character07_sloth_SkeletonData";
        default: return "";
    }
}

std::string GameManager::SkinName(TypeBird animal, TypeOfSkin skin) {
    const std::string name = Lower(KEnum::Name(skin));
    if (animal != TypeBird::Rabbit) return name;
    return skin == TypeOfSkin::Normal ? "rappid1" : "rappid1_" + name;
}

void GameManager::ApplySkinToUi(const DataSkin& row, SkeletonGraphic& skeleton) const {
    // Animals without skin data keep the skeleton their template gave them.
    if (auto path = GetSkeletonPath(row.typeOfCharacter); !path.empty()) skeleton.SetSkeletonDataAsset(path);
    skeleton.SetInitialSkinName(SkinName(row.typeOfCharacter, row.typeOfSkin));
    skeleton.Initialize(true);
}

void GameManager::ApplySkinToWorld(const DataSkin& row, SkeletonAnimation& skeleton) const {
    if (auto path = GetSkeletonPath(row.typeOfCharacter); !path.empty()) skeleton.SetSkeletonDataAsset(path);
    skeleton.SetInitialSkinName(SkinName(row.typeOfCharacter, row.typeOfSkin));
    skeleton.Initialize(true);
}

int GameManager::GetRandomUnownedReachedSkinIndex() const {
    std::vector<int> candidates;
    const int reached = GetMapUnlocked();
    for (const DataSkin& row : GetDataSkins())
        if (!IsSkinOwned(row.typeOfCharacter, row.typeOfSkin) && row.levelUnlock < reached &&
            row.typeOfSkin != TypeOfSkin::Normal)
            candidates.push_back(row.id);
    return PickOne(candidates, -1);
}

int GameManager::GetRandomOwnedVariantSkinId() const {
    std::vector<int> candidates;
    for (const DataSkin& row : GetDataSkins())
        if (IsSkinOwned(row.typeOfCharacter, row.typeOfSkin) && row.typeOfSkin != TypeOfSkin::Normal)
            candidates.push_back(row.id);
    return PickOne(candidates, -1);
}

namespace {
DataSkin RowOrFirst(const std::vector<DataSkin>& rows, int id) {
    if (id >= 0 && id < static_cast<int>(rows.size())) return rows[id];
    return rows.empty() ? DataSkin{} : rows.front();
}
}  // namespace

DataSkin GameManager::GetRandomOwnedVariantRow() const {
    return RowOrFirst(GetDataSkins(), GetRandomOwnedVariantSkinId());
}

DataSkin GameManager::GetSkinOffer() const {
    const int id = GetRandomUnownedReachedSkinIndex();
    return id == -1 ? GetRandomOwnedVariantRow() : RowOrFirst(GetDataSkins(), id);
}

bool GameManager::HasSkinRewardForCurrentMap() const {
    Log::Info(std::to_string(currentMap));
    const auto& rows = GetDataSkins();
    return std::any_of(rows.begin(), rows.end(), [this](const DataSkin& row) {
        return row.levelUnlock == currentMap && !IsSkinOwned(row.typeOfCharacter, row.typeOfSkin);
    });
}

DataSkin GameManager::GetSkinRowForCurrentMap() const {
    const auto& rows = GetDataSkins();
    for (const DataSkin& row : rows)
        if (row.levelUnlock == currentMap) return row;
    return RowOrFirst(rows, 0);
}

// ---- Launcher skins ----

bool GameManager::IsCannonSkinOwned(int id) const { return Store().HasKey(Key(kCannonOwned, id)); }
// A skin is paid for with coins or videos that are already stored: it is stored at once too.
void GameManager::OwnCannonSkin(int id) { SetIntAndSave(Key(kCannonOwned, id), 1); }
bool GameManager::HasSeenCannonSkin(int id) const { return Store().HasKey(Key(kCannonSeen, id)); }
void GameManager::MarkCannonSkinSeen(int id) { Store().SetInt(Key(kCannonSeen, id), 1); }
int GameManager::GetCurrentCannonId() const { return Store().GetInt(kCurrentCannon, 1); }
void GameManager::SetCurrentCannonId(int id) { SetIntAndSave(kCurrentCannon, id); }
int GameManager::GetCurrentAdsCannonSkin() const { return Store().GetInt(kAdsCannonSkin, 0); }
void GameManager::SetCurrentAdsCannonSkin(int count) { SetIntAndSave(kAdsCannonSkin, count); }
int GameManager::GetCurrentQuestDone() const { return Store().GetInt(kQuestDone, 0); }
void GameManager::SetCurrentQuestDone(int count) { Store().SetInt(kQuestDone, count); }

std::string GameManager::CannonWheelSprite(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "skin%02d_wheel", id);
    return std::string("Skin/Cannon/") + name;
}

void GameManager::ApplyCannonSkin(SkeletonAnimation& skeleton, SpriteRenderer* wheel) const {
    const int id = GetCurrentCannonId();
    skeleton.SetInitialSkinName(std::to_string(id));
    if (wheel) wheel->SetSprite(CannonWheelSprite(id));
    skeleton.Initialize(true);
}

// ---- Spins and counters ----

int GameManager::GetTimeFreeSpin() const { return Store().GetInt(kTimeFreeSpin, 24); }
void GameManager::SetTimeFreeSpin(int hours) { Store().SetInt(kTimeFreeSpin, hours); }
int GameManager::GetSpinInGame() const { return Store().GetInt(kSpinInGame, 0); }
void GameManager::SetSpinInGame(int spins) { SetIntAndSave(kSpinInGame, spins); }

void GameManager::StampFreeSpin() { Store().SetString(kFreeSpinStamp, Clock::Now().ToBinaryText()); }

bool GameManager::IsFreeSpinReady() {
    const auto stamp = FreeSpinStamp();
    if (!stamp) return true;
    nextFreeSpinTime = stamp->AddHours(GetTimeFreeSpin());
    return nextFreeSpinTime <= Clock::Now();
}

void GameManager::ConsumeFreeSpin() {
    if (IsFreeSpinReady()) StampFreeSpin();
}

DateTime GameManager::GetNextFreeSpinTime() const {
    const auto stamp = FreeSpinStamp();
    return stamp ? stamp->AddHours(GetTimeFreeSpin()) : Clock::Now();
}

int GameManager::GetTotalSpinClick() const { return Store().GetInt(kTotalSpinClick, 0); }
void GameManager::SetTotalSpinClick(int total) { Store().SetInt(kTotalSpinClick, total); }
int GameManager::GetTotalQuestClick() const { return Store().GetInt(kTotalQuestClick, 0); }
void GameManager::SetTotalQuestClick(int total) { Store().SetInt(kTotalQuestClick, total); }
int GameManager::GetTotalShopClick() const { return Store().GetInt(kTotalShopClick, 0); }
void GameManager::SetTotalShopClick(int total) { Store().SetInt(kTotalShopClick, total); }

// ---- Remote mirrors ----

float GameManager::GetTimeScaleInGameplay() const { return Store().GetFloat(kTimeScaleInGameplay, 1.0f); }
void GameManager::SetTimeScaleInGameplay(float scale) { Store().SetFloat(kTimeScaleInGameplay, scale); }
int GameManager::GetActiveTutNotUseSkill() const { return Store().GetInt(kActiveTutNotUseSkill, 1); }
void GameManager::SetActiveTutNotUseSkill(int value) { Store().SetInt(kActiveTutNotUseSkill, value); }
int GameManager::GetCanSelectCharIfLose() const { return Store().GetInt(kCanSelectCharIfLose, 1); }
void GameManager::SetCanSelectCharIfLose(int value) { Store().SetInt(kCanSelectCharIfLose, value); }
int GameManager::GetPullBackToControl() const { return Store().GetInt(kPullBackToControl, 0); }
void GameManager::SetPullBackToControl(int value) { Store().SetInt(kPullBackToControl, value); }
float GameManager::GetRotateInput() const { return Store().GetFloat(kRotateInput, 7.0f); }
void GameManager::SetRotateInput(float value) { Store().SetFloat(kRotateInput, value); }
void GameManager::SetSpeedInput(float value) { Store().SetFloat(kSpeedInput, value); }
int GameManager::GetSetFreeClosePanel() const { return Store().GetInt(kSetFreeClosePanel, 0); }
void GameManager::SetSetFreeClosePanel(int value) { Store().SetInt(kSetFreeClosePanel, value); }
int GameManager::GetMaxLevelNotShowButtonInWin() const { return Store().GetInt(kMaxLevelNotShowButtonInWin, 3); }
void GameManager::SetMaxLevelNotShowButtonInWin(int value) { Store().SetInt(kMaxLevelNotShowButtonInWin, value); }
void GameManager::SetLevelRate(const std::string& levelRate) { ConfigParams::Get().levelRate.SetValue(levelRate); }
int GameManager::GetLastLevelFail() const { return Store().GetInt(kLastLevelFail, -1); }
void GameManager::SetLastLevelFail(int map) { Store().SetInt(kLastLevelFail, map); }
int GameManager::GetLastAnimalNotUseSkill() const { return Store().GetInt(kLastAnimalNotUseSkill, -1); }
void GameManager::SetLastAnimalNotUseSkill(int animal) { Store().SetInt(kLastAnimalNotUseSkill, animal); }

// ---- Other ----

void GameManager::OpenStorePage() const {
    const VantorSettings settings = VantorSettings::Current();
    VDevice::Current().OpenUrl(settings.storeAddress + settings.gameId);
}

void GameManager::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
