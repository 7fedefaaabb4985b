/*
 * Decides whether a body entering a button counts as a press, and sinks the button's plate. Both
 * functions are static and keep no state, so the calling trigger has to remember by itself that
 * its button is used up.
 */
#include "world/devices/DeviceButton.h"

#include "core/GameConstants.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"

namespace {
bool Qualifies(const GameObject& object, bool secondLayerToo) {
    const int layer = object.layer();
    return layer == GameConstants::layerTriggerA ||
           (secondLayerToo && layer == GameConstants::layerTriggerB) ||
           object.CompareTag(DeviceButton::kAnimalTag);
}
}  // namespace

bool DeviceButton::Presses(const Collider2D& other, bool secondLayerToo) {
    // A collider on a child object may lack the layer and tag, so the object of its rigidbody is
    // tested as well.
    if (Qualifies(other.gameObject(), secondLayerToo)) return true;
    const Rigidbody2D* body = other.attachedRigidbody();
    return body && Qualifies(body->gameObject(), secondLayerToo);
}

void DeviceButton::PushDown(Transform& button, float depth) {
    const Vector2 up = button.TransformDirection({0, 1}).normalized();
    button.SetPosition(button.position() - Vector3(up * depth));
}
