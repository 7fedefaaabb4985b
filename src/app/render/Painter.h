#pragma once
#include <span>
#include <vector>

#include "platform/Vec.h"

struct SDL_Renderer;
struct SDL_Texture;

// Screen-space drawing shared by the world, the canvas and the debug overlay. Positions are screen pixels
// with the origin at the bottom left, as everywhere in the engine; texture coordinates run from the top
// left of the image (0, 0) to its bottom right (1, 1). Every shape goes through textured triangles so
// rotation, flipping, skew from parent scales, fills and clipping are one path.
class Painter {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
    };
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size
    };

    Painter(SDL_Renderer* renderer, int width, int height);
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void Clear(Color colour);
    // corners: bottom left, bottom right, top right, top left. uv0 is the bottom-left texture coordinate,
    // uv1 the top-right one, so a flipped draw passes them swapped.
    void Quad(SDL_Texture* texture, const Vector2 corners[4], Vector2 uv0, Vector2 uv1, Color colour);
    void Triangles(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                   Color colour);
    // A convex polygon as a fan, flat colour.
    void FillConvex(const std::vector<Vector2>& points, Color colour);
    void Line(Vector2 a, Vector2 b, float thickness, Color colour);
    void Outline(const std::vector<Vector2>& points, bool closed, float thickness, Color colour);

    // Clipping nests: each pushed rectangle is cut by the ones already in force.
    void PushClip(Rect rect);
    void PopClip();

    // White 1x1 texture for flat fills; set by the renderer once its texture cache exists.
    void SetWhite(SDL_Texture* white) { white_ = white; }

private:
    void ApplyClip();
    bool BlitAxisAligned(SDL_Texture* texture, const Vector2 corners[4], Vector2 uv0, Vector2 uv1, Color colour);
    SDL_Renderer* renderer_;
    int width_, height_;
    SDL_Texture* white_ = nullptr;
    std::vector<Rect> clips_;
    // Reused from shape to shape, so drawing allocates nothing once they have grown.
    std::vector<Vertex> fanVertices_;
    std::vector<int> fanIndices_;
};
