#pragma once
#include "platform/Component.h"
#include "platform/IColorTarget.h"
#include "platform/Rect.h"
#include "platform/Vec.h"

class Canvas;
class RectTransform;

// Base of everything drawn on the interface canvas (images, texts, interface skeletons). It fills its
// RectTransform's rectangle. A raycast-target graphic catches the pointer (alpha does not matter, as a
// designer expects of an invisible blocker); clipping by RectMask2D parents applies to drawing and hits.
class Graphic : public Behaviour, public IColorTarget {
public:
    const char* TypeName() const override { return "Graphic"; }

    Color GetColor() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    // Tint laid over the colour by a control's transition (pressed, disabled); not part of the colour the
    // game sets.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    // What the front end multiplies into the art: colour times tint.
    Color DrawColor() const;

    // Null when the object has none (then the graphic is not drawn).
    RectTransform* rectTransform() const;
    // The nearest canvas up the parents; null for a graphic outside any canvas.
    Canvas* canvas() const;
    // Drawn this frame: active and enabled, under an enabled canvas, with a rect.
    bool IsDrawn() const;

    // The clipping rectangle in screen pixels from the RectMask2D components above; false when nothing
    // clips (then `clip` is left alone).
    bool GetClipRect(Rect& clip) const;
    // Whether a screen point hits this graphic: drawn, a raycast target, inside its rect and its clip.
    bool Raycast(Vector2 screenPoint) const;
    // The same for a graphic known to be drawn (taken from the canvas's draw list).
    bool HitTest(Vector2 screenPoint) const;

protected:
    Graphic() = default;
    // The fields every graphic shares; derived Fields() call it first.
    void GraphicFields(FieldVisitor& visitor);

private:
    Color color_{};
    Color tint_{};
    bool raycastTarget_ = true;
};
