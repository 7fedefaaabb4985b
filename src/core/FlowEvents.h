#pragma once
#include <functional>
#include <vector>

#include "platform/Subject.h"

class Transform;
struct DataSkin;
struct DataUnlockPowerup;
enum class TypeBird : int;
enum class TypeOfRewardBase : int;
enum class EarnSourceFrom : int;

// What the level flow and the player's progress tell the screens. The lower layers never name a screen:
// they push here, and the view subscribes (each subscription bound to the object that acts on it). One
// channel per thing that happened, delivered synchronously at the point it happened, so the screens act in
// the same order as the flow. A push that carries work the flow depends on (the map load, a reward) checks
// for a listener and does the work itself when there is none. Pointer payloads are valid during the
// delivery only.

// The map load is ready to start: show the loading screen, run load behind it, close once isDone holds.
struct LoadingRequested {
    std::function<void()> load;
    std::function<bool()> isDone;
};
// The map's checkpoint is playing: keep taps off the interface for inputBlockSeconds of real time.
struct MapStarted {
    int map = 0;
    float inputBlockSeconds = 0;
};
// The map was abandoned and cleared (the notice is out): back to the level list.
struct MapLoadFailed {
    int map = 0;
};
// Every target of the map is gone: hide the HUD's in-play buttons. A practice map is cleared already and
// goes straight back to the level list.
struct MapWon {
    int map = 0;
    bool practice = false;
};
// The bonus is counted and the stars known, the best stars not yet raised: open the win screen.
struct WinCounted {
    int map = 0;
    int stars = 0;
    bool toLevelList = false;
};
// The won map's stars are stored and the map is about to be cleared: close the HUD.
struct WinStored {
    int map = 0;
};
// The queue is spent and the map not won; offer tells which screen follows.
enum class OutOfAnimalsOffer : int { CoinsAndVideo, VideoOnly, SecondChance, Lose };
struct OutOfAnimals {
    OutOfAnimalsOffer offer = OutOfAnimalsOffer::Lose;
};
// The launcher has nothing left to load: offer the HUD's fast-forward.
struct LauncherEmptied {};
// The map starts with a lesson on `animal` (then the others of `animals` with a skill): open the
// tutorial panel. The flow marks the lesson as given only when someone listens.
struct TutorialAnimalsShown {
    std::vector<TypeBird> animals;
    TypeBird animal{};
};
// The tutorial animal may use its skill now: show the tap-anywhere layer.
struct TutorialSkillReady {};
// The player skipped the aiming lesson: close the HUD and tell the first-run story.
struct TrainingSkipped {};
// The coin labels should read amount now (a count in progress, or the balance after a payment).
struct CoinsChanged {
    int amount = 0;
};
// A payment was refused for want of coins (the notice is out): open the shop.
struct CoinsShort {
    int price = 0;
    int coins = 0;
};
// A reward flies as a text from `from` under `parent` and is granted when it lands (GameManager::
// GrantReward), then onDone runs. Nobody listening: the flow grants it at once.
struct RewardTextRequested {
    int amount = 0;
    const Transform* from = nullptr;
    Transform* parent = nullptr;
    TypeOfRewardBase type{};
    EarnSourceFrom source{};
    std::function<void()> onDone;
};
// An animal skin is now owned and worn: announce it.
struct SkinClaimed {
    const DataSkin* row = nullptr;
};
// A launcher skin's level is reached (marked seen already): announce it.
struct CannonSkinUnlocked {
    int idSkin = 0;
};
// A powerup's unlock is stored: announce it with the way into its practice map.
struct PowerupUnlocked {
    const DataUnlockPowerup* row = nullptr;
};

class FlowEvents {
public:
    static FlowEvents& Get();

    Subject<LoadingRequested> loadingRequested;
    Subject<MapStarted> mapStarted;
    Subject<MapLoadFailed> mapLoadFailed;
    Subject<MapWon> mapWon;
    Subject<WinCounted> winCounted;
    Subject<WinStored> winStored;
    Subject<OutOfAnimals> outOfAnimals;
    Subject<LauncherEmptied> launcherEmptied;
    Subject<TutorialAnimalsShown> tutorialAnimalsShown;
    Subject<TutorialSkillReady> tutorialSkillReady;
    Subject<TrainingSkipped> trainingSkipped;
    Subject<CoinsChanged> coinsChanged;
    Subject<CoinsShort> coinsShort;
    Subject<RewardTextRequested> rewardTextRequested;
    Subject<SkinClaimed> skinClaimed;
    Subject<CannonSkinUnlocked> cannonSkinUnlocked;
    Subject<PowerupUnlocked> powerupUnlocked;
};
