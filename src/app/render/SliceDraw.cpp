#include "render/SliceDraw.h"

#include <algorithm>

#include "render/Painter.h"

void DrawSliced(Painter& painter, SDL_Texture* texture, const SliceLayout& layout,
                const std::function<Vector2(Vector2)>& toScreen, Color colour) {
    const Rect& r = layout.rect;
    if (r.width == 0 || r.height == 0) return;
    const auto& b = layout.border;
    const auto& bu = layout.borderUv;
    float w = std::abs(r.width), h = std::abs(r.height);
    // Borders wider than the drawn size shrink together so the corners still meet.
    float sx = b.left + b.right > w ? w / (b.left + b.right) : 1;
    float sy = b.bottom + b.top > h ? h / (b.bottom + b.top) : 1;
    float xs[4] = {r.xMin(), r.xMin() + b.left * sx, r.xMax() - b.right * sx, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b.bottom * sy, r.yMax() - b.top * sy, r.yMax()};
    // Texture coordinates: u from the left, v from the top (SDL).
    float us[4] = {0, bu.left, 1 - bu.right, 1};
    float vs[4] = {1, 1 - bu.bottom, bu.top, 0};
    bool sliced = b.left > 0 || b.right > 0 || b.bottom > 0 || b.top > 0;
    if (!sliced) {
        xs[1] = xs[3];
        ys[1] = ys[3];
        us[1] = us[3];
        vs[1] = vs[3];
    }
    auto place = [&](float x, float y) {
        // Mirroring moves the points, not the texture, so a flipped sliced picture keeps its corners.
        if (layout.flipX) x = r.xMin() + r.xMax() - x;
        if (layout.flipY) y = r.yMin() + r.yMax() - y;
        return toScreen({x, y});
    };
    // Each cell is one quad, which Quad blits when upright: the software renderer's textured triangles
    // skew pictures along their diagonal.
    const int cells = sliced ? 3 : 1;
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            Vector2 corners[4] = {place(xs[i], ys[j]), place(xs[i + 1], ys[j]), place(xs[i + 1], ys[j + 1]),
                                  place(xs[i], ys[j + 1])};
            painter.Quad(texture, corners, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, colour);
        }
}
