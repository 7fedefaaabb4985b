#include "platform/RectTransform.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"

void RectTransform::Fields(FieldVisitor& visitor) {
    Sync();
    visitor.Field("anchorMin", anchorMin_);
    visitor.Field("anchorMax", anchorMax_);
    visitor.Field("pivot", pivot_);
    visitor.Field("sizeDelta", sizeDelta_);
    // Measured from the anchors as they now are: a template that gives no anchoredPosition keeps its
    // transform position as the local position.
    synced_ = false;
    Vector2 position = anchoredPosition();
    visitor.Field("anchoredPosition", position);
    SetAnchoredPosition(position);
}

void RectTransform::Awake() { Sync(); }

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size;
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (canvas && canvas->isRootCanvas()) {
        size = canvas->ReferenceSize();
    } else {
        const RectTransform* parent = ParentRect();
        const Vector2 parentSize = parent ? parent->size() : Vector2{};
        size = Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect pr = parent->rect();
    const Vector2 boxMin = pr.min() + Scale(pr.size(), anchorMin_);
    const Vector2 boxMax = pr.min() + Scale(pr.size(), anchorMax_);
    return boxMin + Scale(boxMax - boxMin, pivot_);
}

void RectTransform::Sync() const {
    Transform* parent = transform().parent();
    const Vector2 anchor = AnchorPoint();
    if (!synced_ || syncedParent_.Get() != parent) {
        // First look, or a new parent: the local position as it stands is measured from here on.
        syncedAnchor_ = anchor;
        syncedParent_ = parent;
        synced_ = true;
        return;
    }
    if (anchor == syncedAnchor_) return;
    Vector3 local = transform().localPosition();
    local.x += anchor.x - syncedAnchor_.x;
    local.y += anchor.y - syncedAnchor_.y;
    transform().SetLocalPosition(local);
    syncedAnchor_ = anchor;
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return transform().localPosition().xy() - syncedAnchor_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Sync();
    Vector3 local = transform().localPosition();
    transform().SetLocalPosition({syncedAnchor_.x + p.x, syncedAnchor_.y + p.y, local.z});
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Sync();
    anchorMin_ = v;
    Sync();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    anchorMax_ = v;
    Sync();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    const Vector2 position = anchoredPosition();
    sizeDelta_ -= offset;
    SetAnchoredPosition(position + Scale(offset, Vector2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 position = anchoredPosition();
    sizeDelta_ += offset;
    SetAnchoredPosition(position + Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2{};
    if (axis == Axis::Horizontal) sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::Refresh() const {
    // Top of the rect chain first: each level's anchor point depends on the rect above it.
    if (const RectTransform* parent = ParentRect()) parent->Refresh();
    else if (Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) canvas->PlaceOnScreen();
    Sync();
}

void RectTransform::GetWorldCorners(Vector2 corners[4]) const {
    Refresh();
    const Rect r = rect();
    const Transform& t = transform();
    corners[0] = t.TransformPoint({r.xMin(), r.yMin()});
    corners[1] = t.TransformPoint({r.xMax(), r.yMin()});
    corners[2] = t.TransformPoint({r.xMax(), r.yMax()});
    corners[3] = t.TransformPoint({r.xMin(), r.yMax()});
}

Rect RectTransform::WorldRect() const {
    Vector2 c[4];
    GetWorldCorners(c);
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ContainsWorldPoint(Vector2 p) const {
    Refresh();
    const Vector3 s = transform().lossyScale();
    if (s.x == 0 || s.y == 0) return false;  // collapsed (popping in from scale 0): nothing to hit
    return rect().Contains(transform().InverseTransformPoint(p));
}
