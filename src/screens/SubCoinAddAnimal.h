#pragma once
#include "animals/TypeBird.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// A choose-an-animal offer bought with coins: pays `price`, then the map goes on with that one animal.
class SubCoinAddAnimal final : public Behaviour {
public:
    COMPONENT_TYPE(SubCoinAddAnimal)

    TypeBird typeBird = TypeBird::Monkey;
    int price = 500;
    Ref<Button> button;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Action();
};

// Hands the map one more animal of this kind and closes the choose-an-animal offer.
void GrantContinueAnimal(TypeBird typeBird);
