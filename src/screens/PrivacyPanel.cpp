/*
 * Freezes the game for a two-button notice and passes both buttons through Answer, which closes
 * it.
 */
#include "screens/PrivacyPanel.h"

#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/Time.h"

void PrivacyPanel::Fields(FieldVisitor& v) {
    v.Field("firstButton", firstButton);
    v.Field("secondButton", secondButton);
}

void PrivacyPanel::Awake() {
    // Awake runs once per component, so a later reopening does not freeze time again.
    Time::SetTimeScale(0);
    // The callback is read from the member at the press, so it may be assigned after Awake.
    if (firstButton) firstButton->onClick.AddListener(*this, [this] { Answer(onFirst); });
    if (secondButton) secondButton->onClick.AddListener(*this, [this] { Answer(onSecond); });
}

void PrivacyPanel::Answer(const std::function<void()>& callback) {
    gameObject().SetActive(false);
    if (callback) callback();
    // Restored last: the callback still runs with time stopped, and any scale it sets is replaced
    // by 1.
    Time::SetTimeScale(1);
}
