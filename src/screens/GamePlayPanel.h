#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

// The in-level HUD. For now it holds the buttons the level flow shows and hides; its counters, score bar,
// powerup bar and button behaviour join later.
class GamePlayPanel final : public Behaviour {
public:
    COMPONENT_TYPE(GamePlayPanel)

    Ref<GameObject> pauseButton;
    Ref<GameObject> powerupBar;
    Ref<GameObject> fastForwardButton;

    void Fields(FieldVisitor& visitor) override;

    // Offered once the animals have run out.
    void ShowFastForwardButton();
    // During the end-of-map count nothing in play may be pressed.
    void HideGamePlayButtons();
};
