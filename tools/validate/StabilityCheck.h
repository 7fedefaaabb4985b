#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/Vec.h"

class GameObject;
class PhysicImpulse;

// A checkpoint left alone once it is ready must stay as it is: for kSeconds no piece moves further than
// kMaxDrift and no enemy or friend is hurt. A structure that creeps, rocks or crushes a target changes the
// map while the player aims. Made when the checkpoint gets ready; asked for its verdict kSeconds later.
class StabilityCheck {
public:
    static constexpr float kSeconds = 10;
    static constexpr float kMaxDrift = 0.05f;

    explicit StabilityCheck(GameObject& checkpoint);
    // Nothing when the checkpoint stood still; otherwise the enemies and friends hurt, or the piece that
    // moved furthest (a broken piece counts as furthest).
    std::optional<std::string> Verdict() const;

private:
    struct AtReady {
        Ref<PhysicImpulse> piece;
        std::string name;
        Vector3 position;
        int stage;
        bool target;  // an enemy or a friend
    };
    std::vector<AtReady> pieces_;
};
