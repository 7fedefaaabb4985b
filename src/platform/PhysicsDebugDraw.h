#pragma once
#include <vector>

#include "platform/Vec.h"

// One collider shape in world units, for the debug overlay.
struct PhysicsDebugShape {
    enum class Kind { Static, Kinematic, Dynamic, Sleeping, Trigger };
    Kind kind = Kind::Static;
    // A circle (center, radius) or a convex polygon (vertices, rounded by radius when it is not 0).
    bool circle = false;
    Vector2 center;
    float radius = 0;
    int vertexCount = 0;
    Vector2 vertices[8];
};

// Everything the front end draws when the physics overlay is on. Refilled by Physics2D::CollectDebugDraw;
// keep one and reuse it so drawing every frame does not allocate.
struct PhysicsDebugDraw {
    std::vector<PhysicsDebugShape> shapes;
    // Points of the contacts touching after the last step.
    std::vector<Vector2> contactPoints;
};
