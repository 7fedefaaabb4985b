#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class ControlCharacterUIGameplay;

// A developer button that clears the HUD for clean screen recordings: each press hides or shows the HUD's
// animal queue, the listed objects and the listed pictures, alternately.
class HideUI final : public Behaviour {
public:
    COMPONENT_TYPE(HideUI)

    std::vector<Ref<GameObject>> listObject;
    std::vector<Ref<ControlCharacterUIGameplay>> listBirdUI;
    bool isCheat = false;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

    void Toggle();
    void HideAll();
    // The first two listed objects are the enemy and friend counters.
    void HideAllExceptEnemyAndFriend();
    void ShowAll();

private:
    // The queue and the listed pictures to that visibility; the listed objects from index `firstObject` on.
    void Apply(bool visible, size_t firstObject);
};
