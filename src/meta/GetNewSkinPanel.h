#pragma once
#include "data/DataRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Button;
class SkeletonGraphic;

// After a win on a skin's map: offers that skin for a rewarded video. It cannot be closed in its first
// 2.5 s, so a tap meant for the win screen does not dismiss it unseen.
class GetNewSkinPanel final : public Behaviour {
public:
    COMPONENT_TYPE(GetNewSkinPanel)
    static constexpr float kCloseDelay = 2.5f;

    Ref<GameObject> closeHint;
    Ref<Button> adButton;
    Ref<SkeletonGraphic> preview;
    Ref<Button> closeButton;
    DataSkin skin;
    bool canClose = false;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void WatchAd();

private:
    Routine AllowCloseLater();
};
