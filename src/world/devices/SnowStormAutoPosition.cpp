/*
 * Sets its local position from the main camera's current size: size 5 and aspect 2 give (-10, 5).
 */
#include "world/devices/SnowStormAutoPosition.h"

#include "platform/Camera.h"
#include "platform/Transform.h"

void SnowStormAutoPosition::Update() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const float size = camera->orthographicSize;
    transform().SetLocalPosition({-camera->aspect() * size, size, 0});
}
