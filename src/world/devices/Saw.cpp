/*
 * Drives a saw along its path and passes hits to objects that implement ISawTarget. Update adds to
 * a running distance, asks the path for the point there and moves the rigidbody to it;
 * endBehaviour is handed to the path with the distance. Without a path or body the blade still
 * spins.
 */
#include "world/devices/Saw.h"

#include "platform/Collider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/Time.h"
#include "world/PieceInterfaces.h"

void Saw::Fields(FieldVisitor& v) {
    v.Field("path", path);
    v.Field("speed", speed);
    v.Field("spinPerFrame", spinPerFrame);
    v.Enum("endBehaviour", endBehaviour, {"Loop", "Reverse", "Stop"});
    v.Field("blade", blade);
}

void Saw::Start() {
    body = GetComponent<Rigidbody2D>();
}

void Saw::Update() {
    // Scaled by frame time: speed 2 over 0.02 s adds 0.04 units. The spin below is a fixed step
    // per frame.
    distance += speed * Time::deltaTime();
    if (Rigidbody2D* b = body.Get())
        if (const Path2D* p = path.Get()) b->MovePosition(p->PointAtDistance(distance, endBehaviour));
    if (Transform* t = blade.Get()) t->SetLocalRotation(t->localRotation() + spinPerFrame);
}

void Saw::OnTriggerEnter2D(Collider2D& other) {
    auto* target = other.gameObject().GetComponent<ISawTarget>();
    if (!target)
        if (Rigidbody2D* attached = other.attachedRigidbody())
            target = attached->gameObject().GetComponent<ISawTarget>();
    if (target) target->OnSawHit();
}
