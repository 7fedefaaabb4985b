/*
 * Keeps a tree of 2D transforms and converts between local and world space. Only local values are
 * stored, so world position, rotation and scale are recomputed by walking the parent chain on each
 * call, and a change to a parent shows at once in its descendants. World setters work backwards,
 * removing the parent's share before storing. Parent pointers and child lists must agree, and
 * SetParent updates both.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace {
// 2D affine of one level: rotate and scale, then translate.
Vector2 Apply(const Transform& t, Vector2 p) {
    // Scaling comes before rotation: with scale (2, 1), rotation 90 and position (5, 0), the point
    // (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
    Vector3 s = t.localScale();
    float r = t.localRotation() * kDeg2Rad;
    float c = std::cos(r), sn = std::sin(r);
    Vector2 q{p.x * s.x, p.y * s.y};
    return {q.x * c - q.y * sn + t.localPosition().x, q.x * sn + q.y * c + t.localPosition().y};
}
Vector2 Unapply(const Transform& t, Vector2 p) {
    Vector3 s = t.localScale();
    float r = -t.localRotation() * kDeg2Rad;
    float c = std::cos(r), sn = std::sin(r);
    Vector2 d = p - t.localPosition().xy();
    Vector2 q{d.x * c - d.y * sn, d.x * sn + d.y * c};
    // Undoes Apply in reverse order. An axis scaled to 0 has no inverse, so it yields 0 instead of
    // dividing by zero.
    return {s.x != 0 ? q.x / s.x : 0, s.y != 0 ? q.y / s.y : 0};
}
}  // namespace

Vector2 Transform::TransformPoint(Vector2 local) const {
    Vector2 p = local;
    for (const Transform* t = this; t; t = t->parent_) p = Apply(*t, p);
    return p;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    // The recursion reaches the root first, so levels are undone from the outermost inwards,
    // opposite to TransformPoint.
    Vector2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Unapply(*this, p);
}

Vector2 Transform::TransformDirection(Vector2 local) const {
    // Uses rotation alone, so position and scale do not affect the result and its length is kept.
    float r = rotation() * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {local.x * c - local.y * s, local.x * s + local.y * c};
}

Vector3 Transform::position() const {
    Vector2 p = parent_ ? parent_->TransformPoint(localPosition_.xy()) : localPosition_.xy();
    float z = localPosition_.z;
    // Depth is a plain sum up the chain, untouched by scale or rotation; SetPosition relies on
    // this when it subtracts the parent's z.
    for (const Transform* t = parent_; t; t = t->parent_) z += t->localPosition_.z;
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vector3 p) {
    if (!parent_) {
        localPosition_ = p;
        return;
    }
    Vector2 local = parent_->InverseTransformPoint(p.xy());
    localPosition_ = {local.x, local.y, p.z - parent_->position().z};
}

float Transform::rotation() const {
    float r = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_) r += t->localRotation_;
    return r;
}

void Transform::SetRotation(float degrees) { localRotation_ = degrees - (parent_ ? parent_->rotation() : 0.0f); }

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values must be read before the links change, since they are derived from the old
    // parent chain.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Dividing by the new parent's scale keeps the world scale: 2 under a parent of 4 is
        // stored as 0.5. A zero parent axis stores 0.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    gameObject().RefreshActive();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    // Removing this first makes the index count among the other siblings: in [A, B, C], moving A
    // to 1 gives [B, A, C]. The clamp then allows the end position.
    std::erase(c, this);
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    // Each pass descends one level, taking the first matching child in sibling order. The <= lets
    // an empty part be looked up too, so "" or the tail of "a/" needs a child with an empty name.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* next = nullptr;
        for (Transform* child : at->children_)
            if (!child->gameObject().IsDestroying() && child->gameObject().name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(at);
}
