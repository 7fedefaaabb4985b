/*
 * Replaces the velocity of dynamic bodies around the wave. CreateWave plays the explosion sound,
 * collects the colliders within the radius, skips those that fail InCone or have no dynamic body,
 * and scales the offset by a factor from ExplosionThisGame::Falloff.
 */
#include "world/devices/WaveForceVer2.h"

#include <algorithm>
#include <cmath>

#include "platform/Collider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"
#include "services/AudioManager.h"
#include "world/ExplosionThisGame.h"

void WaveForceVer2::Fields(FieldVisitor& v) {
    v.Field("coneAngle", coneAngle);
    v.Field("radius", radius);
    v.Field("minSpeedFactor", minSpeedFactor);
    v.Field("maxSpeedFactor", maxSpeedFactor);
}

bool WaveForceVer2::InCone(Vector2 offset, float cone) {
    const float length = offset.magnitude();
    // An offset this short has no usable direction; it counts as inside and the division below is
    // avoided.
    if (length < 1e-15f) return true;
    // Unsigned angle to +x; the angle to -x is its complement to 180.
    const float toRight = std::acos(std::clamp(offset.x / length, -1.0f, 1.0f)) * kRad2Deg;
    const float half = cone / 2;
    // A cone of 60 has a half of 30: 20 degrees passes on the right, 160 on the left (180 - 160 =
    // 20), 90 fails.
    return toRight <= half || 180.0f - toRight <= half;
}

void WaveForceVer2::CreateWave() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayExplosion();
    const Vector2 centre = transform().position().xy();
    for (Collider2D* collider : Physics2D::OverlapCircleAll(centre, radius)) {
        const Vector2 offset = collider->transform().position().xy() - centre;
        if (!InCone(offset, coneAngle)) continue;
        Rigidbody2D* body = collider->attachedRigidbody();
        if (!body || body->bodyType() != RigidbodyType2D::Dynamic) continue;
        const float factor =
            ExplosionThisGame::Falloff(offset.magnitude(), radius, minSpeedFactor, maxSpeedFactor);
        // The offset keeps its length: 2 units away with factor 3 gives speed 6.
        body->SetVelocity(offset * factor);
    }
}
