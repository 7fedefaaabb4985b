#pragma once
#include <functional>

#include "platform/Rect.h"
#include "platform/Vec.h"

class Painter;
struct SDL_Texture;

// A picture stretched over a local rectangle, optionally nine-sliced (corners keep their size, edges
// stretch one way, the middle both) and mirrored.
struct SliceLayout {
    struct Edges {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    Rect rect;       // local units
    Edges border;    // local units; all zero draws the picture as one quad
    Edges borderUv;  // the same border as fractions of the texture
    bool flipX = false, flipY = false;
};

// toScreen maps a local point to screen pixels (it carries the object's transform and the camera).
void DrawSliced(Painter& painter, SDL_Texture* texture, const SliceLayout& layout,
                const std::function<Vector2(Vector2)>& toScreen, Color colour);
