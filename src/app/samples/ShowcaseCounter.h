#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class AudioSource;
class Button;
class Text;

// The sample scene's click demo: counts presses of its button, shows the count on its label, plays the
// click sound and keeps the count in the stored setting "ShowcaseClicks", so a scripted run can be
// checked from outside (--dump-settings).
class ShowcaseCounter final : public Behaviour {
public:
    COMPONENT_TYPE(ShowcaseCounter)

    Ref<Button> button;
    Ref<Text> label;
    Ref<AudioSource> sound;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    int clicks() const { return clicks_; }

    static constexpr const char* kSettingKey = "ShowcaseClicks";

private:
    void Clicked();
    int clicks_ = 0;
};
