#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "animals/TypeBird.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class Text;

// The out-of-animals offer of the coin-and-ad flow: more animals for 1000 coins (first time in a map) or
// for a rewarded video, under a nine-second countdown; refused or timed out, the lose screen follows. The
// game stands still while it is open.
class ContinuePanel final : public Behaviour {
public:
    COMPONENT_TYPE(ContinuePanel)

    Ref<Text> countdownText;
    Ref<Text> priceText;
    Ref<Button> coinButton;
    Ref<Button> adButton;
    Ref<Button> closeButton;
    Ref<GameObject> coinVariantDecor;
    Ref<GameObject> adVariantDecor;
    bool isCoinVariant = true;
    TypeBird coinVariantAnimal = TypeBird::Monkey;
    int coinVariantCount = 3;
    TypeBird adVariantAnimal = TypeBird::Monkey;
    int adVariantCount = 2;
    uint8_t countdown = 0;
    std::string openSound;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Called before the panel opens: the coin offer only for the first variant.
    void Show(bool coinVariant);
    // The offer taken: the map gets the variant's animals and play goes on.
    void Continue();

private:
    void Hide();
    void Refuse();
};
