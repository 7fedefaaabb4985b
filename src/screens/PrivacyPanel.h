#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// A two-button privacy notice. The game stands still from the moment it first opens until one of its
// buttons is pressed; each button closes it and runs its callback when one is set.
class PrivacyPanel final : public Behaviour {
public:
    COMPONENT_TYPE(PrivacyPanel)

    Ref<Button> firstButton;
    Ref<Button> secondButton;
    std::function<void()> onFirst;
    std::function<void()> onSecond;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

private:
    void Answer(const std::function<void()>& callback);
};
