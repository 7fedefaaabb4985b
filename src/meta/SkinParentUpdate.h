#pragma once
#include "data/DataRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class SkeletonGraphic;
class Text;

// The preview at the top of the animal-skin page: the animal wearing the chosen skin, its name and how
// many of its skins the player has.
class SkinParentUpdate final : public Behaviour {
public:
    COMPONENT_TYPE(SkinParentUpdate)

    Ref<SkeletonGraphic> previewGraphic;
    Ref<Text> animalNameText;
    Ref<Text> collectedText;
    DataSkin skin;
    bool pendingApply = false;

    void Fields(FieldVisitor& visitor) override;
    void Update() override;

    // Texts at once; the skeleton on the next frame.
    void Show(const DataSkin& row);
};
