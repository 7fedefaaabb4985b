#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/Result.h"
#include "platform/Vec.h"

// The look of a spline shape, a JSON resource ("BG/Ground 0"):
//   {"fillTexture": "BG/ground0_fill", "edgeTexture": "BG/ground0_edge",
//    "fillPixelsPerUnit": 100, "edgeHeight": 0.6, "edgeOffset": 0}
// The fill repeats across the inside of a closed shape; the edge texture runs along the curve as a strip
// edgeHeight world units tall, its middle edgeOffset (in strip heights, -0.5..0.5, outward positive) off
// the curve. Either texture may be empty.
struct SpriteShape {
    std::string path;
    std::string fillTexture;
    std::string edgeTexture;
    float fillPixelsPerUnit = 100;
    float edgeHeight = 0.5f;
    float edgeOffset = 0;

    static Result<SpriteShape> Parse(std::string_view text, std::string_view path);
    // Cached per path; null when the resource is missing or broken (the reason is logged).
    static std::shared_ptr<const SpriteShape> Load(std::string_view path);
    static void ClearCache();
};
