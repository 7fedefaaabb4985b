/*
 * Scores and destroys the crate first, then sets off its explosion, if present.
 */
#include "world/TNTObject.h"

#include "platform/GameObject.h"
#include "world/ExplosionThisGame.h"

void TNTObject::Die() {
    DieAsPlainPiece();
    if (auto* explosion = GetComponent<ExplosionThisGame>()) explosion->Explode();
}
