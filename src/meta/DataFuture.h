#pragma once
#include <functional>
#include <vector>

#include "data/DataRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class PopupRewardInSpinPanel;
class RewardSpinChild;
class WheelOfFuture;

// Chooses what a spin wins before the wheel turns, and labels the wheel's slots from the spin table.
class DataFuture final : public Behaviour {
public:
    COMPONENT_TYPE(DataFuture)

    Ref<WheelOfFuture> wheelControl;
    std::vector<Ref<RewardSpinChild>> slotLabels;
    Ref<PopupRewardInSpinPanel> rewardPopup;
    std::vector<DataSpin> slots;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;

    // Picks the result, turns the wheel to it, then offers the prize and runs onDone.
    void ActionRotate(std::function<void()> onDone);
    // The Mystic slot (mysticIndex, -1 for none) comes up with mysticPercent % while its launcher skin is
    // not owned and never after; every other slot is equally likely. -1 when there is no slot at all.
    static int ChooseSlot(int slotCount, int mysticIndex, int mysticPercent, bool mysticOwned);

private:
    void FillSlots();
};
