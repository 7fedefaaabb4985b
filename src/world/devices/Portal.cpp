/*
 * Moves bodies between paired portals through the shared onPortalEnter event. The entry portal
 * marks the body, writes it into its travel record and pushes that record; subscribed portals get
 * it in Receive, where the source itself and portals of another pair drop out. Awake subscribes
 * and Start fills in the record's source, without which a receiver does nothing.
 */
#include "world/devices/Portal.h"

#include "core/GameEvents.h"
#include "platform/Collider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "world/devices/IdentifyPortal.h"

void Portal::Fields(FieldVisitor& v) {
    v.Field("pairId", pairId);
    v.Field("looks", looks);
}

int Portal::LookIndex(int id) {
    const int n = id + 1;
    // The order settles shared divisors: id 11 gives n = 12, divisible by 4, 3 and 2, and takes
    // look 3; id 5 gives n = 6 and takes look 2.
    if (n % 4 == 0) return 3;
    if (n % 3 == 0) return 2;
    if (n % 2 == 0) return 1;
    return 0;
}

void Portal::Awake() {
    GameEvents::Get()
        .onPortalEnter
        .Subscribe([this](PortalTravel* trip) {
            if (trip) Receive(*trip);
        })
        .AddTo(gameObject());
}

void Portal::Start() {
    travel.sourcePortal = this;
    travel.sourceTransform = &transform();
    const int look = LookIndex(pairId);
    for (size_t i = 0; i < looks.size(); ++i)
        if (SpriteRenderer* renderer = looks[i].Get()) renderer->SetEnabled(static_cast<int>(i) == look);
}

void Portal::OnTriggerEnter2D(Collider2D& other) {
    Rigidbody2D* body = other.attachedRigidbody();
    GameObject& traveller = body ? body->gameObject() : other.gameObject();
    if (traveller.GetComponent<IdentifyPortal>()) return;
    // Marked before the event goes out, because Receive may put the body inside the exit's own
    // trigger.
    traveller.AddComponent<IdentifyPortal>();
    travel.traveller = &traveller;
    GameEvents::Get().onPortalEnter.Push(&travel);
}

void Portal::Receive(const PortalTravel& trip) {
    const Portal* source = trip.sourcePortal.Get();
    if (!source || source == this || source->pairId != pairId) return;
    GameObject* traveller = trip.traveller.Get();
    Rigidbody2D* body = traveller ? traveller->GetComponent<Rigidbody2D>() : nullptr;
    const Transform* from = trip.sourceTransform.Get();
    if (!body || !from) return;
    const Vector2 offset = from->InverseTransformPoint(body->position());
    const float speed = body->velocity().magnitude();
    body->SetPosition(transform().TransformPoint(offset));
    body->SetVelocity(transform().TransformDirection({0, 1}).normalized() * speed);
}
