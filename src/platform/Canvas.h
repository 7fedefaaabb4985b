#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Vec.h"

class CanvasScaler;
class GameObject;
class Graphic;

// The interface surface, drawn over the world. A root canvas covers the screen: it places its object at
// the screen's centre scaled by its CanvasScaler's factor, so interface world space is screen pixels
// (origin bottom left) while its children are laid out in canvas units. A nested canvas with
// overrideSorting draws as its own layer by sortingOrder; otherwise it draws with its parent canvas.
class Canvas final : public Behaviour {
public:
    COMPONENT_TYPE(Canvas)

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }

    // No canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Screen pixels per canvas unit (from the root canvas's CanvasScaler; 1 without one).
    float scaleFactor() const;
    // The root canvas's size in canvas units: the screen divided by the scale factor.
    Vector2 ReferenceSize() const;

    // Puts a root canvas over the whole screen (position, rotation and scale of its object).
    void PlaceOnScreen();
    // Places the root canvas and runs the layout of everything under it (rect anchors, size fitters, layout
    // groups), parents before children. Runs every LateUpdate and before pointer events.
    void UpdateLayout();
    // The layout pass for one object and everything under it, its parents taken as they stand.
    static void LayoutSubtree(GameObject& top);
    // UpdateLayout on every enabled root canvas.
    static void ForceUpdateCanvases();

    // Every drawn interface graphic, back to front: root canvases and overriding canvases by sortingOrder
    // (ties in the order they were enabled), inside one canvas parents before children and earlier
    // siblings before later ones. The pointer hits the last one containing it first.
    static std::vector<Graphic*> GraphicsInDrawOrder();
    // The same into a caller's buffer (no allocation once it has grown; for per-frame callers).
    static void CollectGraphicsInDrawOrder(std::vector<Graphic*>& out);

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    mutable Ref<CanvasScaler> scaler_;  // found on first use
};
