#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec.h"

class BoxCollider2D;

// The panda's shockwave: two force areas (copies of forceTemplate, a box trigger with an area effector)
// grow out of the wave's place to either side over a second, pushing what they sweep, then go away.
class WaveForce final : public Behaviour {
public:
    COMPONENT_TYPE(WaveForce)
    float forceMagnitude = 50;
    std::string forceTemplate;
    // The template's box size, taken at start.
    Vector2 fullSize;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    void CreateWave();

    static constexpr float kGrowSeconds = 1;
    static constexpr float kLifeSeconds = 1;

private:
    Routine Grow(std::vector<Ref<BoxCollider2D>> boxes);
    Routine RemoveLater(std::vector<Ref<GameObject>> copies);
};
