/*
 * Puts a fan in its waiting state and flips it when a qualifying body presses the button. Start
 * and the press both go through SetFanActive with opposite values: with turnsOn true the fan is
 * off until the press, then on.
 */
#include "world/devices/FanTrigger.h"

#include "platform/FieldVisitor.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "world/devices/DeviceButton.h"

void FanTrigger::Fields(FieldVisitor& v) {
    v.Field("button", button);
    v.Field("fanEffect", fanEffect);
    v.Field("fanComponent", fanComponent);
    v.Field("fanRenderer", fanRenderer);
    v.Field("turnsOn", turnsOn);
}

void FanTrigger::Start() {
    SetFanActive(!turnsOn);
}

void FanTrigger::SetFanActive(bool active) {
    if (Behaviour* effect = fanEffect.Get()) effect->SetEnabled(active);
    if (Renderer* renderer = fanRenderer.Get()) renderer->SetEnabled(active);
    if (Behaviour* component = fanComponent.Get()) component->SetEnabled(active);
}

void FanTrigger::OnTriggerEnter2D(Collider2D& other) {
    if (fired) return;
    // Set before the press test, so a body that fails it spends the button too.
    fired = true;
    if (!DeviceButton::Presses(other, false)) return;
    SetFanActive(turnsOn);
    if (Transform* plate = button.Get()) DeviceButton::PushDown(*plate, kPressDepth);
}
