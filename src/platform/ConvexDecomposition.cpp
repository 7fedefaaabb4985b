/*
 * Cuts a polygon into convex pieces of at most maxVertices corners. The outline is cleaned, put in
 * counter-clockwise order and clipped ear by ear into triangles, which are then merged greedily
 * across shared edges. Until the final copy, pieces are lists of indices into the cleaned points,
 * so shared edges match exactly, without comparing coordinates.
 */
#include "platform/ConvexDecomposition.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Twice the signed area of the triangle o, a, b, positive when it runs counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Turn at b relative to the lengths around it: about the sine of the angle, so the test does not depend
// on the polygon's size.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    const float l = (b - a).magnitude() * (c - b).magnitude();
    return l > 0 ? Cross(a, b, c) / l : 0;
}
constexpr float kStraight = 1e-5f;

std::vector<Vector2> Clean(const std::vector<Vector2>& in, float minEdge) {
    std::vector<Vector2> pts;
    for (Vector2 p : in) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (!pts.empty() && (p - pts.back()).magnitude() < minEdge) continue;
        pts.push_back(p);
    }
    while (pts.size() > 1 && (pts.front() - pts.back()).magnitude() < minEdge) pts.pop_back();
    // Drops corners that barely turn, including spikes that double back, whose sine is also zero.
    // Each removal gives the neighbours a new angle, so passes repeat until one removes nothing.
    // Fewer than three points may be left.
    for (bool changed = true; changed && pts.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3;) {
            const size_t n = pts.size();
            if (std::fabs(Turn(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n])) <= kStraight) {
                pts.erase(pts.begin() + static_cast<long>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    return pts;
}

// Needs a, b, c counter-clockwise; a point on an edge counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool Convex(const std::vector<int>& poly, const std::vector<Vector2>& pts) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        if (Turn(pts[poly[(i + n - 1) % n]], pts[poly[i]], pts[poly[(i + 1) % n]]) < -kStraight) return false;
    return true;
}

// The two pieces joined along their shared edge, or empty when they share none.
std::vector<int> Join(const std::vector<int>& a, const std::vector<int>& b) {
    const size_t na = a.size(), nb = b.size();
    for (size_t i = 0; i < na; ++i) {
        // Both pieces run counter-clockwise, so an edge u to v in one appears as v to u in the
        // other. Joining {0,1,2} and {0,2,3} finds u=2, v=0 and gives {0,1,2,3}.
        const int u = a[i], v = a[(i + 1) % na];
        for (size_t j = 0; j < nb; ++j) {
            if (b[j] != v || b[(j + 1) % nb] != u) continue;
            // a from v round to u, then b's points strictly between u and v.
            std::vector<int> out;
            for (size_t k = 0; k < na; ++k) out.push_back(a[(i + 1 + k) % na]);
            for (size_t k = 2; k < nb; ++k) out.push_back(b[(j + k) % nb]);
            return out;
        }
    }
    return {};
}
}  // namespace

std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& polygon, int maxVertices, float minEdge) {
    std::vector<Vector2> pts = Clean(polygon, minEdge);
    if (pts.size() < 3 || maxVertices < 3) return {};
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) area += Cross({}, pts[i], pts[(i + 1) % pts.size()]);
    // A negative sum means clockwise; the ear and convexity tests below rely on counter-clockwise
    // order.
    if (area < 0) std::reverse(pts.begin(), pts.end());

    std::vector<std::vector<int>> pieces;
    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    size_t start = 0;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        bool clipped = false;
        for (size_t k = 0; k < m && !clipped; ++k) {
            const size_t j = (start + k) % m;
            const int a = ring[(j + m - 1) % m], b = ring[j], c = ring[(j + 1) % m];
            if (Cross(pts[a], pts[b], pts[c]) <= 0) continue;
            bool ear = true;
            for (int v : ring)
                if (v != a && v != b && v != c && InTriangle(pts[v], pts[a], pts[b], pts[c])) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            pieces.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<long>(j));
            // After the erase, j is the corner that followed the clipped one. Searching on from
            // there moves the cuts round the ring instead of fanning them out from one place.
            start = j % ring.size();
            clipped = true;
        }
        if (!clipped) break;  // crosses itself: keep what was found
    }
    // A polygon of three points comes straight here; a last triangle without positive area is
    // dropped.
    if (ring.size() == 3 && Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) pieces.push_back(ring);

    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size();) {
            std::vector<int> joined = Join(pieces[i], pieces[j]);
            // Joining over one edge gives the sum of both corner counts less two: two triangles
            // make four corners, so a maxVertices of 3 leaves the triangles unmerged.
            if (!joined.empty() && static_cast<int>(joined.size()) <= maxVertices && Convex(joined, pts)) {
                pieces[i] = std::move(joined);
                pieces.erase(pieces.begin() + static_cast<long>(j));
                j = i + 1;  // the grown piece may now join one passed over
            } else {
                ++j;
            }
        }
    }

    std::vector<std::vector<Vector2>> out;
    out.reserve(pieces.size());
    for (const auto& piece : pieces) {
        std::vector<Vector2> poly;
        for (int v : piece) poly.push_back(pts[v]);
        out.push_back(std::move(poly));
    }
    return out;
}
