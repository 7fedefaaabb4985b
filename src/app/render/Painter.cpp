/*
 * Draws shapes on an SDL renderer in pixel coordinates with y growing upwards; the flip to SDL's
 * downward y happens only here, against height_. Lines, outlines and quads end in Quad, which
 * copies upright textured pictures directly and sends everything else to Triangles, as FillConvex
 * does. Clip rectangles form a stack whose top is what SDL currently uses. A null texture stands
 * for the white one, so SetWhite has to come before shapes are drawn.
 */
#include "render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace {

// Clamped before scaling, as 1.2 would otherwise become 306 and wrap round in 8 bits.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

bool reportedFailure = false;  // once per run: the same fault would repeat every frame

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {}

// SDL's clip and the stack are reset together so they agree at the start of a frame. The target is
// cleared opaque whatever the colour's alpha.
void Painter::Clear(Color colour) {
    SDL_Color c = ToSdl(colour);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    clips_.clear();
}

void Painter::Triangles(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                        Color colour) {
    if (vertices.empty() || colour.a <= 0) return;
    SDL_Color c = ToSdl(colour);
    // Drawing happens on the main thread only; the buffer keeps its capacity between calls.
    static std::vector<SDL_Vertex> out;
    out.clear();
    for (const Vertex& v : vertices) {
        SDL_Vertex s;
        // At height 600, y = 100 becomes row 500.
        s.position = {v.position.x, static_cast<float>(height_) - v.position.y};
        s.color = c;
        // SDL refuses a whole batch when one coordinate strays outside 0..1, as rounding in cut
        // triangles can make it.
        s.tex_coord = {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)};
        out.push_back(s);
    }
    // With no indices SDL takes the vertices in order, three to a triangle.
    if (SDL_RenderGeometry(renderer_, texture ? texture : white_, out.data(), static_cast<int>(out.size()),
                           indices.empty() ? nullptr : indices.data(),
                           static_cast<int>(indices.size())) != 0 &&
        !reportedFailure) {
        reportedFailure = true;
        Log::Warning(std::string("drawing: SDL refused triangles: ") + SDL_GetError());
    }
}

// Returns true when the quad needs no more work, either copied or with nothing to show, and false
// when Quad must fall back to triangles. Corners 0 and 1 are the bottom edge, 2 and 3 the top.
bool Painter::BlitAxisAligned(SDL_Texture* texture, const Vector2 corners[4], Vector2 uv0, Vector2 uv1,
                              Color colour) {
    constexpr float eps = 0.01f;
    const bool aligned = std::fabs(corners[0].y - corners[1].y) < eps && std::fabs(corners[2].y - corners[3].y) < eps &&
                         std::fabs(corners[1].x - corners[2].x) < eps && std::fabs(corners[0].x - corners[3].x) < eps;
    // An upright but fully transparent quad is finished. A null texture or a tilted quad goes to
    // the triangles.
    if (!texture || !aligned || colour.a <= 0) return aligned && colour.a <= 0;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    // Corners may come mirrored (negative scale): the blit flips instead.
    bool flipX = (corners[1].x < corners[0].x) != (uv1.x < uv0.x);
    // The usual quad has v 1 at the bottom and 0 at the top and counts as unflipped. Mirrored
    // corners together with reversed coordinates cancel out.
    bool flipY = (corners[3].y < corners[0].y) != (uv1.y > uv0.y);
    float x0 = std::min(corners[0].x, corners[1].x), x1 = std::max(corners[0].x, corners[1].x);
    float y0 = std::min(corners[0].y, corners[3].y), y1 = std::max(corners[0].y, corners[3].y);
    // Edges snap to whole pixels on their own, so pictures laid edge to edge (tiled backgrounds) meet
    // without a seam; rounding position and size apart leaves one-pixel gaps.
    const int left = static_cast<int>(std::lround(x0)), right = static_cast<int>(std::lround(x1));
    // The upper edge y1 gives the smaller row: at height 600, y from 100 to 200.4 covers rows 400
    // to 500.
    const int top = static_cast<int>(std::lround(static_cast<float>(height_) - y1));
    const int bottom = static_cast<int>(std::lround(static_cast<float>(height_) - y0));
    // A quad that rounds to no pixels counts as done, so it is not tried again as triangles.
    if (right <= left || bottom <= top) return true;
    SDL_Rect dst{left, top, right - left, bottom - top};
    float u0 = std::min(uv0.x, uv1.x), u1 = std::max(uv0.x, uv1.x);
    float v0 = std::min(uv0.y, uv1.y), v1 = std::max(uv0.y, uv1.y);
    // At least one texel is taken, so a very thin slice still has a source. On a 64 wide texture,
    // u from 0.25 to 0.75 starts at 16 and is 32 wide.
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                 std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                 std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
    SDL_Color c = ToSdl(colour);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // The tint is stored in the texture itself; left set, it would colour the next copy made from
    // it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void Painter::Quad(SDL_Texture* texture, const Vector2 corners[4], Vector2 uv0, Vector2 uv1, Color colour) {
    // Upright pictures are blitted: the software renderer's textured triangles skew along the diagonal.
    if (BlitAxisAligned(texture, corners, uv0, uv1, colour)) return;
    // Texture v grows downwards: the bottom edge takes uv0.y, the top edge uv1.y.
    const Vertex v[4] = {{corners[0], {uv0.x, uv0.y}},
                         {corners[1], {uv1.x, uv0.y}},
                         {corners[2], {uv1.x, uv1.y}},
                         {corners[3], {uv0.x, uv1.y}}};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Triangles(texture, v, kIndices, colour);
}

void Painter::FillConvex(const std::vector<Vector2>& points, Color colour) {
    if (points.size() < 3) return;
    fanVertices_.clear();
    fanIndices_.clear();
    for (const Vector2& p : points) fanVertices_.push_back({p, {0.5f, 0.5f}});
    // A fan from the first point: five points give (0,1,2), (0,2,3) and (0,3,4). It covers the
    // right area only when the outline is convex.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) fanIndices_.insert(fanIndices_.end(), {0, i, i + 1});
    Triangles(nullptr, fanVertices_, fanIndices_, colour);
}

void Painter::Line(Vector2 a, Vector2 b, float thickness, Color colour) {
    Vector2 d = (b - a).normalized();
    // Both ends coincide, so there is no direction to build a width from and nothing is drawn.
    if (d == Vector2{}) return;
    Vector2 n{-d.y * thickness * 0.5f, d.x * thickness * 0.5f};
    Vector2 corners[4] = {a - n, b - n, b + n, a + n};
    Quad(nullptr, corners, {0.5f, 0.5f}, {0.5f, 0.5f}, colour);
}

void Painter::Outline(const std::vector<Vector2>& points, bool closed, float thickness, Color colour) {
    for (size_t i = 0; i + 1 < points.size(); ++i) Line(points[i], points[i + 1], thickness, colour);
    // With two points the closing line would only draw the same segment again.
    if (closed && points.size() > 2) Line(points.back(), points.front(), thickness, colour);
}

void Painter::PushClip(Rect rect) {
    // The top entry is already cut by those beneath it, so meeting it alone is enough. 0..100 and
    // 50..150 leave 50..100; rectangles that do not touch leave a size of zero, not a negative
    // one.
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        float x0 = std::max(rect.x, o.x), y0 = std::max(rect.y, o.y);
        float x1 = std::min(rect.x + rect.w, o.x + o.w), y1 = std::min(rect.y + rect.h, o.y + o.h);
        rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(rect);
    ApplyClip();
}

// Brings back the enclosing clip, or switches clipping off when the stack is empty.
void Painter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    SDL_Rect s;
    // Edges are rounded outwards so partly covered pixels stay visible: x 10.4 with width 20.2
    // becomes 10 to 31.
    s.x = static_cast<int>(std::floor(r.x));
    s.w = std::max(0, static_cast<int>(std::ceil(r.x + r.w)) - s.x);
    int top = static_cast<int>(std::floor(static_cast<float>(height_) - (r.y + r.h)));
    int bottom = static_cast<int>(std::ceil(static_cast<float>(height_) - r.y));
    s.y = top;
    s.h = std::max(0, bottom - top);
    // A zero-sized clip rectangle means "no clipping" to SDL; an empty view must draw nothing.
    if (s.w == 0 || s.h == 0) s = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &s);
}
