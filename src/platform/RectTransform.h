#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

// The rectangle of an interface object, placed inside its parent's rectangle by anchors and a pivot.
// The object's Transform stays the one truth for its position: the local position is the anchor point
// (the pivot-weighted spot of the anchor box inside the parent's rect) plus the anchored position. When
// the parent's rect changes (a new screen size) the local position follows the anchor point, so the
// anchored position holds, as a designer expects; tweens of the local position keep working.
// Interface world space is screen pixels (see Canvas), so world rects are screen rects.
class Canvas;
class Graphic;
class RectMask2D;

class RectTransform final : public Component {
public:
    COMPONENT_TYPE(RectTransform)
    enum class Axis { Horizontal, Vertical };

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    // Size beyond the anchor box (the whole size when both anchors meet).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const { return anchoredPosition() - Scale(sizeDelta_, pivot_); }
    Vector2 offsetMax() const { return anchoredPosition() + Scale(sizeDelta_, Vector2{1, 1} - pivot_); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Makes the size along one axis `size`, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors, size and anchored position at once, inside a parent rect the caller already knows (a
    // layout group placing its children).
    void PlaceIn(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition);

    // The rectangle in local units, the pivot at the origin.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // World (for a screen canvas: screen pixel) corners: bottom left, bottom right, top right, top left.
    void GetWorldCorners(Vector2 corners[4]) const;
    // Axis-aligned world box around the corners.
    Rect WorldRect() const;
    // Whether a world point falls inside the rectangle (rotation and scale respected).
    bool ContainsWorldPoint(Vector2 p) const;

    // Brings the local position in line with the anchor point of this object and of its parents, and
    // places the root canvas on the screen.
    void Refresh() const;
    // The same for this object alone, when its parents are known to be in line.
    void Sync() const;
    // Sync for the canvas's top-down pass, which knows the parent's rect (null: no parent rect); gives
    // this object's rect back for its children.
    Rect SyncUnder(const Rect* parentRect) const;

    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    // The RectTransform of an object, null for a world object.
    static RectTransform* Of(const GameObject& object);
    // The interface components on this object, kept so the canvas's per-frame passes (layout, drawing
    // order, hits) need not search every object's components each frame. Looked up again whenever the
    // object's component list changes.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<RectMask2D> mask;
        std::vector<Ref<Graphic>> graphics;
        std::vector<Ref<Component>> selfControllers;   // ILayoutSelfController
        std::vector<Ref<Component>> groupControllers;  // ILayoutGroupController
    };
    const Parts& parts() const;

private:
    RectTransform* ParentRect() const;
    // Refresh, giving this object's rect back.
    Rect RefreshChain() const;
    // The rect for a parent rect of that size (null: no parent rect).
    Rect RectFor(const Rect* parentRect) const;
    // Where the anchored position is measured from, in the parent's local units.
    Vector2 AnchorPointIn(const Rect* parentRect) const;

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // The anchor point the local position was last measured from, and under which parent.
    mutable Vector2 syncedAnchor_{};
    mutable Ref<Transform> syncedParent_;
    mutable bool synced_ = false;
    // The parent's RectTransform, looked up again when the parent changes or it is gone.
    mutable Ref<RectTransform> parentRect_;
    mutable Ref<Transform> parentRectOf_;
    mutable Parts parts_;
    mutable size_t partsFor_ = 0;  // component count the parts were found for (0: never)
};
