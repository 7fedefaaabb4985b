#pragma once
#include "data/DataRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Button;
class Image;
class Text;
enum class TypeOfRewardBase : int;

// The prize of a spin: taken as it is, doubled for a rewarded video, or, for the Mystic slot, the spin's
// launcher skin.
class PopupRewardInSpinPanel final : public Behaviour {
public:
    COMPONENT_TYPE(PopupRewardInSpinPanel)
    // The plain claim waits a little, so the doubling offer is seen first.
    static constexpr float kClaimDelay = 2;
    static constexpr float kBlockSeconds = 10;

    Ref<Image> coinIcon;
    Ref<Image> potionIcon;
    Ref<Image> tntIcon;
    Ref<Image> snowballIcon;
    Ref<Image> earthQuakeIcon;
    Ref<Image> rainIcon;
    Ref<Text> amountText;
    Ref<Button> doubleButton;
    Ref<Button> claimButton;
    DataSpin slot;
    Ref<GameObject> normalGroup;
    Ref<GameObject> mysticGroup;
    Ref<Button> mysticClaimButton;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(const DataSpin& row);
    void ClaimReward(bool doubled);
    // What a gift of the wheel grants; false for the Mystic slot, which grants a launcher skin.
    static bool RewardTypeOf(TypeOfGiftSpin gift, TypeOfRewardBase& type);

private:
    Routine ShowClaimLater();
    bool claimed_ = false;
};
