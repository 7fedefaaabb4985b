/*
 * Plays a pooled reward text from pop to payout: OnEnable starts Life, which animates, grants the
 * reward by its type and ends in Finish. Setup supplies the values that Life uses after its first
 * wait.
 */
#include "screens/TextAddReward.h"

#include <string>

#include "core/GameManager.h"
#include "core/SmartPool.h"
#include "meta/ButtonCoin.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "powerups/PowerupManager.h"
#include "shell/UIManager.h"

namespace {
// The reward types after Coin grant the powerups in their order.
TypeOfPowerup PowerupOf(TypeOfRewardBase type) {
    // Shifts by one because Coin holds value 0: reward 1 (potion) becomes powerup 0. Coin itself
    // would give -1, so Life takes its coin branch before this is needed.
    return static_cast<TypeOfPowerup>(static_cast<int>(type) - 1);
}

// Searches from the back and skips dead references; null when no display is left.
ButtonCoin* LastCoinDisplay(const UIManager& ui) {
    for (auto it = ui.coinDisplays.rbegin(); it != ui.coinDisplays.rend(); ++it)
        if (ButtonCoin* display = it->Get()) return display;
    return nullptr;
}
}  // namespace

void TextAddReward::Fields(FieldVisitor& v) {
    v.Field("amountText", amountText);
    v.Field("icon", icon);
    v.Asset("iconSprites", iconSprites);
}

// Life reads the reward fields only after the pop, so Setup may come up to kPopSeconds after
// enabling.
void TextAddReward::OnEnable() {
    StartRoutine(*this, Life());
}

void TextAddReward::Setup(int amount, TypeOfRewardBase type, EarnSourceFrom source,
                          std::function<void()> onDone) {
    amount_ = amount;
    type_ = type;
    source_ = source;
    onDone_ = std::move(onDone);
    if (amountText) amountText->SetText("+" + std::to_string(amount));
    const auto index = static_cast<size_t>(type);
    if (icon && index < iconSprites.size()) icon->SetSprite(iconSprites[index]);
}

Routine TextAddReward::Life() {
    Transform& t = transform();
    t.SetLocalScale({0, 0, 1});
    Tweens::Scale(t, {kPopScale, kPopScale, 1}, kPopSeconds)
        .SetEase(Ease::OutBack)
        .SetIgnoreTimeScale()
        .SetLink(gameObject());
    co_await WaitForSecondsRealtime{kPopSeconds};
    Tweens::Scale(t, {0, 0, 1}, kShrinkSeconds).SetIgnoreTimeScale().SetLink(gameObject());

    if (type_ != TypeOfRewardBase::Coin) {
        // With the pop, the powerup arrives about 2 s after enabling, when the shrink is over.
        co_await WaitForSecondsRealtime{kPowerupDelay};
        if (PowerupManager* powerups = PowerupManager::Instance())
            powerups->AddPowerup(PowerupOf(type_), amount_, source_);
        Finish();
        co_return;
    }
    GameManager* game = GameManager::Instance();
    if (!game) {
        Finish();
        co_return;
    }
    UIManager* ui = UIManager::Instance();
    if (ButtonCoin* display = ui ? LastCoinDisplay(*ui) : nullptr) {
        Tweens::Move(t, display->transform().position(), kFlySeconds)
            .SetIgnoreTimeScale()
            .SetLink(gameObject());
        // The flight and the shrink run side by side for 1 s each, and the coins are added after
        // both.
        co_await WaitForSecondsRealtime{kFlySeconds};
    }
    Ref<TextAddReward> self(this);
    game->AddMoneyAnimated(amount_, source_, [self] {
        if (self) self->Finish();
    });
}

void TextAddReward::Finish() {
    // Taken first: the callback may spawn this very text again.
    std::function<void()> done = std::move(onDone_);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly.
    onDone_ = nullptr;
    if (SmartPool* pool = SmartPool::Instance())
        pool->Despawn(gameObject());
    else
        Destroy(gameObject());
    // Runs last and from the local copy, since the text is already back in the pool or destroyed.
    if (done) done();
}
