/*
 * Switches a beam off and sinks the plate when the first body to touch the button qualifies. An
 * unqualified first body spends the button as well, and the beam is left as it was.
 */
#include "world/devices/LightningTrigger.h"

#include "platform/FieldVisitor.h"
#include "platform/Transform.h"
#include "world/devices/DeviceButton.h"
#include "world/devices/Lightning.h"

void LightningTrigger::Fields(FieldVisitor& v) {
    v.Field("lightning", lightning);
    v.Field("button", button);
}

void LightningTrigger::OnTriggerEnter2D(Collider2D& other) {
    if (fired) return;
    fired = true;
    if (!DeviceButton::Presses(other, true)) return;
    if (Lightning* beam = lightning.Get()) beam->SwitchOff();
    if (Transform* plate = button.Get()) DeviceButton::PushDown(*plate, kPressDepth);
}
