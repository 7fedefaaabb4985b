#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Image;
class SkeletonGraphic;
class Text;

// The preview at the top of the launcher-skin page: the chosen launcher, firing now and then.
class SkinParentCannonSkin final : public Behaviour {
public:
    COMPONENT_TYPE(SkinParentCannonSkin)
    static constexpr float kAnimPause = 3;

    Ref<Image> wheelImage;
    Ref<SkeletonGraphic> launcherGraphic;
    Ref<Text> nameText;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;

    void Show(int idSkin);

private:
    Routine RunAnim();
};
