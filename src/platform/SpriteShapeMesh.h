#pragma once
#include <vector>

#include "platform/Spline.h"
#include "platform/Vec.h"

// Triangles of a sprite shape in the shape's local units, ready to draw with the fill and edge textures.
// Texture coordinates are in texture repeats: (0, 0) is the texture's bottom left, (1, 1) its top right,
// and values beyond 1 wrap (tiling).
struct ShapeMesh {
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;
    std::vector<int> indices;  // three per triangle
    bool empty() const { return indices.empty(); }
    bool operator==(const ShapeMesh&) const = default;
};

struct SpriteShapeMesh {
    ShapeMesh fill;  // inside of a closed shape (empty for an open one)
    ShapeMesh edge;  // the strip along the curve

    struct Style {
        float edgeHeight = 0.5f;   // strip height, local units
        float edgeOffset = 0;      // strip middle off the curve, in strip heights (outward positive)
        Vector2 fillTile{1, 1};    // local size of one fill texture repeat
        float edgeTileLength = 1;  // local length of one edge texture repeat along the curve
    };
    // steps: samples per curved segment.
    static SpriteShapeMesh Build(const Spline& spline, const Style& style, int steps = 8);
};
