#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/SkeletonData.h"
#include "platform/Vec.h"

// One bone of a live skeleton. Game code may change its local values at any time (the launcher's stretch
// bone); animations here key no bones, so a change stays until the next setup pose.
struct Bone {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    void SetScale(float sx, float sy) { scaleX = sx, scaleY = sy; }
};

// A live instance of skeleton data: the skin in use and the bones' pose.
class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    bool valid() const { return data_ != nullptr; }

    // The skin in use; the data's first skin until one is set.
    const std::string& skinName() const { return skin_; }
    // False (skin unchanged, warning logged) when the data has no such skin.
    bool SetSkin(const std::string& name);

    Bone* FindBone(const std::string& name);
    const Bone* FindBone(const std::string& name) const;
    const std::vector<Bone>& bones() const { return bones_; }
    void SetToSetupPose();

    // A point given in a bone's space, in skeleton space (through the bone and its parents).
    Vector2 BoneToSkeleton(int bone, Vector2 local) const;

    // The picture showing this skin in that animation ("" for the setup pose), following the naming in
    // SkeletonData.h: the first of <folder>/<skin>_<animation>, <folder>/<skin>, <folder>/<first skin>
    // that exists; the last one when none does (the front end shows it as missing).
    std::string SpriteFor(const std::string& animation) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    std::vector<Bone> bones_;
};
