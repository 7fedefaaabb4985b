/*
 * Runs the shop's gift button from one stored time, the moment of the last free gift. A press
 * while the gift is ready draws a reward, stamps the time and restarts the countdown; a press
 * before that offers a video whose draw leaves the stamp alone. The countdown routine reads the
 * same stamp to switch between the free and the video look, and it reports the state to the shop
 * button through shopGiftBadge.
 */
#include "meta/ButtonGiftDaily.h"

#include <algorithm>
#include <optional>

#include "core/EarnSourceFrom.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/KEnum.h"
#include "data/DataManager.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "services/AdsManager.h"
#include "shell/UIManager.h"

namespace {

// Gives no value both for a missing stamp and for one that cannot be parsed, and the callers take
// either as a gift that is ready.
std::optional<DateTime> StoredStamp() {
    Settings& store = Settings::Current();
    if (!store.HasKey(ButtonGiftDaily::kKey)) return std::nullopt;
    auto stamp = DateTime::FromBinaryText(store.GetString(ButtonGiftDaily::kKey));
    if (!stamp) Log::Warning(std::string("unreadable ") + ButtonGiftDaily::kKey + ": the daily gift counts as ready");
    return stamp;
}

}  // namespace

void ButtonGiftDaily::Fields(FieldVisitor& visitor) {
    visitor.Field("button", button);
    visitor.Field("readyMark", readyMark);
    visitor.Field("adIcon", adIcon);
    visitor.Field("freeLabel", freeLabel);
}

void ButtonGiftDaily::Awake() {
    if (button) button->onClick.AddListener(*this, [this] { Press(); });
}

void ButtonGiftDaily::OnEnable() { SetUpdateTimeCountDown(); }

void ButtonGiftDaily::OnDisable() { countdownRoutine_.Stop(); }

bool ButtonGiftDaily::IsGiftReady() {
    const auto stamp = StoredStamp();
    // The limit itself counts as ready: a gift taken at 10:00 is free again from 10:00 the next
    // day.
    return !stamp || stamp->AddHours(kPeriodHours) <= Clock::Now();
}

void ButtonGiftDaily::StampGift() {
    Settings& store = Settings::Current();
    store.SetString(kKey, Clock::Now().ToBinaryText());
    store.Save();
}

DateTime ButtonGiftDaily::GetNextGiftTime() {
    const auto stamp = StoredStamp();
    return stamp ? stamp->AddHours(kPeriodHours) : Clock::Now();
}

int ButtonGiftDaily::DrawAmount(const DataGiftDaily& row) {
    // With min 100, max 300 and jump 50 there are 4 steps, so k is 0 to 4 and the amount 100, 150,
    // 200, 250 or 300. With min 10, max 30 and jump -1, k is -20 to 0 and the amount 10 to 30. A
    // jump of 0 leaves k at 0 and gives min. The upper bound of Range is exclusive, hence the + 1.
    int steps = 0;
    if (row.jumpValue == -1)
        steps = -(row.maxValue - row.minValue);
    else if (row.jumpValue != 0)
        steps = (row.maxValue - row.minValue) / row.jumpValue;
    // A jump of -1 counts its steps downwards, so k runs below zero and min - k climbs to max.
    const int k = Random::Range(std::min(0, steps), std::max(0, steps) + 1);
    return row.minValue + k * row.jumpValue;
}

TypeOfRewardBase ButtonGiftDaily::DrawPowerupType() {
    // Coin is both the start value and the rejected one, so the loop draws at least once and draws
    // again after each Coin.
    TypeOfRewardBase type = TypeOfRewardBase::Coin;
    while (type == TypeOfRewardBase::Coin) type = KEnum::RandomValue<TypeOfRewardBase>();
    return type;
}

void ButtonGiftDaily::ClaimGift() {
    if (!IsGiftReady()) return;
    GrantGift();
    // Stamped before the countdown restarts, because the countdown reads the stamp to choose the
    // look.
    StampGift();
    SetUpdateTimeCountDown();
}

void ButtonGiftDaily::GrantGift() {
    DataManager* data = DataManager::Instance();
    GameManager* game = GameManager::Instance();
    UIManager* ui = UIManager::Instance();
    if (!data || !game || !ui || !ui->shopPanel) return;
    DataGiftDaily row = data->GetRandomGiftDaily();
    // A non-coin row only says that a powerup is due; which one is drawn here, on the local copy
    // of the row.
    if (row.typeOfGift != TypeOfRewardBase::Coin) row.typeOfGift = DrawPowerupType();
    Transform& shop = ui->shopPanel->transform();
    game->ShowRewardText(DrawAmount(row), shop, shop, row.typeOfGift, EarnSourceFrom::GiftDaily, nullptr);
}

void ButtonGiftDaily::Press() {
    if (IsGiftReady()) {
        ClaimGift();
        GameEvents::Get().shopGiftBadge.Push(false);
        return;
    }
    // The video's draw leaves the next free time where it is.
    if (AdsManager* ads = AdsManager::Instance()) {
        // The video may end after this button is gone, so the callback holds a Ref and tests it.
        Ref<ButtonGiftDaily> self = this;
        ads->ShowVideoReward(
            [self] {
                if (self) self->GrantGift();
            },
            AnalyticsManager::RewardFor::FreeCoinInShop);
    }
}

void ButtonGiftDaily::SetUpdateTimeCountDown() {
    // Stopping the old routine first keeps a single countdown running. An inactive button starts
    // none; OnEnable does so later.
    countdownRoutine_.Stop();
    if (gameObject().activeInHierarchy()) countdownRoutine_ = StartRoutine(*this, CountDownTime());
}

void ButtonGiftDaily::ShowReadyLook(bool ready) {
    if (freeLabel) freeLabel->SetActive(ready);
    if (adIcon) adIcon->SetEnabled(!ready);
}

void ButtonGiftDaily::RefreshState() {
    const bool ready = IsGiftReady();
    if (readyMark) readyMark->SetActive(ready);
    GameEvents::Get().shopGiftBadge.Push(ready);
    ShowReadyLook(ready);
}

// The badge event is pushed at the start and at the end, not each second. The last pass of the
// loop can still set the video look just after the gift became ready, and the closing RefreshState
// puts that right.
Routine ButtonGiftDaily::CountDownTime() {
    RefreshState();
    while (!IsGiftReady()) {
        co_await WaitForSecondsRealtime{1};
        ShowReadyLook(false);
    }
    RefreshState();
}
