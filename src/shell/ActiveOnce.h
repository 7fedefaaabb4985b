#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class Text;

// A tap-to-close layer: the hint to tap appears, and the layer can be closed, only 2 s after it opens.
class ActiveOnce final : public Behaviour {
public:
    COMPONENT_TYPE(ActiveOnce)
    Ref<Button> button;
    Ref<Text> hint;
    bool canClose = false;
    static constexpr float kCloseDelay = 2;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
};
