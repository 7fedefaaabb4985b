/*
 * Works out the orthographic size and position for a world area and keeps the size in startSize;
 * moving the camera is left to the caller.
 */
#include "shell/CamBackgroundScale.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

void CamBackgroundScale::Fields(FieldVisitor& v) {
    v.Field("cam", cam);
    v.Field("isMax", isMax);
}

CamOrthographicStat CamBackgroundScale::ScaleCamera(Vector2 size, Vector2 targetPosition) {
    const float screenRatio = static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, Screen::width()));
    const bool taller = size.x > 0 && screenRatio > size.y / size.x;
    // A 10 by 10 area on a screen twice as tall as wide keeps height 10 with isMax (size 5, 5
    // units wide), and otherwise gets height 20 (size 10, the full 10 wide).
    if (isMax != taller) size.y = size.x * screenRatio;
    startSize = size.y / 2;
    Camera* camera = cam.Get() ? cam.Get() : Camera::main();
    const float z = camera ? camera->transform().position().z : -10.0f;
    return {size.y / 2, {targetPosition.x, targetPosition.y, z}};
}
