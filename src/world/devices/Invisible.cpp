/*
 * Raises a shared GameManager flag on enable and lowers it on disable, if a manager exists.
 */
#include "world/devices/Invisible.h"

#include "core/GameManager.h"

void Invisible::OnEnable() {
    if (GameManager* gm = GameManager::Instance()) gm->isOverlayOpen = true;
}

void Invisible::OnDisable() {
    if (GameManager* gm = GameManager::Instance()) gm->isOverlayOpen = false;
}
