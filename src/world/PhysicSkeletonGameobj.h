#pragma once
#include <string>
#include <vector>

#include "world/PhysicImpulse.h"

class SkeletonAnimation;

// A piece drawn by a skeleton: reaching stage s plays stageAnimations[s - 1] once, then loops the last
// entry.
class PhysicSkeletonGameobj : public PhysicImpulse, public IPieceVisual {
public:
    COMPONENT_TYPE(PhysicSkeletonGameobj)
    Ref<SkeletonAnimation> skeleton;
    std::vector<std::string> stageAnimations;

    void Fields(FieldVisitor& visitor) override;
    void Die() override { DieAsPlainPiece(); }
    void ShowStage(int newStage) override;
    // Every renderer under the piece (the skeleton's and any others).
    void ShowPiece() override { SetRenderersVisible(true); }
    void HidePiece() override { SetRenderersVisible(false); }

private:
    void SetRenderersVisible(bool visible);
};
