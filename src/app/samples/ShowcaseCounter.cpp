/*
 * Each press of the button runs Clicked(), subscribed in Start(), which raises the count, then
 * shows, sounds, stores and logs it. An unset label or sound skips just that part; the count
 * starts at 0, not at the stored value.
 */
#include "samples/ShowcaseCounter.h"

#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Text.h"

void ShowcaseCounter::Fields(FieldVisitor& visitor) {
    visitor.Field("button", button);
    visitor.Field("label", label);
    visitor.Field("sound", sound);
}

void ShowcaseCounter::Start() {
    if (button) button->onClick.AddListener(*this, [this] { Clicked(); });
}

void ShowcaseCounter::Clicked() {
    ++clicks_;
    if (label) label->SetText("Clicked " + std::to_string(clicks_) + (clicks_ == 1 ? " time" : " times"));
    if (sound) sound->PlayOneShot("Audio/SFX/click");
    Settings::Current().SetInt(kSettingKey, clicks_);
    Log::Info("showcase: button clicked (" + std::to_string(clicks_) + ")");
}
