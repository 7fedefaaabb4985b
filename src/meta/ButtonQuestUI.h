#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// The menu's way into the daily quests; its badge shows while a quest waits to be claimed.
class ButtonQuestUI final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonQuestUI)

    Ref<Button> button;
    Ref<GameObject> badge;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;

    void Refresh();
};
