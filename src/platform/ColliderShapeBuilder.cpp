#include "platform/ColliderShapeBuilder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "platform/Collider2D.h"
#include "platform/PhysicsHandles.h"

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

ColliderShapeBuilder::ColliderShapeBuilder(const Collider2D& collider, b2Body& body, Vector3 scale, Vector2 position,
                                           float degrees, std::vector<b2Fixture*>& out)
    : collider_(collider), body_(body), scale_{scale.x, scale.y}, position_(position), degrees_(degrees),
      cos_(std::cos(degrees * kDeg2Rad)), sin_(std::sin(degrees * kDeg2Rad)), out_(out) {}

float ColliderShapeBuilder::radiusScale() const { return std::max(std::fabs(scale_.x), std::fabs(scale_.y)); }

void ColliderShapeBuilder::AddCircle(Vector2 center, float radius) {
    if (!Finite(center) || !std::isfinite(radius) || radius < b2_linearSlop) return;
    b2CircleShape shape;
    shape.m_p.Set(center.x, center.y);
    shape.m_radius = radius;
    AddFixture(shape);
}

void ColliderShapeBuilder::AddBox(Vector2 center, Vector2 halfExtents, float degrees, float radius) {
    if (!Finite(center) || !Finite(halfExtents) || !std::isfinite(radius) || radius < 0) return;
    if (halfExtents.x * 2 < b2_linearSlop || halfExtents.y * 2 < b2_linearSlop) return;
    b2PolygonShape shape;
    shape.SetAsBox(halfExtents.x, halfExtents.y, b2Vec2(center.x, center.y), degrees * kDeg2Rad);
    shape.m_radius = std::max(radius, b2_polygonRadius);
    AddFixture(shape);
}

void ColliderShapeBuilder::AddConvex(const Vector2* points, int count, float radius) {
    if (count < 3 || count > b2_maxPolygonVertices || !std::isfinite(radius) || radius < 0) return;
    // Box2D merges points closer than half a slop and rejects slivers; such a piece is left out here
    // instead, since Box2D would replace it by a unit box.
    float area = 0;
    for (int i = 0; i < count; ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % count];
        if (!Finite(a) || (b - a).magnitude() < b2_linearSlop) return;
        area += a.x * b.y - a.y * b.x;
    }
    if (std::fabs(area) * 0.5f < b2_linearSlop * b2_linearSlop) return;
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (int i = 0; i < count; ++i) vertices[i].Set(points[i].x, points[i].y);
    b2PolygonShape shape;
    shape.Set(vertices, count);
    shape.m_radius = std::max(radius, b2_polygonRadius);
    AddFixture(shape);
}

void ColliderShapeBuilder::AddFixture(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = collider_.density();
    def.friction = collider_.friction();
    def.restitution = collider_.bounciness();
    def.isSensor = collider_.isTrigger();
    def.userData.pointer = PackHandle(collider_);
    out_.push_back(body_.CreateFixture(&def));
}
