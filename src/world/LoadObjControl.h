#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec.h"
#include "world/PhysicTriggerGroup.h"

class FixedJoint2D;
class Rigidbody2D;
class PhysicSpriteGameobj;

// One fixed joint of a structure, as recorded when the structure starts.
struct JointLink {
    Ref<FixedJoint2D> joint;
    Ref<Rigidbody2D> body;           // the child's own body
    Ref<Rigidbody2D> connectedBody;  // what the joint holds it to (null for the world)
};

// A structure controller: the parent of a set of pieces. It builds the structure up on screen (pieces
// shown one after another from the bottom, then released to physics), loosens joints as pieces break,
// and makes the pieces of a material blink when the player aims an animal strong against it.
class LoadObjControl final : public Behaviour {
public:
    COMPONENT_TYPE(LoadObjControl)
    static constexpr float revealDelay = 2.0f;
    static constexpr float revealStep = 0.04f;

    std::vector<JointLink> jointLinks;
    bool isPlaced = false;
    bool isChilled = false;
    std::vector<Ref<PhysicSpriteGameobj>> spritePieces;

    void Awake() override;
    void Start() override;

    // Lets go every enabled joint that holds the body or holds something to it.
    void BreakJointsOf(Rigidbody2D& body);
    void BlinkGroup(PhysicTriggerGroup group);

    static constexpr Color kBlinkTint{0.7f, 0.7f, 0.7f, 1};
    static constexpr float kBlinkHalf = 0.5f;
    static constexpr int kBlinkTimes = 3;

private:
    Routine LoadObj(std::vector<Ref<GameObject>> order);
};
