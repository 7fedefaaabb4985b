#pragma once
#include "animals/TypeBird.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// A choose-an-animal offer for a rewarded video: once it is watched the map goes on with that one animal.
class WatchAdsAddAnimal final : public Behaviour {
public:
    COMPONENT_TYPE(WatchAdsAddAnimal)

    TypeBird typeBird = TypeBird::Monkey;
    Ref<Button> button;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Action();
};
