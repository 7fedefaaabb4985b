#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Button;
class Image;
class SkeletonGraphic;

// Tells the player a launcher skin is theirs, or that one waits for them in the shop. It cannot be closed
// in its first 2.5 s, so a tap meant for the screen before it does not dismiss it unseen.
class ClaimNewCannonSkin final : public Behaviour {
public:
    COMPONENT_TYPE(ClaimNewCannonSkin)
    static constexpr float kCloseDelay = 2.5f;

    Ref<SkeletonGraphic> launcherGraphic;
    Ref<Button> okButton;
    Ref<Button> goToShopButton;
    Ref<Image> wheelImage;
    Ref<Button> closeButton;
    Ref<GameObject> closeHint;
    int idSkin = 0;
    bool canClose = false;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void SetSkin(int id);

private:
    Routine AllowCloseLater();
    void Hide();
};
