#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class Text;

// The lose screen: the map's failure is reported and remembered (with the first animal launched without
// its skill, for the reminder at the next try); from here the player goes home, to the level list or
// replays. The game stands still while it is open.
class LosePanel final : public Behaviour {
public:
    COMPONENT_TYPE(LosePanel)

    Ref<Text> titleText;
    Ref<Button> homeButton;
    Ref<Button> levelListButton;
    Ref<Button> replayButton;
    Ref<Button> showMeButton;  // free: a demonstration of the map's solution
    std::string loseSound;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();
};
