#pragma once
#include <vector>

#include "data/DataRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// Announces a newly unlocked powerup over the win screen, with the way into its practice map.
class UnlockPanel final : public Behaviour {
public:
    COMPONENT_TYPE(UnlockPanel)

    Ref<Button> tryButton;
    Ref<Button> closeButton;
    // One per powerup, in TypeOfPowerup order.
    std::vector<Ref<GameObject>> icons;
    DataUnlockPowerup row;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

    // Fills the panel for that powerup (UIManager shows it).
    void Show(const DataUnlockPowerup& unlocked);
    void TryPractice();
    void Close();
};
