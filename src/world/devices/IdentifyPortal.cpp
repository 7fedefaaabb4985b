/*
 * Starts a timed routine on waking that destroys this component, not its object.
 */
#include "world/devices/IdentifyPortal.h"

#include "platform/Engine.h"

void IdentifyPortal::Awake() {
    StartRoutine(*this, RemoveLater());
}

Routine IdentifyPortal::RemoveLater() {
    co_await WaitForSeconds{kLifetime};
    Destroy(*this);
}
