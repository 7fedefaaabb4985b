#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/Vec.h"

// What the engine knows of a sprite picture without decoding it: its pixel size (read from the PNG
// header), how many pixels make one world unit, its pivot and its nine-slice border. The last three come
// from an optional side file "<path>.sprite.json" ({"pixelsPerUnit": 100, "pivot": [0.5, 0.5],
// "border": [left, bottom, right, top]}), so generated art can ask for sliced drawing.
struct SpriteAsset {
    std::string path;
    int width = 0, height = 0;  // pixels
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom left
    // Nine-slice border in pixels: left, bottom, right, top.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    // Size in world units at pixelsPerUnit.
    Vector2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }

    // Cached per path; null when the resource has no PNG (the reason is logged once).
    static std::shared_ptr<const SpriteAsset> Find(std::string_view path);
    // Whether a sprite exists, without logging.
    static bool Exists(std::string_view path);
    static void ClearCache();
};
