#pragma once
#include "platform/Renderer.h"
#include "platform/SkeletonPlayer.h"

// An animated skeleton in the world (animals, enemies, the launcher). Animations advance every Update by
// the scaled frame time; it is drawn as the picture SkeletonPlayer picks, at its Transform, one skeleton
// unit per world unit.
class SkeletonAnimation final : public Renderer {
public:
    COMPONENT_TYPE(SkeletonAnimation)

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Update() override;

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
    // The drawn quad in world units: bottom left, bottom right, top right, top left.
    void GetWorldCorners(Vector2 corners[4]) const;

private:
    SkeletonPlayer player_;
};
