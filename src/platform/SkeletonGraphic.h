#pragma once
#include "platform/Graphic.h"
#include "platform/SkeletonPlayer.h"

// An animated skeleton on the interface (skin previews, the comic pages). Like SkeletonAnimation, but a
// canvas graphic: drawn with the interface, 100 canvas units per skeleton unit (so a picture shows at its
// pixel size), the skeleton's origin at the RectTransform's pivot. With unscaledTime it keeps animating
// while the game is paused.
class SkeletonGraphic final : public Graphic {
public:
    COMPONENT_TYPE(SkeletonGraphic)
    static constexpr float kUnitsPerSkeletonUnit = 100;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Update() override;

    bool unscaledTime = false;

    SkeletonPlayer& player() { return player_; }
    const SkeletonPlayer& player() const { return player_; }
    Skeleton& skeleton() { return player_.skeleton(); }
    AnimationState& state() { return player_.state(); }
    const std::string& skeletonDataAsset() const { return player_.skeletonDataAsset; }
    void SetSkeletonDataAsset(std::string path) { player_.skeletonDataAsset = std::move(path); }
    const std::string& initialSkinName() const { return player_.initialSkinName; }
    void SetInitialSkinName(std::string name) { player_.initialSkinName = std::move(name); }
    void Initialize(bool overwrite) { player_.Initialize(overwrite); }

    std::string CurrentSprite() const { return player_.CurrentSprite(); }
    // The drawn quad in screen pixels: bottom left, bottom right, top right, top left.
    void GetWorldCorners(Vector2 corners[4]) const;

private:
    SkeletonPlayer player_;
};
