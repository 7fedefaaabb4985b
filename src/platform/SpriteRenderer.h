#pragma once
#include <string>

#include "platform/Rect.h"
#include "platform/Renderer.h"

// Draws one sprite picture in the world, centred on the sprite's pivot at the Transform. Simple drawing
// uses the picture's own size (pixels / pixelsPerUnit); sliced drawing stretches the picture to `size`
// keeping its nine-slice border unscaled.
class SpriteRenderer final : public Renderer {
public:
    COMPONENT_TYPE(SpriteRenderer)
    enum class DrawMode { Simple, Sliced };

    void Fields(FieldVisitor& visitor) override;

    // Resource path of the picture ("Skin/Cannon/skin03_wheel"); empty draws nothing.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string path) { sprite_ = std::move(path); }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }
    DrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(DrawMode m) { drawMode_ = m; }
    // Drawn size in local units for sliced drawing.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }

    // The size the picture is drawn at in local units: its own size (zero when the file is missing) or
    // `size` when sliced.
    Vector2 DrawSize() const;
    // The drawn quad in local units (pivot at the origin).
    Rect LocalRect() const;
    // The quad's corners in world units: bottom left, bottom right, top right, top left.
    void GetWorldCorners(Vector2 corners[4]) const;
    // Axis-aligned world box around the quad.
    Rect bounds() const;

private:
    std::string sprite_;
    bool flipX_ = false, flipY_ = false;
    DrawMode drawMode_ = DrawMode::Simple;
    Vector2 size_{1, 1};
};
