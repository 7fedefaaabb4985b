#include "platform/Graphic.h"

#include "platform/Canvas.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/RectMask2D.h"
#include "platform/RectTransform.h"

void Graphic::GraphicFields(FieldVisitor& visitor) {
    visitor.Field("color", color_);
    visitor.Field("raycastTarget", raycastTarget_);
}

Color Graphic::DrawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::IsDrawn() const {
    if (!isActiveAndEnabled() || !rectTransform()) return false;
    // Every canvas above must be enabled: switching a canvas off hides all of it.
    bool any = false;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) {
            if (!c->enabled()) return false;
            any = true;
        }
    return any;
}

bool Graphic::GetClipRect(Rect& clip) const {
    bool clipped = false;
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        const RectMask2D* mask = o.GetComponent<RectMask2D>();
        const RectTransform* rt = o.GetComponent<RectTransform>();
        if (!mask || !mask->enabled() || !rt) continue;
        const Rect r = rt->WorldRect();
        clip = clipped ? clip.Intersect(r) : r;
        clipped = true;
    }
    return clipped;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!raycastTarget_ || !IsDrawn()) return false;
    if (!rectTransform()->ContainsWorldPoint(screenPoint)) return false;
    Rect clip;
    return !GetClipRect(clip) || clip.Contains(screenPoint);
}
