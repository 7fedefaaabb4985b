/*
 * Holds a spline and its look, and supplies the mesh built from them. Fields passes both through
 * the visitor, and Awake then lets a named sprite shape replace the individual look fields. Mesh
 * turns the current fields into a style and rebuilds only when the style, spline or detail differs
 * from the last build, so setters need not mark anything as changed.
 */
#include "platform/SpriteShapeController.h"

#include "platform/FieldVisitor.h"
#include "platform/SpriteAsset.h"
#include "platform/SpriteShape.h"

namespace {
// Compares exactly, so the smallest change counts. A member added to Style needs a comparison
// here, or changing it would not rebuild the mesh.
bool SameStyle(const SpriteShapeMesh::Style& a, const SpriteShapeMesh::Style& b) {
    return a.edgeHeight == b.edgeHeight && a.edgeOffset == b.edgeOffset && a.fillTile == b.fillTile &&
           a.edgeTileLength == b.edgeTileLength;
}
}  // namespace

void SpriteShapeController::Fields(FieldVisitor& visitor) {
    RendererFields(visitor);
    visitor.Field("spriteShape", spriteShape_);
    visitor.Field("fillTexture", fillTexture_);
    visitor.Field("edgeTexture", edgeTexture_);
    visitor.Field("fillPixelsPerUnit", fillPixelsPerUnit_);
    visitor.Field("edgeHeight", edgeHeight_);
    visitor.Field("edgeOffset", edgeOffset_);
    visitor.Field("splineDetail", splineDetail_);
    // The spline as parallel lists; missing tangents and modes read as zero and Linear.
    bool open = spline_.isOpenEnded();
    // The lists are filled from the spline before the visit, so a visitor that only reads sees the
    // current points, and one that leaves a list alone keeps its values.
    std::vector<Vector2> positions, left, right;
    std::vector<int> modes;
    for (const auto& p : spline_.points()) {
        positions.push_back(p.position);
        left.push_back(p.leftTangent);
        right.push_back(p.rightTangent);
        modes.push_back(static_cast<int>(p.mode));
    }
    visitor.Field("openEnded", open);
    visitor.Field("points", positions);
    visitor.Field("leftTangents", left);
    visitor.Field("rightTangents", right);
    visitor.Field("tangentModes", modes);
    // The spline is rebuilt from the lists after every visit, even one that changed nothing.
    spline_.Clear();
    spline_.SetOpenEnded(open);
    // The positions decide the number of points: with 3 positions and 5 left tangents, the last 2
    // tangents are dropped.
    for (size_t i = 0; i < positions.size(); ++i) {
        const int at = static_cast<int>(i);
        spline_.InsertPointAt(at, positions[i]);
        if (i < left.size()) spline_.SetLeftTangent(at, left[i]);
        if (i < right.size()) spline_.SetRightTangent(at, right[i]);
        // The range check guards the cast to the enum; a mode such as 7 leaves the point Linear,
        // as InsertPointAt made it.
        if (i < modes.size() && modes[i] >= 0 && modes[i] <= 2) spline_.SetTangentMode(at, static_cast<Spline::TangentMode>(modes[i]));
    }
}

void SpriteShapeController::Awake() {
    if (!spriteShape_.empty()) SetSpriteShape(spriteShape_);
}

bool SpriteShapeController::SetSpriteShape(const std::string& path) {
    auto shape = SpriteShape::Load(path);
    // Returning before the first assignment keeps the old look whole when the load fails.
    if (!shape) return false;
    spriteShape_ = path;
    fillTexture_ = shape->fillTexture;
    edgeTexture_ = shape->edgeTexture;
    fillPixelsPerUnit_ = shape->fillPixelsPerUnit;
    edgeHeight_ = shape->edgeHeight;
    edgeOffset_ = shape->edgeOffset;
    return true;
}

SpriteShapeMesh::Style SpriteShapeController::CurrentStyle() const {
    SpriteShapeMesh::Style style;
    // Without an edge texture the strip gets no height, though edgeHeight_ keeps its value for a
    // texture set later.
    style.edgeHeight = edgeTexture_.empty() ? 0 : edgeHeight_;
    style.edgeOffset = edgeOffset_;
    // A 512 x 256 picture at 100 pixels per unit makes a tile of 5.12 x 2.56 world units.
    if (auto fill = SpriteAsset::Find(fillTexture_); fill && fillPixelsPerUnit_ > 0)
        style.fillTile = {fill->width / fillPixelsPerUnit_, fill->height / fillPixelsPerUnit_};
    // Scales the length with the strip height to keep the picture's proportions: 256 x 64 pixels
    // at height 0.6 gives 0.6 * 256 / 64 = 2.4.
    if (auto edge = SpriteAsset::Find(edgeTexture_); edge && edge->height > 0)
        style.edgeTileLength = edgeHeight_ * static_cast<float>(edge->width) / static_cast<float>(edge->height);
    else
        style.edgeTileLength = edgeHeight_ > 0 ? edgeHeight_ : 1;
    return style;
}

const SpriteShapeMesh& SpriteShapeController::Mesh() {
    // Worked out on each call, so a picture whose size has changed in the sprite cache also leads
    // to a rebuild.
    SpriteShapeMesh::Style style = CurrentStyle();
    if (!built_ || !(builtSpline_ == spline_) || !SameStyle(style, builtStyle_) || builtDetail_ != splineDetail_) {
        mesh_ = SpriteShapeMesh::Build(spline_, style, splineDetail_);
        // These copies record what the mesh was built from and must be updated together with it.
        builtSpline_ = spline_;
        builtStyle_ = style;
        builtDetail_ = splineDetail_;
        built_ = true;
    }
    return mesh_;
}
