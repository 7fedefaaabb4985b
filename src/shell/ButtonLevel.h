#pragma once
#include <vector>

#include "core/Mode.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class StarInButtonSelectLevel;
class Text;

// One level of the level list: its number, the lock of a level not yet reached, the mark of the highest
// reached level and up to three stars. Pressing it starts the level when it may be played.
class ButtonLevel final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonLevel)

    Ref<GameObject> currentMark;
    Ref<GameObject> passedMark;
    Ref<GameObject> lockedMark;
    // Left to right, three slots for 0 to 3 stars.
    std::vector<Ref<StarInButtonSelectLevel>> stars;
    Ref<Text> numberText;
    Ref<Button> button;  // the button on this object
    Ref<GameObject> starGroup;
    int level = 0;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

    // Shows the level as the player's progress and stars (of the current mode) have it.
    void Setup(int level, Mode mode);
    // Starts the level, unless offline too long, not reached yet or locked in Hard mode.
    void OnclickThisButton();
};
