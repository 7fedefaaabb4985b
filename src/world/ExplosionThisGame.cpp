/*
 * Plays the effect and sound, then gathers the dynamic bodies the circle touches and gives each a
 * new velocity, plus damage if it is a piece. Falloff supplies both amounts from the body's
 * distance. Gathering comes first because the damage in the second loop can destroy bodies still
 * waiting in the list.
 */
#include "world/ExplosionThisGame.h"

#include <algorithm>
#include <vector>

#include "core/SmartPool.h"
#include "platform/Collider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"
#include "services/AudioManager.h"
#include "world/PhysicImpulse.h"

void ExplosionThisGame::Fields(FieldVisitor& v) {
    v.Asset("effectTemplate", effectTemplate);
    v.Field("radius", radius);
    v.Field("maxSpeedFactor", maxSpeedFactor);
    v.Field("minSpeedFactor", minSpeedFactor);
    v.Field("maxDamage", maxDamage);
    v.Field("minDamage", minDamage);
}

float ExplosionThisGame::Falloff(float distance, float radius, float minValue, float maxValue) {
    // With damage 20 to 100 and radius 3, a distance up to 0.75 gives 100, 1.5 gives 80 and 3
    // gives 40. A body whose centre lies beyond the radius can go down to 20.
    const float share = radius > 0 ? distance / radius : 1.0f;
    return std::clamp(minValue + (maxValue - share * (maxValue - minValue)), minValue, maxValue);
}

void ExplosionThisGame::Explode() {
    const Vector3 at = transform().position();
    if (!effectTemplate.empty())
        if (SmartPool* pool = SmartPool::Instance()) pool->Spawn(effectTemplate, at, transform().rotation());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayExplosion();

    const Vector2 source = at.xy();
    // Each body once, however many of its colliders the circle touches.
    std::vector<Ref<Rigidbody2D>> bodies;
    for (Collider2D* collider : Physics2D::OverlapCircleAll(source, radius)) {
        Rigidbody2D* body = collider->attachedRigidbody();
        if (!body || body->bodyType() != RigidbodyType2D::Dynamic) continue;
        if (std::find(bodies.begin(), bodies.end(), Ref<Rigidbody2D>(body)) == bodies.end()) bodies.emplace_back(body);
    }
    for (auto& ref : bodies) {
        Rigidbody2D* body = ref.Get();
        if (!body) continue;  // destroyed by an earlier piece's fall
        const Vector2 offset = body->position() - source;
        const float d = offset.magnitude();
        // This replaces the body's old velocity. The offset is not normalized, so at distance 3
        // the default factor of 2 gives a speed of 6.
        body->SetVelocity(offset * Falloff(d, radius, minSpeedFactor, maxSpeedFactor));
        if (auto* piece = body->gameObject().GetComponent<PhysicImpulse>())
            piece->ApplyDamage(Falloff(d, radius, minDamage, maxDamage));
    }
}
