#pragma once
#include "platform/Component.h"
#include "platform/Path2D.h"
#include "platform/Ref.h"

class Rigidbody2D;

// A spinning saw running along a path. Whatever enters it and can be sawn gets the saw's hit: a piece
// takes 1000 damage, an animal is removed.
class Saw final : public Behaviour {
public:
    COMPONENT_TYPE(Saw)

    Ref<Path2D> path;
    float speed = 2;          // units per second along the path
    float spinPerFrame = -8;  // degrees
    Ref<Rigidbody2D> body;    // its own, taken at start
    EndOfPath endBehaviour = EndOfPath::Loop;
    float distance = 0;
    Ref<Transform> blade;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};
