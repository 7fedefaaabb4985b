#pragma once
#include "platform/Component.h"
#include "platform/PointerEventData.h"
#include "platform/Rect.h"
#include "platform/Ref.h"
#include "platform/UiEvent.h"

class RectTransform;

// A scroll view: dragging moves `content` inside `viewport` (the view's own rect when unset) along the
// enabled axes. Elastic content springs back when pulled past its edges, Clamped content stops there;
// with inertia a released drag glides and slows down. Runs on unscaled time, so it works while the game
// is paused. onValueChanged reports the normalized position whenever the content or the view moved or
// changed size (once per frame, in LateUpdate). The content is expected to be a child of the viewport.
class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    COMPONENT_TYPE(ScrollRect)
    enum class MovementType { Unrestricted, Elastic, Clamped };

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* rt) { content_ = rt; }
    // The viewport, or the scroll view's own rect.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rt) { viewport_ = rt; }
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;       // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second of gliding

    // 0..1 per axis: 0 shows the left (bottom) end of the content, 1 the right (top) end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    UiEvent<Vector2> onValueChanged;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    // Content and view, in the viewport's local units.
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalized(int axis, float value);
    void SetContentAnchoredPosition(Vector2 position);
    Vector2 LocalCursor(Vector2 screen) const;

    Ref<RectTransform> content_, viewport_;
    Bounds contentBounds_, viewBounds_;
    Bounds prevContentBounds_, prevViewBounds_;
    Vector2 prevPosition_{};
    bool hasPrev_ = false;
    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 pointerStart_{}, contentStart_{};
};
