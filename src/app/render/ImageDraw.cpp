/*
 * Turns an interface image into painter calls. DrawImage fits the rect to the picture's aspect if
 * asked, then either cuts a filled image to the polygon from FillPolygon or hands the rest to
 * DrawSliced. Shapes are worked out in local units and pass through the image's transform last, so
 * rotation and scale apply to every kind. Both routes draw through one helper that lays the grey
 * copy over the coloured one.
 */
#include "render/ImageDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SpriteAsset.h"
#include "render/Painter.h"
#include "render/SliceDraw.h"
#include "render/TextureCache.h"

namespace {

// The shown part of a filled picture as a polygon in picture fractions (0..1 both ways, y up).
std::vector<Vector2> FillPolygon(const Image& image) {
    float f = std::clamp(image.fillAmount(), 0.0f, 1.0f);
    // The empty polygon makes DrawImage stop without drawing.
    if (f <= 0) return {};
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal: {
            // Origin 1 fills from the right: an amount of 0.25 shows x from 0.75 to 1. The
            // vertical case does the same from the top.
            float x0 = image.fillOrigin() == 1 ? 1 - f : 0, x1 = x0 + f;
            return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
        }
        case Image::FillMethod::Vertical: {
            float y0 = image.fillOrigin() == 1 ? 1 - f : 0, y1 = y0 + f;
            return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
        }
        case Image::FillMethod::Radial360:
            break;
    }
    // A fan from the centre: the edge point at the start angle, every corner passed, the end point.
    static const float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[std::clamp(image.fillOrigin(), 0, 3)];
    // Angles grow counter-clockwise because y points up, so a clockwise fill sweeps negative; a
    // quarter is -90 degrees.
    const float sweep = (image.fillClockwise() ? -360.0f : 360.0f) * f;
    auto edge = [](float degrees) {
        float a = degrees * kDeg2Rad;
        Vector2 d{std::cos(a), std::sin(a)};
        // Stretches the direction until its larger part reaches 0.5, which puts the point on the
        // square's edge: 0 degrees gives (1, 0.5), 45 degrees gives (1, 1).
        float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
        return Vector2{0.5f + d.x * k, 0.5f + d.y * k};
    };
    std::vector<Vector2> poly{{0.5f, 0.5f}, edge(start)};
    // Corners sit at 45 + 90k degrees; walk them in the sweep's direction.
    const float step = sweep < 0 ? -90.0f : 90.0f;
    // Finds the first corner in the sweep's direction. From the bottom (-90) clockwise that is
    // floor(-1.5) * 90 + 45 = -135, the bottom-left. A quarter fill then has the points (0.5,
    // 0.5), (0.5, 0), (0, 0) and (0, 0.5).
    float corner =
        sweep < 0 ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
    if (corner == start) corner += step;
    for (; sweep < 0 ? corner > start + sweep : corner < start + sweep; corner += step)
        poly.push_back(edge(corner));
    poly.push_back(edge(start + sweep));
    return poly;
}

}  // namespace

void DrawImage(const Image& image, Painter& painter, TextureCache& textures) {
    const RectTransform* rt = image.rectTransform();
    const Transform& t = image.transform();
    Rect r = rt->rect();
    // Also protects the aspect division by the height below.
    if (r.width <= 0 || r.height <= 0) return;
    Color colour = image.DrawColor();
    const bool hasSprite = !image.sprite().empty();
    const TextureCache::Entry* tex = hasSprite ? &textures.Get(image.sprite()) : nullptr;
    SDL_Texture* texture = tex ? tex->texture : textures.White();
    // The grey copy is looked up by sprite name, so an image without a sprite gets no grey.
    const float grey = hasSprite ? std::clamp(image.greyAmount(), 0.0f, 1.0f) : 0.0f;
    auto toScreen = [&t](Vector2 p) { return t.TransformPoint(p); };

    if (image.preserveAspect() && tex && tex->width > 0 && tex->height > 0 &&
        image.type() != Image::Type::Sliced) {
        float aspect = static_cast<float>(tex->width) / static_cast<float>(tex->height);
        // The rect is wider than the picture, so its width shrinks and the pivot shares out the
        // rest: a square picture in a 300 by 100 rect becomes 100 wide and moves right by 100 at
        // pivot 0.5.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = {r.x + (r.width - w) * rt->pivot().x, r.y, w, r.height};
        } else {
            float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) * rt->pivot().y, r.width, h};
        }
    }

    // Drawn once in colour and, for a grey amount, once more in grey over it: for opaque art the result
    // is exactly the blend of the two.
    auto both = [&](const auto& draw) {
        // A grey amount of 0.25 draws the colour fully and then the grey at a quarter of its
        // alpha; at 1 only the grey is drawn.
        if (grey < 1) draw(texture, colour);
        if (grey > 0) {
            Color g = colour;
            if (grey < 1) g.a *= grey;
            draw(textures.Grey(image.sprite()), g);
        }
    };

    if (image.type() == Image::Type::Filled) {
        std::vector<Vector2> poly = FillPolygon(image);
        if (poly.size() < 3) return;
        std::vector<Painter::Vertex> v;
        std::vector<int> idx;
        for (Vector2 f : poly)
            v.push_back({toScreen({r.x + f.x * r.width, r.y + f.y * r.height}), {f.x, 1 - f.y}});
        // The fan starts at vertex 0. For a radial fill that is the centre, so the triangles stay
        // correct even past half a turn, when the polygon is no longer convex.
        for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
        both([&](SDL_Texture* tx, Color c) { painter.Triangles(tx, v, idx, c); });
        return;
    }

    SliceLayout layout;
    layout.rect = r;
    if (image.type() == Image::Type::Sliced && tex && !tex->missing) {
        if (auto asset = SpriteAsset::Find(image.sprite())) {
            // Borders keep their pixel size in canvas units.
            layout.border = {asset->borderLeft, asset->borderBottom, asset->borderRight, asset->borderTop};
            // At least 1, as the borders are divided by these sizes: a 16 pixel border of a 64
            // pixel texture takes 0.25 of it.
            float w = static_cast<float>(std::max(1, tex->width)),
                  h = static_cast<float>(std::max(1, tex->height));
            layout.borderUv = {asset->borderLeft / w, asset->borderBottom / h, asset->borderRight / w,
                               asset->borderTop / h};
        }
    }
    both([&](SDL_Texture* tx, Color c) { DrawSliced(painter, tx, layout, toScreen, c); });
}
