#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class Transform;

// Teaches one button once: Begin lifts it above the dark tutorial layer; its first press then runs the
// lesson's callback, puts the button back where it was, lowers the layer and removes this component.
class ScriptCallBackTutBlack final : public Behaviour {
public:
    COMPONENT_TYPE(ScriptCallBackTutBlack)

    std::function<void()> onDone;
    Ref<Transform> homeParent;
    Ref<Button> button;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Begin(std::function<void()> done, Transform& home, bool flipPointer);

private:
    void OnTaught();
    bool lifted_ = false;
    int homeIndex_ = 0;
};
