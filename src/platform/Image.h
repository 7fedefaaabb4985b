#pragma once
#include <string>

#include "platform/Graphic.h"
#include "platform/Layout.h"

// A picture on the interface. Simple and sliced pictures fill the rect (sliced keeps the sprite's
// nine-slice border at its pixel size); a filled picture shows only fillAmount of itself, cut
// horizontally, vertically or radially (clockwise from fillOrigin). greyAmount blends it to grey (the
// grey-scale look of locked or empty controls).
class Image final : public Graphic, public ILayoutElement {
public:
    COMPONENT_TYPE(Image)
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    void Fields(FieldVisitor& visitor) override;

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string path) { sprite_ = std::move(path); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    // 0..1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    // 0 in full colour, 1 entirely grey.
    float greyAmount() const { return greyAmount_; }
    void SetGreyAmount(float v);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    // Sizes the rect to the picture's pixel size.
    void SetNativeSize();
    Vector2 MinSize() const override { return {}; }
    // The picture's pixel size (zero without a picture).
    Vector2 PreferredSize() const override;

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    float greyAmount_ = 0;
    bool preserveAspect_ = false;
};
