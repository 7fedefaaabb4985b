#include "platform/SpriteShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

std::vector<Vector2> CleanOutline(std::vector<Vector2> pts, bool closed) {
    std::vector<Vector2> out;
    for (Vector2 p : pts)
        if (out.empty() || (p - out.back()).sqrMagnitude() > 1e-10f) out.push_back(p);
    if (closed && out.size() > 1 && (out.front() - out.back()).sqrMagnitude() <= 1e-10f) out.pop_back();
    return out;
}

float SignedArea(const std::vector<Vector2>& poly) {
    float a = 0;
    for (size_t i = 0, n = poly.size(); i < n; ++i) a += Cross(poly[i], poly[(i + 1) % n]);
    return a * 0.5f;
}

bool PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a simple polygon. A self-crossing outline (a spline dragged through itself) fills what
// it can and stops rather than looping.
std::vector<int> Triangulate(const std::vector<Vector2>& poly) {
    std::vector<int> out;
    std::vector<int> ring(poly.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    if (SignedArea(poly) < 0) std::reverse(ring.begin(), ring.end());
    size_t i = 0, misses = 0;
    while (ring.size() > 3 && misses < ring.size()) {
        const size_t n = ring.size();
        i %= n;
        const int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
        const Vector2 a = poly[ia], b = poly[ib], c = poly[ic];
        bool ear = Cross(b - a, c - b) > 1e-12f;
        for (size_t k = 0; ear && k < n; ++k) {
            const int ik = ring[k];
            if (ik != ia && ik != ib && ik != ic && PointInTriangle(poly[ik], a, b, c)) ear = false;
        }
        if (!ear) {
            ++misses;
            i = (i + 1) % n;
            continue;
        }
        out.insert(out.end(), {ia, ib, ic});
        ring.erase(ring.begin() + static_cast<long>(i));
        misses = 0;
        i = (i + n - 2) % (n - 1);  // the neighbour before may have become an ear
    }
    if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

Vector2 LeftNormal(Vector2 d) { return Vector2{-d.y, d.x}.normalized(); }
}  // namespace

SpriteShapeMesh SpriteShapeMesh::Build(const Spline& spline, const Style& style, int steps) {
    SpriteShapeMesh mesh;
    const bool closed = !spline.isOpenEnded();
    const std::vector<Vector2> outline = CleanOutline(spline.Sample(steps), closed);
    const size_t n = outline.size();
    if (n < 2) return mesh;

    if (closed && n >= 3) {
        mesh.fill.positions = outline;
        for (Vector2 p : outline)
            mesh.fill.uvs.push_back({style.fillTile.x != 0 ? p.x / style.fillTile.x : 0,
                                     style.fillTile.y != 0 ? p.y / style.fillTile.y : 0});
        mesh.fill.indices = Triangulate(outline);
    }

    if (style.edgeHeight <= 0) return mesh;
    // Outward: for a closed shape away from the inside; for an open one, left of the direction of travel
    // (up for a ground drawn left to right).
    const float side = closed && SignedArea(outline) > 0 ? -1.0f : 1.0f;
    const size_t count = closed ? n + 1 : n;  // a closed strip repeats its first point to close the seam
    float along = 0;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 p = outline[i % n];
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        const Vector2 prev = outline[(i + n - 1) % n], next = outline[(i + 1) % n];
        Vector2 nPrev = hasPrev ? LeftNormal(p - prev) * side : Vector2{};
        Vector2 nNext = hasNext ? LeftNormal(next - p) * side : Vector2{};
        Vector2 normal = (nPrev + nNext).normalized();
        if (normal.sqrMagnitude() == 0) normal = hasNext ? nNext : nPrev;
        // Mitre so the strip keeps its height through a bend, limited at sharp corners.
        const float cosHalf = Vector2::Dot(normal, hasPrev ? nPrev : nNext);
        const float mitre = cosHalf > 0.5f ? 1.0f / cosHalf : 2.0f;
        if (i > 0) along += Vector2::Distance(p, outline[(i - 1) % n]);
        const float u = style.edgeTileLength > 0 ? along / style.edgeTileLength : 0;
        const float h = style.edgeHeight * mitre;
        mesh.edge.positions.push_back(p + normal * ((style.edgeOffset - 0.5f) * h));
        mesh.edge.positions.push_back(p + normal * ((style.edgeOffset + 0.5f) * h));
        mesh.edge.uvs.push_back({u, 0});
        mesh.edge.uvs.push_back({u, 1});
        if (i > 0) {
            const int b = static_cast<int>(2 * (i - 1));
            mesh.edge.indices.insert(mesh.edge.indices.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
        }
    }
    return mesh;
}
