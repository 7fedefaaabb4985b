/*
 * Keeps a live pose over shared, read-only skeleton data: its own copy of the bones, which may be
 * changed, and the name of the skin in use. Without data it stays empty, accepts no skin and names
 * no picture.
 */
#include "platform/Skeleton.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/SpriteAsset.h"

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) return;
    // SkeletonData::Parse puts in a "default" skin when the file lists none, so parsed data has a
    // first one.
    skin_ = data_->skins.front();
    SetToSetupPose();
}

bool Skeleton::SetSkin(const std::string& name) {
    if (!data_) return false;
    if (!data_->HasSkin(name)) {
        Log::Warning("Skeleton \"" + data_->path + "\" has no skin \"" + name + "\"; keeping \"" + skin_ + "\"");
        return false;
    }
    skin_ = name;
    return true;
}

Bone* Skeleton::FindBone(const std::string& name) {
    for (auto& b : bones_)
        if (b.name == name) return &b;
    return nullptr;
}

const Bone* Skeleton::FindBone(const std::string& name) const { return const_cast<Skeleton*>(this)->FindBone(name); }

void Skeleton::SetToSetupPose() {
    // Rebuilding the list invalidates pointers from FindBone; fetch them again afterwards.
    bones_.clear();
    if (!data_) return;
    for (auto& b : data_->bones) bones_.push_back(Bone{b.name, b.parent, b.x, b.y, b.rotation, b.scaleX, b.scaleY});
}

Vector2 Skeleton::BoneToSkeleton(int bone, Vector2 p) const {
    // Parents come before children, so walking up always ends at a root.
    for (int i = bone; i >= 0 && i < static_cast<int>(bones_.size()); i = bones_[i].parent) {
        const Bone& b = bones_[i];
        const float r = b.rotation * kDeg2Rad, c = std::cos(r), s = std::sin(r);
        const Vector2 q{p.x * b.scaleX, p.y * b.scaleY};
        // Scale, then rotate, then shift. With scale (2, 1), rotation 90 and position (5, 0), the
        // point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
        p = {q.x * c - q.y * s + b.x, q.x * s + q.y * c + b.y};
    }
    return p;
}

std::string Skeleton::SpriteFor(const std::string& animation) const {
    if (!data_) return "";
    const std::string folder = data_->spriteFolder.empty() ? "" : data_->spriteFolder + "/";
    if (!animation.empty())
        if (std::string p = folder + skin_ + "_" + animation; SpriteAsset::Exists(p)) return p;
    if (std::string p = folder + skin_; SpriteAsset::Exists(p)) return p;
    return folder + data_->skins.front();
}
