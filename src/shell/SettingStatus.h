#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec.h"
#include "services/AudioManager.h"

class Button;
class Image;
class RectTransform;

// One row of the settings screen (music, sound or vibration): a toggle between off and full, and a slider
// whose handle the player drags along its track. Every change is stored and applied at once.
class SettingStatus final : public Behaviour {
public:
    COMPONENT_TYPE(SettingStatus)

    static constexpr float kSliderLength = 500;

    AudioSettingType setting = AudioSettingType::Music;
    Ref<Button> toggleButton;
    // Shown while the setting is off.
    Ref<Image> offIcon;
    // The handle's rect, its local x running from 0 to the slider length along the track.
    Ref<RectTransform> handle;
    bool dragging = false;
    Vector2 lastPointer{};
    Ref<Button> handleButton;
    Ref<Image> fillImage;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Display(float value);
    // Off when on at any level, full when off.
    void Toggle();
    void BeginDrag();
    void EndDrag();
};
