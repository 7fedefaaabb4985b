/*
 * Records the name, position and damage stage of the pieces under a checkpoint, then later
 * compares them with their current state. The constructor must run at the moment that serves as
 * baseline, and the caller advances the simulation before asking for Verdict. Harm to a target
 * takes precedence over movement in the result.
 */
#include "StabilityCheck.h"

#include <cmath>
#include <cstdio>

#include "platform/GameObject.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/PhysicImpulse.h"

namespace {

std::string PieceName(PhysicImpulse& piece) {
    Transform* parent = piece.transform().parent();
    return (parent ? parent->gameObject().name() + "/" : "") + piece.gameObject().name();
}

}  // namespace

StabilityCheck::StabilityCheck(GameObject& checkpoint) {
    for (PhysicImpulse* piece : checkpoint.GetComponentsInChildren<PhysicImpulse>(true)) {
        const bool target = piece->gameObject().GetComponent<Enemy>() || piece->gameObject().GetComponent<Friend>();
        // The name is stored as text so that a piece can still be reported after it is gone.
        pieces_.push_back({Ref<PhysicImpulse>(piece), PieceName(*piece), piece->transform().position(), piece->stage, target});
    }
}

std::optional<std::string> StabilityCheck::Verdict() const {
    std::string hurt;
    const AtReady* worst = nullptr;
    float worstDrift = 0;
    for (const AtReady& p : pieces_) {
        PhysicImpulse* piece = p.piece.Get();
        const bool gone = !piece || piece->IsDestroyed();
        // Only a rise above the recorded stage counts, so damage present at the start is not
        // reported.
        if (p.target && (gone || piece->stage > p.stage)) hurt += (hurt.empty() ? "" : ", ") + p.name;
        // Infinity outranks every real distance, and the strict comparison below keeps the first
        // broken piece.
        const float drift = gone ? INFINITY
                                 : std::hypot(piece->transform().position().x - p.position.x,
                                              piece->transform().position().y - p.position.y);
        if (drift > worstDrift) {
            worstDrift = drift;
            worst = &p;
        }
    }
    char within[64];
    std::snprintf(within, sizeof within, " within %g s of the checkpoint being ready", kSeconds);
    if (!hurt.empty()) return "not stable: " + hurt + " hurt" + within;
    // worst stays null when nothing moved at all or there are no pieces.
    if (!worst || worstDrift <= kMaxDrift) return std::nullopt;
    char moved[48];
    if (std::isinf(worstDrift)) std::snprintf(moved, sizeof moved, "broke");
    else std::snprintf(moved, sizeof moved, "moved %.3f units", worstDrift);
    return "not stable: worst piece " + worst->name + " " + moved + within;
}
