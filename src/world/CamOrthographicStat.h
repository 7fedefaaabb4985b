#pragma once
#include "platform/Vec.h"

class FieldVisitor;

// Where a camera move ends: the orthographic size (half the visible height) and the camera's position.
struct CamOrthographicStat {
    float orthographicSize = 5;
    Vector3 camPosition{};
    void Fields(FieldVisitor& visitor);
};
