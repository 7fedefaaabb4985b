/*
 * Moves the content by its anchored position, from drags, from spring or glide motion in
 * LateUpdate, or from a requested normalized position. UpdateBounds measures view and content in
 * viewport units, and CalculateOffset turns those bounds into the correction that closes a gap at
 * an edge, so the bounds must be fresh before it is called. Drags place the content directly,
 * while LateUpdate derives the velocity that carries it on after release. LateUpdate also compares
 * the result with the previous frame to decide whether to notify listeners.
 */
#include "platform/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/RectMask2D.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"

namespace {
// Axis 0 is x, anything else y; this lets one loop body serve both directions.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled past an edge by `over` shows: less and less the further it is pulled.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but never reaches it: in a 500 unit view, a pull of 100 shows
    // as about 49.5 and a pull of 1000 as about 262. The sign follows the pull.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped approach to target (the spring back of elastic content).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step crossed the target from either side; the value then rests on the target
    // with no velocity left, so the spring does not oscillate.
    if ((target - current > 0) == (out > target)) {  // overshot
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

void ScrollRect::Fields(FieldVisitor& visitor) {
    visitor.Field("content", content_);
    visitor.Field("viewport", viewport_);
    visitor.Field("horizontal", horizontal);
    visitor.Field("vertical", vertical);
    visitor.Enum("movementType", movementType, {"Unrestricted", "Elastic", "Clamped"});
    visitor.Field("elasticity", elasticity);
    visitor.Field("inertia", inertia);
    visitor.Field("decelerationRate", decelerationRate);
}

void ScrollRect::Start() {
    // The viewport always clips: content scrolled out of view is neither drawn nor hit.
    if (RectTransform* view = viewport(); view && !view->gameObject().GetComponent<RectMask2D>())
        view->gameObject().AddComponent<RectMask2D>();
}

// Without this, a drag cut short by disabling would leave dragging_ set and hold back spring and
// glide after enabling again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return RectTransform::Of(gameObject());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    RectTransform* content = content_.Get();
    if (!view) return;
    const Rect vr = view->rect();
    viewBounds_ = {vr.min(), vr.max()};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    Vector2 corners[4];
    content->GetWorldCorners(corners);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector2& c : corners) {
        // All four corners go into the min and max, so rotated or scaled content still gets an
        // axis-aligned box in view units.
        const Vector2 p = view->transform().InverseTransformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as view-sized around its pivot, so it rests by its pivot.
    Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
    const Vector2 excess = viewBounds_.size() - size;
    const Vector2 pivot = content->pivot();
    // With a view of 0..500, content at 0..300 and pivot 0, the excess is 200, the centre moves
    // from 150 to 250 and the box becomes 0..500. The left edges match, so no correction is asked
    // for. Pivot 1 would keep the right edge instead.
    if (excess.x > 0) {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the extra move needed after a trial move of delta, so callers can test a position before
// applying it. With a view starting at 0 and content at 20..820, the left gap gives -20. The small
// tolerances keep rounding noise from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
    if (horizontal) {
        const float minOffset = viewBounds_.min.x - min.x, maxOffset = viewBounds_.max.x - max.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = viewBounds_.min.y - min.y, maxOffset = viewBounds_.max.y - max.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
    // The cached bounds may predate a move or layout change, so even this const getter refreshes
    // them.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
        // Nothing is hidden, so there is no range to divide by; the answer is just one end or the
        // other.
        if (hidden <= 0.001f) At(out, axis) = At(viewBounds_.min, axis) > At(contentBounds_.min, axis) + 0.001f ? 1.0f : 0.0f;
        else At(out, axis) = (At(viewBounds_.min, axis) - At(contentBounds_.min, axis)) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* content = content_.Get();
    RectTransform* view = viewport();
    if (!content || !view) return;
    UpdateBounds();
    const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    const float targetMin = At(viewBounds_.min, axis) - value * hidden;
    const float shift = targetMin - At(contentBounds_.min, axis);
    if (std::fabs(shift) <= 0.01f) return;
    // The shift is in viewport units; carry it into the content's parent space.
    const Vector2 along = axis == 0 ? Vector2{shift, 0} : Vector2{0, shift};
    // Subtracting two converted points cancels the translation and leaves only the rotated and
    // scaled shift.
    const Vector2 a = view->transform().TransformPoint({}), b = view->transform().TransformPoint(along);
    const Transform* parent = content->transform().parent();
    const Vector2 d = parent ? parent->InverseTransformPoint(b) - parent->InverseTransformPoint(a) : b - a;
    Vector3 local = content->transform().localPosition();
    content->transform().SetLocalPosition({local.x + d.x, local.y + d.y, local.z});
    // Leftover glide would otherwise carry the content away from the requested position.
    At(velocity_, axis) = 0;
    UpdateBounds();
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    // A disabled axis keeps its present coordinate, whatever the caller computed.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

// Treats the screen position as a world point and brings it into the units of the bounds.
Vector2 ScrollRect::LocalCursor(Vector2 screen) const {
    const RectTransform* view = viewport();
    return view ? view->transform().InverseTransformPoint(screen) : screen;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // Both start points stay fixed for the whole drag. OnDrag works from them rather than from the
    // last position, so edge resistance does not build up from event to event.
    pointerStart_ = LocalCursor(e.position);
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content_ || !isActiveAndEnabled()) return;
    UpdateBounds();
    Vector2 position = contentStart_ + (LocalCursor(e.position) - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Brings the content back to the edge. Clamped content stays there; Elastic content is then
    // let out again by the damped amount: pulled 100 past the edge of a 500 unit view, offset is
    // -100 and it ends about 49.5 past.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    // The content's size from this frame's items (added in Update): the canvas lays out only later.
    Canvas::LayoutSubtree(content->gameObject());
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    // A resting view skips this block, and so does one being dragged, whose position belongs to
    // OnDrag.
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                const float now = At(position, axis);
                // The offset is relative, so adding it to the present position gives the edge to
                // spring to.
                At(position, axis) = SmoothDamp(now, now + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 falls to about 367 after half a second and 135 after one.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        // The bounds still describe the content before this move, so the pending movement is
        // passed as delta.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    const Vector2 anchored = content->anchoredPosition();
    if (dragging_ && inertia && dt > 0) {
        const Vector2 fresh = (anchored - prevPosition_) / dt;
        // Blending smooths uneven pointer movement: at dt 0.02 the newest speed counts for 20
        // percent, and from 0.1 seconds upward it replaces the old one.
        velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) || anchored != prevPosition_) {
        // The first pass only records a baseline and reports nothing.
        const bool report = hasPrev_;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = anchored;
        hasPrev_ = true;
        // The previous values are stored before listeners run, so a move made by a listener is
        // noticed in the next LateUpdate.
        if (report) onValueChanged.Invoke(normalizedPosition());
    }
}
