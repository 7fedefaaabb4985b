#pragma once
#include "data/DataRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class SkeletonGraphic;

// Tells the player an animal skin is theirs, with the animal wearing it.
class ClaimNewSkinPanel final : public Behaviour {
public:
    COMPONENT_TYPE(ClaimNewSkinPanel)

    Ref<Button> closeButton;
    Ref<SkeletonGraphic> preview;
    DataSkin skin;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void SetSkin(const DataSkin& row);
};
