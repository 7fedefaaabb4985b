#pragma once
#include "data/DataRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Image;
class Text;

// One slot label of the wheel: the gift's icon and, for everything but the Mystic slot, its amount.
class RewardSpinChild final : public Behaviour {
public:
    COMPONENT_TYPE(RewardSpinChild)

    DataSpin slot;
    Ref<Text> amountText;
    Ref<Image> coinIcon;
    Ref<Image> potionIcon;
    Ref<Image> tntIcon;
    Ref<Image> snowballIcon;
    Ref<Image> rainIcon;
    Ref<Image> earthQuakeIcon;
    Ref<Image> mysticIcon;

    void Fields(FieldVisitor& visitor) override;
    void Setup(const DataSpin& row);
};
