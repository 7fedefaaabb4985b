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

// The game's event bus: typed broadcast channels shared by the whole process. Delivery is synchronous, in
// subscription order, to the subscribers present when the push starts; nothing is replayed. Pointer payloads
// are valid during the delivery only (keep a Ref to hold on to one).
class GameEvents {
public:
    static GameEvents& Get();

    Subject<GameObject*> onObjectSpawned;
    Subject<PortalTravel*> onPortalEnter;
    Subject<bool> onUseStrengthPotion;
    Subject<bool> onUseTnt;
    Subject<bool> onUseChillingCloud;
    Subject<bool> onChillingCloudBurst;
    Subject<bool> onUseEarthQuake;
    Subject<bool> onUseRain;
    Subject<bool> strengthPotionButtonEnabled;
    Subject<bool> tntButtonEnabled;
    Subject<bool> chillingCloudButtonEnabled;
    Subject<bool> earthQuakeButtonEnabled;
    Subject<bool> rainButtonEnabled;
    Subject<TypeOfPowerup> onPowerupCountChanged;
    Subject<Enemy*> onEnemyDefeated;
    Subject<Friend*> onFriendRescued;
    Subject<bool> onCheckpointReady;
    // A loaded map starts (its number), before its checkpoint loads.
    Subject<int> onMapStarted;
    // A demonstration of the map's solution begins (true) or ends (false).
    Subject<bool> onDemonstration;
    Subject<PhysicTriggerGroup> onTriggerGroup;
    Subject<bool> onAimingChanged;
    Subject<bool> onAnimalListSet;
    Subject<std::string> onNotice;
    // A map's template could not be loaded or played; the text says why. The player is back at the level
    // list; a scripted run counts it as a failure.
    Subject<std::string> onMapLoadFailed;
    Subject<bool> showPowerupBar;
    Subject<int> onScoreChanged;
    Subject<bool> spinAvailable;
    Subject<bool> questBadgeRefresh;
    Subject<bool> showAimTutorial;
    Subject<bool> shopGiftBadge;
    Subject<SkinOnceInShop*> onSkinItemChanged;
    Subject<bool> shopSkinBadge;
    Subject<const DataSkin*> onSkinSelected;
    Subject<int> onCannonSkinSelected;
    Subject<bool> onAnimalReleased;
    Subject<std::vector<TypeBird>> onAnimalListReplaced;
    Subject<TypeBird> onAnimalAdded;
    Subject<bool> isAiming;
    Subject<bool> pointerOverInteractable;
};
