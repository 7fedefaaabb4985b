#pragma once
#include <array>
#include <cstdint>

#include "platform/Vec.h"

class Transform;

// World positions and rotations of transforms for the physics sync. Between Begin and End each parent's
// world frame is worked out once and reused for all its children, instead of walking the parent chain
// (with its sines and cosines) for every body twice a step. Outside a pass nothing is kept. A hit and a
// miss give the same bits, so results never depend on what was cached.
class PoseCache {
public:
    struct Pose {
        Vector2 position;
        float rotation = 0;  // degrees
    };

    void Begin();
    void End();
    Pose Get(const Transform& t);
    // Product of the scales down to t (the transform's lossy scale).
    Vector3 Scale(const Transform& t);
    // Sets t's local placement so that it sits at this world pose; returns the pose it now reads as.
    Pose Set(Transform& t, Vector2 position, float degrees);

    // World frame of a transform: its local points to world ones, its world rotation and scale.
    struct Frame {
        const Transform* key = nullptr;
        float m00 = 1, m01 = 0, m10 = 0, m11 = 1, tx = 0, ty = 0;
        float det = 1;
        float rotation = 0;
        Vector3 scale{1, 1, 1};
    };
private:
    void Forget();
    // The result stays good until the next call.
    const Frame& FrameOf(const Transform& t) {
        Frame& slot = frames_[(reinterpret_cast<uintptr_t>(&t) >> 4) % frames_.size()];
        return active_ && slot.key == &t ? slot : ComputeFrame(t, slot);
    }
    const Frame& ComputeFrame(const Transform& t, Frame& slot);
    static Frame Compose(const Frame& parent, const Transform& t);

    bool active_ = false;
    std::array<Frame, 32> frames_;
    Frame scratch_;  // the result outside a pass
};
