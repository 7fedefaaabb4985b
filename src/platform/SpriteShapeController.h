#pragma once
#include <string>

#include "platform/Renderer.h"
#include "platform/Spline.h"
#include "platform/SpriteShapeMesh.h"

// A spline drawn with a fill and an edge texture (grounds, the puffed animal outline). The spline may be
// changed every frame; Mesh() rebuilds the triangles only when the spline or the look changed.
class SpriteShapeController final : public Renderer {
public:
    COMPONENT_TYPE(SpriteShapeController)

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

    Spline& spline() { return spline_; }
    const Spline& spline() const { return spline_; }

    // The look, normally taken from a SpriteShape resource.
    const std::string& spriteShape() const { return spriteShape_; }
    // Takes the look of a SpriteShape resource; false (look unchanged) when it is missing or broken.
    bool SetSpriteShape(const std::string& path);
    const std::string& fillTexture() const { return fillTexture_; }
    void SetFillTexture(std::string path) { fillTexture_ = std::move(path); }
    const std::string& edgeTexture() const { return edgeTexture_; }
    void SetEdgeTexture(std::string path) { edgeTexture_ = std::move(path); }
    float fillPixelsPerUnit() const { return fillPixelsPerUnit_; }
    float edgeHeight() const { return edgeHeight_; }
    void SetEdgeHeight(float h) { edgeHeight_ = h; }
    float edgeOffset() const { return edgeOffset_; }
    // Samples per curved segment.
    int splineDetail() const { return splineDetail_; }

    // Fill and edge triangles in local units; the fill texture tiles every (texture pixels /
    // fillPixelsPerUnit) units from the local origin, the edge texture every edgeHeight x (width / height)
    // along the curve.
    const SpriteShapeMesh& Mesh();

private:
    SpriteShapeMesh::Style CurrentStyle() const;
    Spline spline_;
    std::string spriteShape_;
    std::string fillTexture_, edgeTexture_;
    float fillPixelsPerUnit_ = 100;
    float edgeHeight_ = 0.5f;
    float edgeOffset_ = 0;
    int splineDetail_ = 8;
    // What the cached mesh was built from.
    Spline builtSpline_;
    SpriteShapeMesh::Style builtStyle_;
    int builtDetail_ = 0;
    bool built_ = false;
    SpriteShapeMesh mesh_;
};
