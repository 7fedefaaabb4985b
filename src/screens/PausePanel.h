#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class Text;

// The pause screen, opened from the HUD: the game stands still until it closes, and the launcher takes
// input again afterwards. From here the player resumes, goes home or to the level list, replays, or skips
// the map for a rewarded video (which counts as a win).
class PausePanel final : public Behaviour {
public:
    COMPONENT_TYPE(PausePanel)

    Ref<Text> titleText;
    Ref<Button> homeButton;
    Ref<Button> levelListButton;
    Ref<Button> replayButton;
    Ref<Button> resumeButton;
    Ref<Button> skipButton;
    Ref<Button> showMeButton;  // a rewarded video, then a demonstration of the map's solution

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // "Level 12 paused", or "Level Training" on a practice map.
    static std::string Title(int mapId);

private:
    void Hide();
};
