/*
 * Stops time while enabled and restores scale 1 when disabled; a tap runs onTap before
 * deactivating the panel, so the action runs with time stopped.
 */
#include "shell/TapOnScreenPanel.h"

#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/Time.h"

void TapOnScreenPanel::Fields(FieldVisitor& visitor) { visitor.Field("button", button); }

void TapOnScreenPanel::Awake() {
    if (!button) return;
    button->onClick.AddListener(*this, [this] {
        if (onTap) onTap();
        gameObject().SetActive(false);
    });
}

void TapOnScreenPanel::OnEnable() { Time::SetTimeScale(0); }
void TapOnScreenPanel::OnDisable() { Time::SetTimeScale(1); }
