/*
 * Works out where a sprite's quad lies. DrawSize picks the size, LocalRect shifts it by the pivot,
 * GetWorldCorners transforms the result and bounds boxes it.
 */
#include "platform/SpriteRenderer.h"

#include <algorithm>

#include "platform/FieldVisitor.h"
#include "platform/SpriteAsset.h"

void SpriteRenderer::Fields(FieldVisitor& visitor) {
    RendererFields(visitor);
    visitor.Field("sprite", sprite_);
    visitor.Field("flipX", flipX_);
    visitor.Field("flipY", flipY_);
    visitor.Enum("drawMode", drawMode_, {"Simple", "Sliced"});
    visitor.Field("size", size_);
}

Vector2 SpriteRenderer::DrawSize() const {
    // The sliced size does not depend on the picture, so it holds even when the file is missing.
    if (drawMode_ == DrawMode::Sliced) return size_;
    auto asset = SpriteAsset::Find(sprite_);
    return asset ? asset->worldSize() : Vector2{};
}

Rect SpriteRenderer::LocalRect() const {
    auto asset = SpriteAsset::Find(sprite_);
    Vector2 pivot = asset ? asset->pivot : Vector2{0.5f, 0.5f};
    Vector2 size = DrawSize();
    // A 200 x 100 pixel picture at 100 pixels per unit with a centred pivot gives a rect from (-1,
    // -0.5), sized 2 x 1.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::GetWorldCorners(Vector2 corners[4]) const {
    Rect r = LocalRect();
    const Transform& t = transform();
    corners[0] = t.TransformPoint({r.xMin(), r.yMin()});
    corners[1] = t.TransformPoint({r.xMax(), r.yMin()});
    corners[2] = t.TransformPoint({r.xMax(), r.yMax()});
    corners[3] = t.TransformPoint({r.xMin(), r.yMax()});
}

Rect SpriteRenderer::bounds() const {
    Vector2 c[4];
    GetWorldCorners(c);
    // Starting from a real corner rather than zero keeps the world origin out of the box.
    Vector2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}
