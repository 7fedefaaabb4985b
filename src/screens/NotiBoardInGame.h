#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Image;
class Text;

// The notice board: every text published on onNotice shows here for 1.5 s of real time; a newer notice
// replaces the one showing and starts its own 1.5 s.
class NotiBoardInGame final : public Behaviour {
public:
    COMPONENT_TYPE(NotiBoardInGame)
    static constexpr float kShowSeconds = 1.5f;

    Ref<Text> noticeText;
    Ref<Image> image;
    RoutineHandle fadeRoutine;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void Show(const std::string& text);

private:
    Routine HideLater();
};
