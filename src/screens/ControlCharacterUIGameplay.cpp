/*
 * Fades its image through alpha alone, so hiding it leaves the object active; disabling the
 * object, by contrast, destroys it for good.
 */
#include "screens/ControlCharacterUIGameplay.h"

#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"

void ControlCharacterUIGameplay::Fields(FieldVisitor& v) {
    v.Field("image", image);
}

void ControlCharacterUIGameplay::Awake() {
    if (!image) image = GetComponent<Image>();
}

void ControlCharacterUIGameplay::OnDisable() {
    Destroy(gameObject());
}

void ControlCharacterUIGameplay::SetVisible(bool visible) {
    if (image) image->SetAlpha(visible ? 1.0f : 0.0f);
}
