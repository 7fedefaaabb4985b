/*
 * Works out whether a graphic is drawn, how it is clipped and whether a point hits it, by walking
 * up its parents at each call. No result is cached, so changes to canvases or masks above count at
 * once.
 */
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
    // Channels multiply: alpha 0.5 under a tint alpha of 0.5 draws at 0.25.
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::IsDrawn() const {
    if (!isActiveAndEnabled() || !rectTransform()) return false;
    // Every canvas above must be enabled: switching a canvas off hides all of it.
    bool any = false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const RectTransform* rt = RectTransform::Of(t->gameObject());
        if (const Canvas* c = rt ? rt->parts().canvas.Get() : nullptr) {
            if (!c->enabled()) return false;
            any = true;
        }
    }
    return any;
}

bool Graphic::GetClipRect(Rect& clip) const {
    bool clipped = false;
    // Starts at the parent, so a mask on the graphic's own object does not clip it.
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        const RectTransform* rt = RectTransform::Of(t->gameObject());
        const RectMask2D* mask = rt ? rt->parts().mask.Get() : nullptr;
        if (!mask || !mask->enabled()) continue;
        const Rect r = rt->WorldRect();
        // The first mask replaces whatever the caller passed in; later ones can only narrow it.
        clip = clipped ? clip.Intersect(r) : r;
        clipped = true;
    }
    return clipped;
}

bool Graphic::Raycast(Vector2 screenPoint) const { return IsDrawn() && HitTest(screenPoint); }

bool Graphic::HitTest(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    if (!raycastTarget_ || !rt || !rt->ContainsWorldPoint(screenPoint)) return false;
    Rect clip;
    // With no mask the clip is left unset, and the short circuit keeps it from being read.
    return !GetClipRect(clip) || clip.Contains(screenPoint);
}
