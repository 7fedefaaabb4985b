#pragma once
#include <vector>

#include "platform/Vec.h"

class b2Body;
class b2Fixture;
class b2Shape;
class Collider2D;

// Makes a collider's fixtures on its body. Derived colliders describe their shape in their object's local
// space; the builder applies the transform's scale and the collider's place on the body, and leaves out
// pieces too small for the solver (a size or radius of 0 makes no fixture at all).
class ColliderShapeBuilder {
public:
    ColliderShapeBuilder(const Collider2D& collider, b2Body& body, Vector3 scale, Vector2 position, float degrees,
                         std::vector<b2Fixture*>& out);

    // Signed scale of the object; the largest absolute factor scales radii.
    Vector2 scale() const { return scale_; }
    float radiusScale() const;
    // Turn of the collider relative to its body.
    float degrees() const { return degrees_; }
    // A local point (before scale) in the body's frame.
    Vector2 ToBody(Vector2 local) const { return ScaledToBody({local.x * scale_.x, local.y * scale_.y}); }
    // A point already scaled, in the body's frame.
    Vector2 ScaledToBody(Vector2 q) const { return {q.x * cos_ - q.y * sin_ + position_.x, q.x * sin_ + q.y * cos_ + position_.y}; }

    // Shapes in the body's frame.
    void AddCircle(Vector2 center, float radius);
    // A rectangle of half extents turned by degrees about its center, rounded by radius.
    void AddBox(Vector2 center, Vector2 halfExtents, float degrees, float radius);
    // Convex, at most 8 points, either winding; rounded by radius.
    void AddConvex(const Vector2* points, int count, float radius);

private:
    void AddFixture(const b2Shape& shape);
    const Collider2D& collider_;
    b2Body& body_;
    Vector2 scale_;
    Vector2 position_;
    float degrees_;
    float cos_, sin_;
    std::vector<b2Fixture*>& out_;
};
