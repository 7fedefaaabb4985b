#pragma once
#include <memory>
#include <string>

#include "platform/AnimationState.h"
#include "platform/Rect.h"
#include "platform/Skeleton.h"

class FieldVisitor;

// What the world and interface skeleton components share: which data and skin to show, the live
// skeleton and its animation tracks, and which picture to draw now. The owning component calls
// Initialize when it wakes and Advance every frame.
class SkeletonPlayer {
public:
    void Fields(FieldVisitor& visitor);

    // Resource path of the skeleton data ("Skin/Monkey/monkey_SkeletonData").
    std::string skeletonDataAsset;
    // Skin set at every (re-)initialisation; empty for the data's first skin.
    std::string initialSkinName;
    // Played on track 0 at every (re-)initialisation when set.
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1;

    // Builds the skeleton from skeletonDataAsset and initialSkinName (tracks emptied, bones at the setup
    // pose). Without overwrite an already built skeleton of the same data is kept.
    void Initialize(bool overwrite);
    bool valid() const { return skeleton_.valid(); }
    void Advance(float deltaSeconds);

    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    // The picture to draw for the skin and the animation on top (naming in SkeletonData.h).
    std::string CurrentSprite() const;
    // The picture's quad in skeleton units, hung from the data's sprite bone: bottom left, bottom right,
    // top right, top left. A missing picture gets a 1 x 1 quad so the front end's missing-art mark shows.
    void GetSkeletonCorners(Vector2 corners[4]) const;

private:
    Skeleton skeleton_;
    AnimationState state_;
    std::string builtFrom_;
};
