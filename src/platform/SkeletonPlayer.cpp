/*
 * Joins a skeleton's pose, its animation tracks and its picture. Initialize loads the data and
 * rebuilds both members from it, Advance moves the tracks on, and CurrentSprite combines the skin
 * with the animation now shown. GetSkeletonCorners sizes its quad from that same picture.
 */
#include "platform/SkeletonPlayer.h"

#include "platform/FieldVisitor.h"
#include "platform/SpriteAsset.h"

void SkeletonPlayer::Fields(FieldVisitor& visitor) {
    visitor.Field("skeletonDataAsset", skeletonDataAsset);
    visitor.Field("initialSkinName", initialSkinName);
    visitor.Field("animationName", startingAnimation);
    visitor.Field("loop", startingLoop);
    visitor.Field("timeScale", timeScale);
}

void SkeletonPlayer::Initialize(bool overwrite) {
    // Only the data path is compared, so a changed skin or starting animation has no effect here
    // until overwrite is true.
    if (!overwrite && valid() && builtFrom_ == skeletonDataAsset) return;
    auto data = skeletonDataAsset.empty() ? nullptr : SkeletonData::Load(skeletonDataAsset);
    builtFrom_ = skeletonDataAsset;
    skeleton_ = Skeleton(data);
    state_ = AnimationState(data);
    if (!data) return;
    if (!initialSkinName.empty()) skeleton_.SetSkin(initialSkinName);
    if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonPlayer::Advance(float deltaSeconds) { state_.Update(deltaSeconds * timeScale); }

std::string SkeletonPlayer::CurrentSprite() const { return skeleton_.SpriteFor(state_.TopShownAnimation()); }

void SkeletonPlayer::GetSkeletonCorners(Vector2 corners[4]) const {
    Vector2 size{1, 1}, pivot{0.5f, 0.5f};
    if (auto asset = SpriteAsset::Find(CurrentSprite())) {
        size = asset->worldSize();
        pivot = asset->pivot;
    }
    // Puts the pivot at the origin: a 2 x 1 picture with pivot (0.5, 0) spans x -1 to 1 and y 0 to
    // 1.
    const Rect r{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const int bone = skeleton_.valid() ? skeleton_.data()->spriteBone : -1;
    corners[0] = skeleton_.BoneToSkeleton(bone, {r.xMin(), r.yMin()});
    corners[1] = skeleton_.BoneToSkeleton(bone, {r.xMax(), r.yMin()});
    corners[2] = skeleton_.BoneToSkeleton(bone, {r.xMax(), r.yMax()});
    corners[3] = skeleton_.BoneToSkeleton(bone, {r.xMin(), r.yMax()});
}
