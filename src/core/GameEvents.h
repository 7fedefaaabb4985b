#pragma once
#include <string>
#include <vector>

#include "platform/Subject.h"

class GameObject;
class Enemy;
class Friend;
class SkinOnceInShop;
struct PortalTravel;
struct DataSkin;
// Defined by their own subsystems, always as `enum class Name : int`.
enum class TypeOfPowerup : int;
enum class PhysicTriggerGroup : int;
enum class TypeBird : int;

// Payloads of the channels that report a plain happening.
// One of the player's powerups is spent (or given free on its practice map): its effect starts.
struct PowerupUsed {
    TypeOfPowerup powerup{};
};
// The chilling cloud's snowball burst: the structures freeze and the cloud effect shows.
struct CloudBurst {};
// The map's checkpoint stands ready (structures settled, launcher loaded): the HUD opens, the launcher and
// the demonstration start counting.
struct CheckpointReady {
    int map = 0;
};
// The map's animal list is in place (MapController::animals): the launcher builds its queue.
struct AnimalListSet {};
// The quests or their rewards changed: badges and quest-bound offers read them again.
struct QuestsChanged {};
// The first animal of the aiming lesson stands on the launcher: its hints show.
struct AimTutorialShown {};
// The launched animal has left the launcher (the frame after the release): its HUD icon flies off.
struct AnimalReleased {};

// The game's event bus: typed broadcast channels shared by the whole process. Delivery is synchronous, in
// subscription order, to the subscribers present when the push starts; nothing is replayed. Pointer payloads
// are valid during the delivery only (keep a Ref to hold on to one).
class GameEvents {
public:
    static GameEvents& Get();

    Subject<GameObject*> onObjectSpawned;
    // A skill effect came from the pool; the level flow hands it back at the next launch.
    Subject<GameObject*> onSkillEffectSpawned;
    Subject<PortalTravel*> onPortalEnter;
    Subject<PowerupUsed> onUseStrengthPotion;
    Subject<PowerupUsed> onUseTnt;
    Subject<PowerupUsed> onUseChillingCloud;
    Subject<CloudBurst> onChillingCloudBurst;
    Subject<PowerupUsed> onUseEarthQuake;
    Subject<PowerupUsed> onUseRain;
    Subject<bool> strengthPotionButtonEnabled;
    Subject<bool> tntButtonEnabled;
    Subject<bool> chillingCloudButtonEnabled;
    Subject<bool> earthQuakeButtonEnabled;
    Subject<bool> rainButtonEnabled;
    Subject<TypeOfPowerup> onPowerupCountChanged;
    Subject<Enemy*> onEnemyDefeated;
    Subject<Friend*> onFriendRescued;
    Subject<CheckpointReady> onCheckpointReady;
    // A loaded map starts (its number), before its checkpoint loads.
    Subject<int> onMapStarted;
    // A demonstration of the map's solution begins (true) or ends (false): the screens show its panel and
    // close the HUD (the map reloads behind).
    Subject<bool> onDemonstration;
    Subject<PhysicTriggerGroup> onTriggerGroup;
    Subject<bool> onAimingChanged;
    Subject<AnimalListSet> onAnimalListSet;
    Subject<std::string> onNotice;
    // A map's template could not be loaded or played; the text says why. The player is back at the level
    // list; a scripted run counts it as a failure.
    Subject<std::string> onMapLoadFailed;
    Subject<bool> showPowerupBar;
    Subject<int> onScoreChanged;
    Subject<bool> spinAvailable;
    Subject<QuestsChanged> questBadgeRefresh;
    Subject<AimTutorialShown> showAimTutorial;
    Subject<bool> shopGiftBadge;
    Subject<SkinOnceInShop*> onSkinItemChanged;
    Subject<bool> shopSkinBadge;
    Subject<const DataSkin*> onSkinSelected;
    Subject<int> onCannonSkinSelected;
    Subject<AnimalReleased> onAnimalReleased;
    Subject<std::vector<TypeBird>> onAnimalListReplaced;
    Subject<TypeBird> onAnimalAdded;
    Subject<bool> isAiming;
    Subject<bool> pointerOverInteractable;
};
