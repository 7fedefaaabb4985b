#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/EarnSourceFrom.h"
#include "data/DataEnums.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Image;
class Text;

// The flying reward text (from the pool): it pops up with the amount and the reward's icon, then shrinks
// away while the reward is granted. Powerups are added to the inventory; coins first fly to the last coin
// display, then count up on every display. onDone runs once the reward is in, then the text goes back to
// the pool. Everything runs on real time, so it works over a stopped game.
class TextAddReward final : public Behaviour {
public:
    COMPONENT_TYPE(TextAddReward)
    static constexpr float kPopSeconds = 1;
    static constexpr float kPopScale = 2;
    static constexpr float kShrinkSeconds = 1;
    static constexpr float kFlySeconds = 1;
    static constexpr float kPowerupDelay = 1;

    Ref<Text> amountText;
    Ref<Image> icon;
    // Icon per TypeOfRewardBase value: coin, potion, TNT, yeti, earthquake, rain.
    std::vector<std::string> iconSprites;

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void Setup(int amount, TypeOfRewardBase type, EarnSourceFrom source, std::function<void()> onDone);

    int amount() const { return amount_; }
    TypeOfRewardBase type() const { return type_; }

private:
    Routine Life();
    // Runs onDone and returns the text to its pool.
    void Finish();

    int amount_ = 0;
    TypeOfRewardBase type_ = TypeOfRewardBase::Coin;
    EarnSourceFrom source_{};
    std::function<void()> onDone_;
};
