#pragma once
#include "platform/Vec.h"

class Collider2D;

// The first collider a ray met. Reads as false when nothing was hit. The collider pointer is only good
// for the current call; keep a Ref to hold on to it.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    // Distance from the origin and the same as a fraction of the ray's length.
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};
