/*
 * Lets the close button deactivate the panel's own object; without a button nothing is hooked up.
 */
#include "shell/SettingPanel.h"

#include "platform/Button.h"
#include "platform/FieldVisitor.h"

void SettingPanel::Fields(FieldVisitor& v) {
    v.Field("closeButton", closeButton);
}

void SettingPanel::Awake() {
    if (closeButton) closeButton->onClick.AddListener(*this, [this] { gameObject().SetActive(false); });
}
