/*
 * Casts a ray between two posts to show or hide a beam, and passes hits to objects that implement
 * ILightningTarget. Start measures the distance between the posts, which Update then uses as the
 * ray length. SwitchOff sets isOff, which makes Update return early and so keeps it from showing
 * the beam again.
 */
#include "world/devices/Lightning.h"

#include "animals/AnimalInterfaces.h"
#include "core/GameManager.h"
#include "platform/Collider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody2D.h"

void Lightning::Fields(FieldVisitor& v) {
    v.Field("beamRenderer", beamRenderer);
    v.Field("beamComponent", beamComponent);
    v.Field("endA", endA);
    v.Field("endB", endB);
    v.Field("blockMask", blockMask);
}

void Lightning::Start() {
    if (endA && endB) length = Vector2::Distance(endA->position().xy(), endB->position().xy());
}

void Lightning::Update() {
    if (isOff || !endA || !endB) return;
    const Vector2 from = endB->position().xy();
    const Vector2 toward = (endA->position().xy() - from).normalized();
    SetBeamVisible(!Physics2D::Raycast(from, toward, length, blockMask));
}

void Lightning::SetBeamVisible(bool visible) {
    // The setters are called on a change only, since Update asks for the same state frame after
    // frame.
    if (Renderer* renderer = beamRenderer.Get(); renderer && renderer->enabled() != visible)
        renderer->SetEnabled(visible);
    if (Behaviour* component = beamComponent.Get(); component && component->enabled() != visible)
        component->SetEnabled(visible);
}

void Lightning::SwitchOff() {
    isOff = true;
    SetBeamVisible(false);
}

void Lightning::OnTriggerEnter2D(Collider2D& other) {
    GameObject* object = &other.gameObject();
    auto* target = object->GetComponent<ILightningTarget>();
    // The interface may sit on the object of the rigidbody instead of on the collider's own
    // object, which is asked first.
    if (!target)
        if (Rigidbody2D* body = other.attachedRigidbody())
            target = body->gameObject().GetComponent<ILightningTarget>();
    if (!target) return;
    target->OnLightningHit();
    if (GameManager* gm = GameManager::Instance()) {
        gm->isSkillRunning = false;
        gm->isYellowFlying = false;
    }
}
