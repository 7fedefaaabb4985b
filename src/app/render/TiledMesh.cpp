#include "render/TiledMesh.h"

#include <algorithm>
#include <cmath>

namespace {

using Vertex = Painter::Vertex;

// Keeps the part of a convex polygon where (axis of uv) * sign >= limit * sign.
std::vector<Vertex> ClipAxis(const std::vector<Vertex>& in, int axis, float limit, float sign) {
    std::vector<Vertex> out;
    auto value = [&](const Vertex& v) { return ((axis == 0 ? v.uv.x : v.uv.y) - limit) * sign; };
    for (size_t i = 0; i < in.size(); ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % in.size()];
        float da = value(a), db = value(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            float t = da / (da - db);
            out.push_back({Vector2::Lerp(a.position, b.position, t), Vector2::Lerp(a.uv, b.uv, t)});
        }
    }
    return out;
}

// Bounds how many pieces one triangle may be cut into; a shape stretched far beyond its texture is
// drawn with the texture stretched rather than stalling the frame.
constexpr long kMaxCellsPerTriangle = 4096;

}  // namespace

void DrawTiledMesh(Painter& painter, SDL_Texture* texture, const std::vector<Vector2>& screenPositions,
                   const std::vector<Vector2>& uvs, const std::vector<int>& indices, Color colour) {
    std::vector<Vertex> out;
    std::vector<int> outIdx;
    const int count = static_cast<int>(std::min(screenPositions.size(), uvs.size()));
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        int i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
        std::vector<Vertex> tri{
            {screenPositions[i0], uvs[i0]}, {screenPositions[i1], uvs[i1]}, {screenPositions[i2], uvs[i2]}};
        float u0 = std::min({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x});
        float u1 = std::max({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x});
        float v0 = std::min({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y});
        float v1 = std::max({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y});
        if (!std::isfinite(u0 + u1 + v0 + v1)) continue;
        long cu0 = static_cast<long>(std::floor(u0)), cu1 = static_cast<long>(std::ceil(u1));
        long cv0 = static_cast<long>(std::floor(v0)), cv1 = static_cast<long>(std::ceil(v1));
        cu1 = std::max(cu1, cu0 + 1);
        cv1 = std::max(cv1, cv0 + 1);
        auto emit = [&](const std::vector<Vertex>& poly, float cu, float cv, float su, float sv) {
            if (poly.size() < 3) return;
            int base = static_cast<int>(out.size());
            Vector2 centre{};
            for (const Vertex& v : poly) centre += v.position;
            centre = centre / static_cast<float>(poly.size());
            for (const Vertex& v : poly) {
                // Pieces grow by half a pixel along each axis so the rasteriser leaves no hairline gaps
                // between them (growing along the way from the centre barely widens a tall, thin piece),
                // then go into one repeat, flipped: SDL's v runs down from the top of the texture.
                const Vector2 away = v.position - centre;
                const Vector2 grow{away.x > 0 ? 0.5f : away.x < 0 ? -0.5f : 0.0f,
                                   away.y > 0 ? 0.5f : away.y < 0 ? -0.5f : 0.0f};
                out.push_back({v.position + grow, {(v.uv.x - cu) / su, 1.0f - (v.uv.y - cv) / sv}});
            }
            for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k)
                outIdx.insert(outIdx.end(), {base, base + k, base + k + 1});
        };
        if ((cu1 - cu0) * (cv1 - cv0) > kMaxCellsPerTriangle) {
            emit(tri, u0, v0, std::max(1e-6f, u1 - u0), std::max(1e-6f, v1 - v0));
            continue;
        }
        for (long cu = cu0; cu < cu1; ++cu) {
            auto column =
                ClipAxis(ClipAxis(tri, 0, static_cast<float>(cu), 1), 0, static_cast<float>(cu + 1), -1);
            if (column.size() < 3) continue;
            for (long cv = cv0; cv < cv1; ++cv) {
                auto cell = ClipAxis(ClipAxis(column, 1, static_cast<float>(cv), 1), 1,
                                     static_cast<float>(cv + 1), -1);
                emit(cell, static_cast<float>(cu), static_cast<float>(cv), 1, 1);
            }
        }
    }
    painter.Triangles(texture, out, outIdx, colour);
}
