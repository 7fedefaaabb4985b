/*
 * Keeps one audio setting, its toggle and its slider in step. Enabling the row displays the level
 * read from the AudioManager. A toggle press or a drag then works out a new level between 0 and 1,
 * writes it back and passes it to Display, which moves the handle, the fill and the off icon
 * together. Dragging is polled in Update between the handle's press and release.
 */
#include "shell/SettingStatus.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/EventTrigger.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"

namespace {
AudioManager* Audio() {
    return AudioManager::Instance();
}
}  // namespace

void SettingStatus::Fields(FieldVisitor& v) {
    v.Enum("setting", setting, EnumTraits<AudioSettingType>::names);
    v.Field("toggleButton", toggleButton);
    v.Field("offIcon", offIcon);
    v.Field("handleButton", handleButton);
    v.Field("fillImage", fillImage);
}

void SettingStatus::Awake() {
    if (handleButton) {
        GameObject& object = handleButton->gameObject();
        // Taken from the handle button's object instead of being a visited field; while it is
        // empty, Update does nothing and Display touches only the off icon.
        handle = RectTransform::Of(object);
        // The handle follows the finger from its press to its release.
        EventTrigger* trigger = object.GetComponent<EventTrigger>();
        if (!trigger) trigger = &object.AddComponent<EventTrigger>();
        trigger->onPointerDown.AddListener(*this, [this](PointerEventData&) { BeginDrag(); });
        trigger->onPointerUp.AddListener(*this, [this](PointerEventData&) { EndDrag(); });
    }
    if (toggleButton) toggleButton->onClick.AddListener(*this, [this] { Toggle(); });
}

void SettingStatus::OnEnable() {
    if (AudioManager* audio = Audio()) Display(audio->GetSetting(setting));
}

// A release the row never saw (the screen closed mid-drag) must not leave it dragging.
void SettingStatus::OnDisable() {
    dragging = false;
}

void SettingStatus::Display(float value) {
    if (handle) {
        if (fillImage) fillImage->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
        Vector3 local = handle->transform().localPosition();
        // A level of 0.5 puts the handle at local x 250 of 500.
        local.x = value * kSliderLength;
        handle->transform().SetLocalPosition(local);
    }
    if (offIcon) offIcon->SetEnabled(!(value > 0));
}

void SettingStatus::Toggle() {
    AudioManager* audio = Audio();
    if (!audio) return;
    // The earlier level is not remembered: 0.3 toggles to 0, and the next press goes to 1.
    const float value = audio->GetSetting(setting) > 0 ? 0.0f : 1.0f;
    audio->SetSetting(setting, value);
    Display(value);
}

void SettingStatus::BeginDrag() {
    // A second press during a drag must not reset lastPointer, or the movement since the last
    // update would be lost.
    if (dragging) return;
    dragging = true;
    lastPointer = Input::PointerPosition();
}

void SettingStatus::EndDrag() {
    dragging = false;
}

// Moves the handle by the pointer's change since the last update, so it does not jump to the
// finger. With the handle at 200, a pointer going from 900 to 950 gives 250 and a level of 0.5;
// from 480 the same move stops at 500, level 1.
void SettingStatus::Update() {
    if (!dragging || !handle) return;
    const Vector2 pointer = Input::PointerPosition();
    // Screen pixels move the handle one local unit each, as on the reference screen.
    const float x =
        std::clamp(pointer.x - lastPointer.x + handle->transform().localPosition().x, 0.0f, kSliderLength);
    Vector3 local = handle->transform().localPosition();
    local.x = x;
    handle->transform().SetLocalPosition(local);
    // Updated even when the handle is held at an end, so it moves again as soon as the pointer
    // turns back.
    lastPointer = pointer;
    Display(x / kSliderLength);
    if (AudioManager* audio = Audio()) audio->SetSetting(setting, x / kSliderLength);
}
