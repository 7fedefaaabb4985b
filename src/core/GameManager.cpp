/*
 * Changes the coin balance, pays out rewards, answers questions about the skin table and dresses
 * skeletons. Stored values go through the inherited progress accessors first, and screens then
 * hear of the change through FlowEvents. A reward passes from ShowRewardText to GrantReward, which
 * ends in AddMoneyAnimated for coins or in PowerupManager for powerups. The random skin pickers
 * return row ids, which RowOrFirst uses as positions, so the table has to keep each row's id equal
 * to its index.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "animals/TypeBird.h"
#include "core/ConfigParams.h"
#include "core/FlowEvents.h"
#include "core/GameEvents.h"
#include "core/SmartPool.h"
#include "data/DataManager.h"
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
#include "sdk/core/VDevice.h"
#include "sdk/core/VantorSettings.h"
#include "services/VantorChecking.h"

namespace {
template <class T>
T PickOne(const std::vector<T>& candidates, T none) {
    // The size is passed as the upper bound below, which relies on Range excluding it; an empty
    // list has to leave here, before there is an element to index.
    if (candidates.empty()) return none;
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}
}  // namespace

// SpendCoin and GetDataSkins use the result without a check, so the DataManager has to exist
// before coins are spent or skins are looked up.
DataManager* GameManager::Data() { return DataManager::Instance(); }

// ---- Progress and mode ----

int GameManager::SaveBestStar(int star) {
    const int stored = GetStar(currentMap);
    // Only an improvement is written: stored 2 and new 3 stores 3, while stored 3 and new 1 writes
    // nothing and returns 3.
    if (stored >= star) return stored;
    SetStar(currentMap, star);
    return star;
}

// ---- Coins ----

void GameManager::AddMoneyAnimated(int amount, EarnSourceFrom source, std::function<void()> onDone) {
    const int before = GetCoin();
    const int after = before + amount;
    VantorChecking::Instance()->LogResource("source", KEnum::Name(source), "coin", "", amount, before, after);
    // The balance is final before the count-up begins and only the labels lag. With 500 coins and
    // a gain of 200, a purchase made halfway through the count already sees 700.
    SetCoin(after);
    // A count still running lands first, so its own onDone runs and the labels start from its end.
    coinTween_.Kill(true);
    // The tween callback can outlive the manager, so it holds a Ref and tests it instead of
    // capturing this.
    Ref<GameManager> self(this);
    coinTween_ = Tweens::Number(static_cast<float>(before), static_cast<float>(after), 1.0f,
                                [self](float shown) {
                                    // The tween runs in floats; rounding makes the labels show the
                                    // nearest whole coin, so 649.7 appears as 650 and not 649.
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
        // The price and the balance travel together so that a receiver can work out the gap, for
        // example {1000, 350}. A balance equal to the price is enough and does not come here.
        FlowEvents::Get().coinsShort.Push({price, coin});
        return;
    }
    // A count-up still running is finished first; its next step would otherwise overwrite the
    // labels with an amount from before the payment.
    coinTween_.Kill(true);
    SetCoin(coin - price);
    ShowCoins(coin - price);
    // The quest advances by the coins spent, not by one per purchase.
    Data()->AddQuestProgress(TypeOfQuest::SpendXGold, price);
    if (onDone) onDone();
}

void GameManager::ShowCoins(int amount) { FlowEvents::Get().coinsChanged.Push({amount}); }

void GameManager::ShowRewardText(int amount, const Transform& from, Transform& parent, TypeOfRewardBase type,
                                 EarnSourceFrom source, std::function<void()> onDone) {
    Subject<RewardTextRequested>& texts = FlowEvents::Get().rewardTextRequested;
    // Nothing to show it with: the reward is granted all the same.
    if (texts.SubscriberCount() == 0) {
        GrantReward(amount, type, source, std::move(onDone));
        return;
    }
    // Both transforms go out as plain pointers to the caller's objects, so a receiver that needs
    // the position later has to copy it during the push.
    texts.Push({amount, &from, &parent, type, source, std::move(onDone)});
}

void GameManager::GrantReward(int amount, TypeOfRewardBase type, EarnSourceFrom source,
                              std::function<void()> onDone) {
    // Coins hand onDone to the count-up, so it runs about a second later, whereas the powerup
    // branch runs it before returning.
    if (type == TypeOfRewardBase::Coin) {
        AddMoneyAnimated(amount, source, std::move(onDone));
        return;
    }
    // Reward types follow the powerup order shifted up by one, the inverse of PowerupToRewardType:
    // reward value 3 is powerup value 2. Without a PowerupManager nothing is added, yet onDone
    // still runs so the caller's flow continues.
    if (PowerupManager* powerups = PowerupManager::Instance())
        powerups->AddPowerup(static_cast<TypeOfPowerup>(static_cast<int>(type) - 1), amount, source);
    if (onDone) onDone();
}

TypeOfRewardBase GameManager::PowerupToRewardType(TypeOfPowerup powerup) {
    // Only declared powerups are converted, for example value 2 to reward value 3. An undeclared
    // value falls through to Coin instead of becoming an invalid reward type.
    for (TypeOfPowerup p : EnumTraits<TypeOfPowerup>::values)
        if (p == powerup) return static_cast<TypeOfRewardBase>(static_cast<int>(p) + 1);
    return TypeOfRewardBase::Coin;
}

// ---- Animal skins ----

void GameManager::ClaimSkin(const DataSkin& row) {
    // Ownership is stored before the push, so a listener that asks IsSkinOwned already gets the
    // new answer.
    AddOwnedSkin(row.typeOfCharacter, row.typeOfSkin);
    FlowEvents::Get().skinClaimed.Push({&row});
}

const std::vector<DataSkin>& GameManager::GetDataSkins() const { return Data()->dataSkins; }

// Returns a position in the table, or -1 when the table is empty or holds only Normal rows.
int GameManager::GetFirstSkinWithVariant() const {
    const auto& rows = GetDataSkins();
    for (size_t k = 0; k < rows.size(); ++k)
        if (rows[k].typeOfSkin != TypeOfSkin::Normal) return static_cast<int>(k);
    return -1;
}

int GameManager::GetLastSkinWithVariant() const {
    const auto& rows = GetDataSkins();
    // The index is signed because the loop ends by stepping to -1; an unsigned one would wrap
    // around and never fail the test.
    for (int k = static_cast<int>(rows.size()) - 1; k >= 0; --k)
        if (rows[k].typeOfSkin != TypeOfSkin::Normal) return k;
    return -1;
}

int GameManager::CountOwnedSkins(TypeBird animal) const {
    // Counts table rows, so an owned Normal row is included, while an owned skin without a row is
    // not.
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

void GameManager::ApplySkinToUi(const DataSkin& row, SkeletonGraphic& skeleton) const {
    // Animals without skin data keep the skeleton their template gave them.
    if (auto path = GetSkeletonPath(row.typeOfCharacter); !path.empty()) skeleton.SetSkeletonDataAsset(path);
    // The asset and the skin name have to be set before Initialize, which builds the skeleton from
    // them; true forces the rebuild even when the skeleton was already initialised.
    skeleton.SetInitialSkinName(SkinName(row.typeOfCharacter, row.typeOfSkin));
    skeleton.Initialize(true);
}

void GameManager::ApplySkinToWorld(const DataSkin& row, SkeletonAnimation& skeleton) const {
    if (auto path = GetSkeletonPath(row.typeOfCharacter); !path.empty()) skeleton.SetSkeletonDataAsset(path);
    skeleton.SetInitialSkinName(SkinName(row.typeOfCharacter, row.typeOfSkin));
    skeleton.Initialize(true);
}

// The result is the row's id, or -1 without a candidate. The level test is strict: with map 10 as
// the highest unlocked, a skin of level 9 qualifies and one of level 10 does not.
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
// An id outside the table, including the pickers' -1, yields the first row, and an empty table
// yields a default row, so callers get a row in every case.
DataSkin RowOrFirst(const std::vector<DataSkin>& rows, int id) {
    if (id >= 0 && id < static_cast<int>(rows.size())) return rows[id];
    return rows.empty() ? DataSkin{} : rows.front();
}
}  // namespace

DataSkin GameManager::GetRandomOwnedVariantRow() const {
    return RowOrFirst(GetDataSkins(), GetRandomOwnedVariantSkinId());
}

// Prefers a skin the player still lacks, then an owned variant, then the table's first row. The
// result may therefore be owned already, and a caller that cares has to check.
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

// Ownership is not looked at here; HasSkinRewardForCurrentMap answers that. With no row for the
// map the first row of the table comes back, so the result alone does not prove that the map has a
// skin.
DataSkin GameManager::GetSkinRowForCurrentMap() const {
    const auto& rows = GetDataSkins();
    for (const DataSkin& row : rows)
        if (row.levelUnlock == currentMap) return row;
    return RowOrFirst(rows, 0);
}

// ---- Launcher skins ----

void GameManager::ApplyCannonSkin(SkeletonAnimation& skeleton, SpriteRenderer* wheel) const {
    const int id = GetCurrentCannonId();
    // The skeleton's skins are named by the plain decimal id, so id 3 selects the skin "3". The
    // wheel is a separate sprite that has to be changed along with it, where there is one.
    skeleton.SetInitialSkinName(std::to_string(id));
    if (wheel) wheel->SetSprite(CannonWheelSprite(id));
    skeleton.Initialize(true);
}

// ---- Spins and counters ----

// ---- Remote mirrors ----

// ---- Other ----

void GameManager::OpenStorePage() const {
    const VantorSettings settings = VantorSettings::Current();
    // The two parts are joined without a separator, so storeAddress has to end with whatever
    // belongs before the id.
    VDevice::Current().OpenUrl(settings.storeAddress + settings.gameId);
}

