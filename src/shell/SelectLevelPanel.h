#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class EndlessScroll;

// The level list: every level as a button, six to a row, level 1 at the bottom, on a recycling list that
// opens at the row below the highest reached level. The mode button switches the list between the Normal
// and the Hard maps, their progress and their stars.
class SelectLevelPanel final : public Behaviour {
public:
    COMPONENT_TYPE(SelectLevelPanel)

    static constexpr int buttonsPerRow = 6;
    // Two rows fit above the bottom banner at 1080 high, so the row of the level reached shows whole.
    static constexpr int rowHeight = 375;
    // Levels 1 to 300; those above the last map are shown like any other.
    static constexpr int kRowCount = 50;

    Ref<Button> backButton;
    Ref<Button> modeButton;
    Ref<Button> playButton;
    // One row; its List_6_NoteLevel holds the row's six buttons.
    Ref<GameObject> rowTemplate;
    Ref<EndlessScroll> levelScroll;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The start row for a reached level: the row below the reached level's row (the list clamps -1 to 0).
    static int StartRow(int levelReached);
    void FillRow(int row, GameObject& item);
    // To the other mode, the list refilled with its levels ("Coming soon!" while the mode choice is off).
    void SwitchMode();
    // The list of the current mode from its reached level, and the mode button naming the other mode.
    void ShowCurrentMode();
    // Plays the highest reached level.
    void PlayCurrent();
    // Starts a map from the menus: the level list, the win and lose screens and home close as it loads.
    static void LoadMapFromMenu(int level);
};
