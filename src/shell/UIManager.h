#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/KEnum.h"
#include "core/SingletonDontDestroy.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "shell/LoadingPanel.h"

class ButtonCoin;
class ClaimNewCannonSkin;
class ClaimNewSkinPanel;
class GetNewSkinPanel;
class Button;
class ComicPanel;
class ContinuePanel;
class ContinuePanelVer2;
class GamePlayPanel;
class HomePanel;
class PausePanel;
class PrivacyPanel;
class RateUsPanel;
class SelectLevelPanel;
class SettingPanel;
class TapOnScreenPanel;
class TutorialBlackPanel;
struct DataSkin;
struct DataUnlockPowerup;
struct RewardTextRequested;

// How a map ended, as the level log reports it.
enum class LevelLogResult : int { FirstFail = 0, FirstWin = 1, WinAgain = 2, FailAgain = 3 };

template <>
struct EnumTraits<LevelLogResult> {
    static constexpr std::array values{LevelLogResult::FirstFail, LevelLogResult::FirstWin, LevelLogResult::WinAgain,
                                       LevelLogResult::FailAgain};
    static constexpr std::array<const char*, 4> names{"FirstFail", "FirstWin", "WinAgain", "FailAgain"};
};

// The single owner of the game's screens. Every screen is a panel of the interface canvas that is open
// exactly while its object is active; this manager holds one reference per panel and a small show/hide
// operation for each. There is no navigation stack: whoever causes a transition makes both calls. It also
// runs the loading handshake, owns the full-screen input blocker and marks the first win and loss of
// every map. It lives on the canvas's root object, beside the panels it references, and acts on the level
// flow's FlowEvents (UIManagerFlow.cpp).
class UIManager final : public SingletonDontDestroy<UIManager> {
public:
    COMPONENT_TYPE(UIManager)

    static constexpr const char* kFailKeyPrefix = "KEY_DATA_FAIL_MAP";
    static constexpr const char* kWinKeyPrefix = "KEY_DATA_WIN_MAP";

    // Panels other screens reach into. A panel whose behaviour is not built yet is referenced by its object.
    Ref<HomePanel> homePanel;
    Ref<GamePlayPanel> gamePlayPanel;
    Ref<GameObject> winPanel;  // carries the WinPanel
    Ref<GameObject> losePanel;  // carries the LosePanel
    Ref<GameObject> questPanel;
    Ref<GameObject> shopPanel;
    Ref<GameObject> unlockPanel;
    Ref<GameObject> tutorialPanel;  // carries the TutorialPanel
    Ref<GetNewSkinPanel> getNewSkinPanel;
    Ref<ClaimNewSkinPanel> claimNewSkinPanel;
    Ref<ClaimNewCannonSkin> claimNewCannonSkin;
    Ref<RateUsPanel> rateUsPanel;
    Ref<PrivacyPanel> privacyPanel;
    // The coin labels (ButtonCoin) enabled now, in the order they were enabled; each reads the balance on
    // every change.
    std::vector<Ref<ButtonCoin>> coinDisplays;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

    // Shows the loading screen; it runs action and closes once checkLoadDone holds, after at least 1.2 s.
    void ShowLoading(std::function<void()> action, LoadingPanel::CheckLoadDone checkLoadDone);
    // Shows the dark tutorial layer and lifts the button above it, the hand pointing at it.
    void ShowTutorialBlack(Button& button, bool flipPointer);
    void ShowClaimNewSkin(const DataSkin& skin);
    void ShowClaimNewCannonSkin(int idSkin);
    // Fills the unlock panel for that newly unlocked powerup, then shows it.
    void ShowUnlockPowerup(const DataUnlockPowerup& row);
    void HideTutorialBlack();
    // A button is lifted above the dark tutorial layer now.
    bool IsTutorialBlackShown() const;
    void SetActiveHome(bool active);
    // Shown, the HUD brings the powerup offer from the first powerup map on, unless a tutorial hint is open.
    void SetActiveGamePlay(bool active);
    // The HUD's in-play buttons: all hidden for the end-of-map count; fast-forward offered when out of animals.
    void HideGamePlayButtons();
    void ShowGamePlayButton();
    // The win screen with its stars (and whether "next" returns to the level list), then the level log.
    void ShowWin(int stars, bool toSelectLevel);
    void SetActiveSelectLevel(bool active);
    void SetActivePause(bool active);
    void SetActiveSetting(bool active);
    // The coin-and-ad continue offer; the coin offer only when isCoinVariant.
    void ShowContinue(bool isCoinVariant);
    void SetActiveContinueVer2(bool active);
    // Sends the level log of the loss, then shows the lose screen.
    void ShowLose();
    void SetActiveShop(bool active);
    void SetActiveClaimPowerup(bool active);
    // The input blocker: shown, it hides itself after autoHideSeconds of real time unless shown or hidden
    // again first; hidden, at once.
    void SetActiveInvisiblePanel(bool active, float autoHideSeconds);
    // Shows or hides the blocker and leaves its timer alone.
    void SetInvisiblePanel(bool active);
    void ShowSpin();
    void SetActiveQuest(bool active);
    // The action runs when the player taps (none: the tap only closes the layer).
    void ShowTapOnScreen(std::function<void()> action);
    void ShowComic();
    void ShowGetNewSkin();
    // Coin labels register themselves while enabled.
    void AddCoinDisplay(ButtonCoin& display);
    void RemoveCoinDisplay(ButtonCoin& display);

    // The first call for a map stores its mark and gives FirstWin / FirstFail, later calls WinAgain /
    // FailAgain. The marks are shared by both modes.
    std::string GetWinStatus(int map);
    std::string GetFailStatus(int map);

    bool IsOpen(const Ref<GameObject>& panel) const { return panel && panel->activeSelf(); }
    template <class P>
    bool IsOpen(const Ref<P>& panel) const {
        return panel && panel->gameObject().activeSelf();
    }
    LoadingPanel* GetLoadingPanel() const { return loadingPanel.Get(); }
    GameObject* GetInvisiblePanel() const { return invisiblePanel.Get(); }

private:
    void ListenToFlow();
    void ShowRewardText(const RewardTextRequested& request);
    void ShowCoins(int amount);
    Routine DelaySetActiveInvisiblePanel(float seconds);
    static void SetActive(const Ref<GameObject>& panel, bool active);
    static void SetActive(Component* panel, bool active);
    static std::string Mark(const char* prefix, int map, LevelLogResult first, LevelLogResult again);

    Ref<LoadingPanel> loadingPanel;
    Ref<SelectLevelPanel> selectLevelPanel;
    Ref<PausePanel> pausePanel;
    Ref<SettingPanel> settingPanel;
    Ref<ContinuePanel> continuePanel;
    Ref<ContinuePanelVer2> continuePanelVer2;
    Ref<GameObject> claimPowerupPanel;
    Ref<GameObject> spinPanel;
    Ref<GameObject> invisiblePanel;
    Ref<GameObject> solutionPanel;  // carries the SolutionPanel, open while a demonstration plays
    Ref<TutorialBlackPanel> tutorialBlackPanel;
    Ref<TapOnScreenPanel> tapOnScreenPanel;
    Ref<ComicPanel> comicPanel;
    RoutineHandle invisiblePanelRoutine;
};
