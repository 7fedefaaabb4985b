/*
 * Moves a dot along a flight that is shared by all dots and set through SetFlight. Start spaces
 * the dots by sibling index and links each to its neighbour and manager; Update then advances the
 * time, places, turns and scales the dot, and casts a ray to the neighbour. The dots form a ring:
 * one that passes the end restarts at the origin and hands the lead to the dot before it.
 */
#include "launcher/PointDirection.h"

#include <cmath>

#include "launcher/ListPointManager.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/ProcessReset.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace {
PointDirection::Flight& SharedFlight() {
    static PointDirection::Flight flight;
    // The static initialiser registers the reset once, on the first call. The reset puts the
    // flight back to its defaults.
    static const bool registered = (ProcessReset::Register([] { SharedFlight() = {}; }), true);
    (void)registered;
    return flight;
}
}  // namespace

void PointDirection::SetFlight(Vector2 origin, Vector2 direction, float speed, float gravityScale) {
    SharedFlight() = {origin, direction, speed, gravityScale};
}

const PointDirection::Flight& PointDirection::flight() { return SharedFlight(); }

Vector2 PointDirection::PositionAt(float t) {
    const Flight& f = SharedFlight();
    // A direction of almost no length becomes zero instead of being normalised, which leaves only
    // gravity to move the point.
    const Vector2 dir = f.direction.magnitude() <= 0.00001f ? Vector2{} : f.direction.normalized();
    // With direction (1, 0), speed 10, gravity scale 1 and t 0.2, the point lies 2 units along x
    // from the origin plus 0.02 times gravity.
    return f.origin + dir * (f.speed * t) + Physics2D::gravity() * (0.5f * f.gravityScale * t * t);
}

void PointDirection::Fields(FieldVisitor& v) {
    v.Field("minScale", minScale);
    v.Field("obstacleMask", obstacleMask);
    v.Field("renderer", renderer);
}

void PointDirection::Awake() {
    if (!renderer) renderer = GetComponent<SpriteRenderer>();
}

void PointDirection::Start() {
    Transform& self = transform();
    Transform* parent = self.parent();
    const int count = parent ? parent->childCount() : 1;
    const int index = self.GetSiblingIndex();
    // The fourth of 20 dots has index 3, so it starts at time 0.3 with a maxTime of 2.
    time = static_cast<float>(index) * kSpacing;
    maxTime = static_cast<float>(count) * kSpacing;
    if (parent) {
        // The modulo closes the ring: the last dot's neighbour is the first.
        nextPoint = parent->GetChild((index + 1) % count)->gameObject().GetComponent<PointDirection>();
        manager = parent->gameObject().GetComponent<ListPointManager>();
    }
}

void PointDirection::Update() {
    Transform& self = transform();
    time += Time::deltaTime() * kDrift;
    if (time > maxTime) {
        time = 0;
        isHead = false;
        // The dot before this one now leads the arc.
        if (Transform* parent = self.parent()) {
            const int count = parent->childCount();
            // Adding count keeps the result from going negative: index 0 of 20 gives 19.
            const int previous = (self.GetSiblingIndex() + count - 1) % count;
            if (auto* dot = parent->GetChild(previous)->gameObject().GetComponent<PointDirection>()) dot->isHead = true;
        }
    }

    const Flight& f = flight();
    const float theta = std::atan2(f.direction.y, f.direction.x);
    // The velocity at this moment, launch velocity plus gravity's share so far, so the dot points
    // along the curve.
    const Vector2 facing{std::cos(theta) * f.speed,
                         std::sin(theta) * f.speed + f.gravityScale * Physics2D::gravity().y * time};
    self.SetRotation(std::atan2(facing.y, facing.x) * kRad2Deg);
    self.SetPosition(Vector3(PositionAt(time)));
    // Shrinks evenly from 1 at the start to minScale at the end: with minScale 0.4, a dot halfway
    // along gets 0.7.
    const float s = maxTime > 0 ? 1 - (1 - minScale) * time / maxTime : 1;
    scale = {s, s};
    self.SetLocalScale({s, s, 1});

    PointDirection* next = nextPoint.Get();
    ListPointManager* list = manager.Get();
    if (!next || !list) return;
    // A dot listed as blocked before it restarted would otherwise stay listed with a time near 0
    // and hide the whole arc.
    if (isHead) {
        // The leading dot's neighbour is the arc's start: no stretch of flight lies between them.
        list->RemoveBlocked(*next);
        return;
    }
    const Vector2 from = self.position().xy();
    const Vector2 to = next->transform().position().xy();
    const float distance = Vector2::Distance(from, to);
    const bool hit = distance > 0 && Physics2D::Raycast(from, to - from, distance, obstacleMask);
    if (hit && !next->isHead)
        list->AddBlocked(*next);
    else
        list->RemoveBlocked(*next);
}

void PointDirection::SetWarningColor(bool warning) {
    if (SpriteRenderer* r = renderer.Get()) r->SetColor(warning ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
}
