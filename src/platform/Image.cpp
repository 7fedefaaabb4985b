/*
 * Passes a picture's settings to a visitor, keeps its two amounts within range and takes its
 * natural size from the sprite's asset.
 */
#include "platform/Image.h"

#include <algorithm>

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/SpriteAsset.h"

void Image::Fields(FieldVisitor& visitor) {
    GraphicFields(visitor);
    visitor.Field("sprite", sprite_);
    // Not "type": that key names the component in a template entry.
    visitor.Enum("imageType", type_, {"Simple", "Sliced", "Filled"});
    visitor.Enum("fillMethod", fillMethod_, {"Horizontal", "Vertical", "Radial360"});
    visitor.Field("fillOrigin", fillOrigin_);
    visitor.Field("fillClockwise", fillClockwise_);
    visitor.Field("fillAmount", fillAmount_);
    visitor.Field("greyAmount", greyAmount_);
    visitor.Field("preserveAspect", preserveAspect_);
    // The visitor is handed the fields themselves and may have written them, so both amounts go
    // through their setters again: a fillAmount of 1.5 ends as 1.
    SetFillAmount(fillAmount_);
    SetGreyAmount(greyAmount_);
}

void Image::SetFillAmount(float v) { fillAmount_ = std::clamp(v, 0.0f, 1.0f); }

void Image::SetGreyAmount(float v) { greyAmount_ = std::clamp(v, 0.0f, 1.0f); }

Vector2 Image::PreferredSize() const {
    auto asset = SpriteAsset::Find(sprite_);
    return asset ? Vector2{static_cast<float>(asset->width), static_cast<float>(asset->height)} : Vector2{};
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    // Without a sprite name the preferred size is zero, and applying it would collapse the rect,
    // so the rect keeps its size.
    if (!rt || sprite_.empty()) return;
    const Vector2 size = PreferredSize();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}
