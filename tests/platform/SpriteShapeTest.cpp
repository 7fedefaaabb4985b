#include <gtest/gtest.h>

#include <cmath>

#include "platform/SpriteShapeMesh.h"

namespace {
float TriangleArea(const ShapeMesh& m) {
    float area = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector2 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

Spline Closed(std::initializer_list<Vector2> points) {
    Spline s;
    s.SetOpenEnded(false);
    for (Vector2 p : points) s.InsertPointAt(s.GetPointCount(), p);
    return s;
}
}  // namespace

// The fill covers exactly the inside, whichever way round the outline runs and however concave it is.
TEST(SpriteShapeMesh, FillCoversTheInsideOfConcaveOutlines) {
    const Spline lShape = Closed({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}});  // area 4 + 2
    const Spline clockwise = Closed({{0, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 0}, {0, 0}});
    const Spline comb = Closed({{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    struct Case {
        const Spline& spline;
        float area;
        size_t triangles;
    };
    for (const Case& c : {Case{lShape, 6, 4}, Case{clockwise, 6, 4}, Case{comb, 5 + 3, 10}}) {
        const SpriteShapeMesh mesh = SpriteShapeMesh::Build(c.spline, {});
        EXPECT_NEAR(TriangleArea(mesh.fill), c.area, 1e-4f);
        EXPECT_EQ(mesh.fill.indices.size(), c.triangles * 3);
    }
}

TEST(SpriteShapeMesh, EdgeRunsAlongTheCurveOutwardAndTiles) {
    // A ground line from left to right with a curved middle: the strip stands up from it.
    Spline ground;
    ground.InsertPointAt(0, {0, 0});
    ground.InsertPointAt(1, {4, 0});
    ground.InsertPointAt(2, {8, 0});
    ground.SetTangentMode(1, Spline::TangentMode::Continuous);
    ground.SetLeftTangent(1, {-1, 1});
    ground.SetRightTangent(1, {1, 1});
    SpriteShapeMesh::Style style;
    style.edgeHeight = 0.5f;
    style.edgeOffset = 0.5f;  // the strip sits on top of the line
    style.edgeTileLength = 2;
    const SpriteShapeMesh mesh = SpriteShapeMesh::Build(ground, style, 4);
    const size_t samples = ground.Sample(4).size();
    EXPECT_EQ(samples, 2u * 4 + 1);
    EXPECT_TRUE(mesh.fill.empty());  // an open line has no inside
    ASSERT_EQ(mesh.edge.positions.size(), samples * 2);
    EXPECT_EQ(mesh.edge.indices.size(), (samples - 1) * 6);
    // First point: inner edge on the line, outer edge half a unit away from it, upward.
    EXPECT_NEAR(mesh.edge.positions[0].y, 0, 1e-5f);
    EXPECT_NEAR(Vector2::Distance(mesh.edge.positions[0], mesh.edge.positions[1]), 0.5f, 1e-5f);
    EXPECT_GT(mesh.edge.positions[1].y, 0.4f);
    // Texture repeats every 2 units along the line: u at the far end is the curve length / 2 (> 4).
    EXPECT_GT(mesh.edge.uvs.back().x, 4);
    EXPECT_FLOAT_EQ(mesh.edge.uvs.back().y, 1);
}
