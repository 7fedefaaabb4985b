/*
 * Works out an object's rect from its anchors and its parent's rect, and shifts the local position
 * when the anchor point moves. The anchored position is not stored: it is the local position minus
 * syncedAnchor_, so reads and writes of it sync first. SyncUnder does the shift for a given parent
 * rect; Sync finds that rect itself, and RefreshChain works down from the topmost rect so that
 * each level is in line before the next. Rects are computed on demand, while parent and component
 * lookups are cached.
 */
#include "platform/RectTransform.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Layout.h"
#include "platform/RectMask2D.h"

void RectTransform::Fields(FieldVisitor& visitor) {
    // Not placed yet: the component is being loaded.
    const bool loading = !synced_;
    Sync();
    visitor.Field("anchorMin", anchorMin_);
    visitor.Field("anchorMax", anchorMax_);
    visitor.Field("pivot", pivot_);
    visitor.Field("sizeDelta", sizeDelta_);
    // Measured from the anchors as they now are. A template that gives no anchoredPosition has its
    // transform position taken as the anchored position, so 0 0 sits on the anchor point whatever the
    // parent's pivot (measuring it from the parent's pivot put stretched children of an off-centre parent
    // half a parent away).
    synced_ = false;
    // With synced_ cleared, the next sync records the new anchor point without moving the object.
    // When loading with local position 0 and an anchor point at 50, the field defaults to 0 and
    // the object lands at 50.
    Vector2 position = loading ? transform().localPosition().xy() : anchoredPosition();
    visitor.Field("anchoredPosition", position);
    SetAnchoredPosition(position);
}

void RectTransform::Awake() { Sync(); }

RectTransform* RectTransform::Of(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c.get() == &object.transform()) continue;  // every object has one; no need to ask it
        if (auto* rt = dynamic_cast<RectTransform*>(c.get())) return rt;
    }
    return nullptr;
}

const RectTransform::Parts& RectTransform::parts() const {
    const auto& components = gameObject().components();
    // This component is itself in the list, so the count is at least 1 and a stored 0 always leads
    // to a first lookup.
    if (partsFor_ == components.size()) return parts_;
    parts_ = Parts{};
    for (const auto& owned : components) {
        Component* c = owned.get();
        if (c == this || c == &gameObject().transform()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(c)) parts_.canvas = canvas;
        else if (auto* mask = dynamic_cast<RectMask2D*>(c)) parts_.mask = mask;
        // Tested apart from the chain above, since one component can be a graphic and a layout
        // controller at once and then belongs in several lists.
        if (auto* g = dynamic_cast<Graphic*>(c)) parts_.graphics.emplace_back(g);
        if (dynamic_cast<ILayoutSelfController*>(c)) parts_.selfControllers.emplace_back(c);
        if (dynamic_cast<ILayoutGroupController*>(c)) parts_.groupControllers.emplace_back(c);
    }
    partsFor_ = components.size();
    return parts_;
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = transform().parent();
    if (!parent) return nullptr;
    // The cached rect counts only for the same, still living parent. A parent without a
    // RectTransform is searched again on each call, as a null result is not taken from the cache.
    if (parentRectOf_.Get() == parent)
        if (RectTransform* cached = parentRect_.Get()) return cached;
    RectTransform* rt = Of(parent->gameObject());
    parentRect_ = rt;
    parentRectOf_ = parent;
    return rt;
}

Rect RectTransform::RectFor(const Rect* parentRect) const {
    Vector2 size;
    if (parentRect) {
        // In a parent 400 wide, anchors 0 and 1 with a sizeDelta of -20 give 380; anchors that
        // meet give sizeDelta alone.
        size = Scale(parentRect->size(), anchorMax_ - anchorMin_) + sizeDelta_;
    } else if (const Canvas* canvas = parts().canvas.Get(); canvas && canvas->isRootCanvas()) {
        size = canvas->ReferenceSize();  // a root canvas covers the screen
    } else {
        size = sizeDelta_;
    }
    // The pivot is the local origin: width 100 with pivot 0.5 starts at x = -50.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return RectFor(nullptr);
    const Rect pr = parent->rect();
    return RectFor(&pr);
}

Vector2 RectTransform::AnchorPointIn(const Rect* pr) const {
    if (!pr) return {};
    const Vector2 boxMin = pr->min() + Scale(pr->size(), anchorMin_);
    const Vector2 boxMax = pr->min() + Scale(pr->size(), anchorMax_);
    // For a parent spanning -200 to 200 with anchors 0.25 and 0.75, the box is -100 to 100, and
    // pivot 0.5 puts the point at 0.
    return boxMin + Scale(boxMax - boxMin, pivot_);
}

Rect RectTransform::SyncUnder(const Rect* parentRect) const {
    Transform* parent = transform().parent();
    const Vector2 anchor = AnchorPointIn(parentRect);
    if (!synced_ || syncedParent_.Get() != parent) {
        // First look, or a new parent: the local position as it stands is measured from here on.
        syncedAnchor_ = anchor;
        syncedParent_ = parent;
        synced_ = true;
    } else if (anchor != syncedAnchor_) {
        // Moved by the difference rather than set afresh, so a local position written by a tween
        // is kept. If the anchor goes from 200 to 300, a local 230 becomes 330 and the anchored
        // position stays 30.
        Vector3 local = transform().localPosition();
        local.x += anchor.x - syncedAnchor_.x;
        local.y += anchor.y - syncedAnchor_.y;
        transform().SetLocalPosition(local);
        syncedAnchor_ = anchor;
    }
    return RectFor(parentRect);
}

void RectTransform::Sync() const {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        SyncUnder(nullptr);
        return;
    }
    const Rect pr = parent->rect();
    SyncUnder(&pr);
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
    // Settles any parent change under the old anchors first; the second Sync then carries the
    // object along with its new anchor point, so the anchored position holds.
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
    // Keeps the upper-right corner still. With size 100, pivot 0.5 and position 0, moving the
    // lower offset from -50 to -30 gives size 80 and position 10, so the upper offset stays 50.
    SetAnchoredPosition(position + Scale(offset, Vector2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 position = anchoredPosition();
    sizeDelta_ += offset;
    // The mirror case: the lower-left corner stays, so the position moves by the pivot's share of
    // the growth.
    SetAnchoredPosition(position + Scale(offset, pivot_));
}

void RectTransform::PlaceIn(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta,
                            Vector2 anchoredPosition) {
    // Records the parent and marks the position as measured; the anchor point it stores is
    // replaced below, once the new anchors are in.
    SyncUnder(&parentRect);
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = sizeDelta;
    syncedAnchor_ = AnchorPointIn(&parentRect);
    const Vector3 local = transform().localPosition();
    const Vector3 placed{syncedAnchor_.x + anchoredPosition.x, syncedAnchor_.y + anchoredPosition.y, local.z};
    // Skips the write when nothing moved, so a repeated layout pass leaves the transform
    // untouched.
    if (!(placed == local)) transform().SetLocalPosition(placed);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2{};
    // Solves the size formula of RectFor for sizeDelta: 300 wanted in a 400 parent with anchors 0
    // and 1 gives -100. The position is left alone, so the rect grows about its pivot.
    if (axis == Axis::Horizontal) sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::Refresh() const { RefreshChain(); }

Rect RectTransform::RefreshChain() const {
    // Top of the rect chain first: each level's anchor point depends on the rect above it.
    if (const RectTransform* parent = ParentRect()) {
        const Rect pr = parent->RefreshChain();
        return SyncUnder(&pr);
    }
    // Done before returning, so the levels below sync after the canvas is in place.
    if (Canvas* canvas = parts().canvas.Get(); canvas && canvas->isRootCanvas()) canvas->PlaceOnScreen();
    return SyncUnder(nullptr);
}

void RectTransform::GetWorldCorners(Vector2 corners[4]) const {
    const Rect r = RefreshChain();
    const Transform& t = transform();
    corners[0] = t.TransformPoint({r.xMin(), r.yMin()});
    corners[1] = t.TransformPoint({r.xMax(), r.yMin()});
    corners[2] = t.TransformPoint({r.xMax(), r.yMax()});
    corners[3] = t.TransformPoint({r.xMin(), r.yMax()});
}

Rect RectTransform::WorldRect() const {
    Vector2 c[4];
    GetWorldCorners(c);
    // Rotation or a negative scale can make any corner the lowest, so all four are compared.
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ContainsWorldPoint(Vector2 p) const {
    const Rect r = RefreshChain();
    const Vector3 s = transform().lossyScale();
    if (s.x == 0 || s.y == 0) return false;  // collapsed (popping in from scale 0): nothing to hit
    // Tested in local space, because the box from WorldRect would also take in points outside a
    // rotated rectangle.
    return r.Contains(transform().InverseTransformPoint(p));
}
