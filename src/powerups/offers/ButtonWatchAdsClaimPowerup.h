#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "powerups/TypeOfPowerup.h"

class Button;
class Image;
class Text;

// One powerup on the map-start offer: its count, and a rewarded video for one more. The very first time
// an unlocked powerup shows here, one is free and the free button is taught over the dark layer.
class ButtonWatchAdsClaimPowerup final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonWatchAdsClaimPowerup)
    static constexpr const char* kFirstClaimKeyPrefix = "KEY_DATA_FIRST_CLAIM_THIS";

    TypeOfPowerup powerupType = TypeOfPowerup::StrengthPotion;
    Ref<Text> countText;
    Ref<Button> adButton;
    Ref<Button> freeButton;
    Ref<Image> icon;
    Ref<GameObject> unlockedDecor;
    Ref<GameObject> lockedDecor;
    std::string firstClaimKey;
    bool inFirstClaim = false;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;

    void Refresh();

private:
    void SetButtons(bool ad, bool free);
    void EndFirstClaim();
};
