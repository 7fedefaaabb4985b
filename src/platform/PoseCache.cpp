/*
 * Composes world poses from parent frames, recursing up to the root, and turns a world pose back
 * into local values. Get, Scale and Set look up the parent's frame, so cached frames belong to
 * transforms with children, and Set must drop them when it moves such a transform.
 */
#include "platform/PoseCache.h"

#include <cmath>
#include <cstdint>

#include "platform/Transform.h"

void PoseCache::Begin() {
    Forget();
    active_ = true;
}

void PoseCache::Forget() {
    for (Frame& f : frames_) f.key = nullptr;
}

void PoseCache::End() { active_ = false; }

// A parent at x 10 with scale 2 and no rotation puts a child at local x 3 at 10 + 2 * 3 = 16.
PoseCache::Frame PoseCache::Compose(const Frame& p, const Transform& t) {
    const Vector3 s = t.localScale();
    const Vector3 l = t.localPosition();
    const float r = t.localRotation() * kDeg2Rad;
    const float c = std::cos(r), sn = std::sin(r);
    // Parent frame times this level's rotate-and-scale, then its translation.
    const float a00 = c * s.x, a01 = -sn * s.y, a10 = sn * s.x, a11 = c * s.y;
    Frame f;
    f.key = &t;
    f.m00 = p.m00 * a00 + p.m01 * a10;
    f.m01 = p.m00 * a01 + p.m01 * a11;
    f.m10 = p.m10 * a00 + p.m11 * a10;
    f.m11 = p.m10 * a01 + p.m11 * a11;
    f.tx = p.m00 * l.x + p.m01 * l.y + p.tx;
    f.ty = p.m10 * l.x + p.m11 * l.y + p.ty;
    f.det = f.m00 * f.m11 - f.m01 * f.m10;
    f.rotation = p.rotation + t.localRotation();
    f.scale = {p.scale.x * s.x, p.scale.y * s.y, p.scale.z * s.z};
    return f;
}

const PoseCache::Frame& PoseCache::ComputeFrame(const Transform& t, Frame& slot) {
    static const Frame kRoot;
    // Composed into a local copy first, because the parent's frame may sit in the very slot
    // written next: transforms share the 32 slots by address.
    const Frame f = Compose(t.parent() ? FrameOf(*t.parent()) : kRoot, t);
    Frame& out = active_ ? slot : scratch_;
    out = f;
    return out;
}

namespace {
PoseCache::Pose Apply(const PoseCache::Frame& p, const Vector3& l, float localRotation) {
    return {{p.m00 * l.x + p.m01 * l.y + p.tx, p.m10 * l.x + p.m11 * l.y + p.ty}, p.rotation + localRotation};
}
}  // namespace

PoseCache::Pose PoseCache::Get(const Transform& t) {
    const Vector3 l = t.localPosition();
    if (!t.parent()) return {{l.x, l.y}, t.localRotation()};
    return Apply(FrameOf(*t.parent()), l, t.localRotation());
}

Vector3 PoseCache::Scale(const Transform& t) {
    const Vector3 s = t.localScale();
    if (!t.parent()) return s;
    const Vector3 p = FrameOf(*t.parent()).scale;
    return {p.x * s.x, p.y * s.y, p.z * s.z};
}

PoseCache::Pose PoseCache::Set(Transform& t, Vector2 position, float degrees) {
    const float z = t.localPosition().z;
    if (!t.parent()) {
        t.SetLocalPosition({position.x, position.y, z});
        t.SetLocalRotation(degrees);
        if (t.childCount() > 0) Forget();
        return {position, degrees};
    }
    const Frame& p = FrameOf(*t.parent());
    // Inverts the parent's matrix: with scale 2 and origin x 10, world x 16 gives 2 * 6 / 4 = 3. A
    // scale of 0 has no inverse, so the local position then stays as it was.
    if (p.det != 0) {
        const float dx = position.x - p.tx, dy = position.y - p.ty;
        t.SetLocalPosition({(p.m11 * dx - p.m01 * dy) / p.det, (p.m00 * dy - p.m10 * dx) / p.det, z});
    }
    t.SetLocalRotation(degrees - p.rotation);
    // Frames below it are stale now (a body carrying other bodies).
    if (t.childCount() > 0) Forget();
    // Forget clears only the keys, so the numbers behind p still hold here.
    return Apply(p, t.localPosition(), t.localRotation());
}
