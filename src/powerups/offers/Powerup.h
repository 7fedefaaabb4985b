#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "powerups/TypeOfPowerup.h"

class Button;
class Image;
class Text;

// A powerup button of the HUD. It shows how many of its powerup the player owns (an add badge and grey
// look at none, hidden while locked), follows its enabled channel, and spends one when pressed. On the
// powerup's practice map it is free: "99", and pressing it activates without spending.
class Powerup final : public Behaviour {
public:
    COMPONENT_TYPE(Powerup)

    TypeOfPowerup powerupType = TypeOfPowerup::StrengthPotion;
    Ref<Button> button;
    Ref<Text> countText;
    int count = 0;
    Ref<GameObject> countBubble;
    Ref<GameObject> icon;
    Ref<GameObject> addBadge;
    // The first one takes the grey look.
    std::vector<Ref<Image>> images;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;

    void Refresh();
    void Press();
    bool IsFreeInPracticeMap() const;
    // The practice map on which this kind of powerup costs nothing.
    static int PracticeMapOf(TypeOfPowerup type);

    static constexpr const char* kFreeCountText = "99";

private:
    void SetInteractable(bool interactable);
};
