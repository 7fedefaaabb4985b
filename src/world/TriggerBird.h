#pragma once
#include "platform/Component.h"

// An area that reacts when a launched animal (an object tagged "Bird") enters it.
class TriggerBird : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
    virtual void OnAnimalEnter() = 0;
};
