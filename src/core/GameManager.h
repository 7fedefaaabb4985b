#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EarnSourceFrom.h"
#include "core/GameConstants.h"
#include "core/Mode.h"
#include "core/PlayerProgress.h"
#include "core/SingletonDontDestroy.h"
#include "platform/AnimationCurve.h"
#include "platform/DateTime.h"
#include "platform/Ref.h"
#include "platform/Tween.h"

class BackgroundController;
class Camera;
class Crossbow;
class DataManager;
class DataObject;
class MapController;
class ResourceRequest;
class SkeletonAnimation;
class SkeletonGraphic;
class SpriteRenderer;
class Transform;
struct DataSkin;
enum class TypeBird : int;
enum class MapTheme : int;
enum class TypeOfPowerup : int;
enum class TypeOfRewardBase : int;
enum class TypeOfSkin : int;

// The one game-wide object, alive from start-up to shutdown. Its stored half is PlayerProgress (the
// player's progress in the stored settings); on top of it, what needs the data tables, the services or a
// map: coins that count up, rewards, the skin table, and its level half, which runs one played map.
class GameManager final : public SingletonDontDestroy<GameManager>, public PlayerProgress {
public:
    COMPONENT_TYPE(GameManager)

    // ===================================================================================================
    // Stored half on top of PlayerProgress: coins, rewards, skins (GameManager.cpp).
    // ===================================================================================================

    // Keeps the better of the stored and the new stars of the loaded map; returns the stored value.
    int SaveBestStar(int star);

    // Coins.
    // Adds at once and counts the coin labels up over 1 s of real time; onDone when they arrive.
    void AddMoneyAnimated(int amount, EarnSourceFrom source, std::function<void()> onDone = nullptr);
    // Refused with a notice and the shop when short; onDone only after paying.
    void SpendCoin(std::function<void()> onDone, int price);
    static TypeOfRewardBase PowerupToRewardType(TypeOfPowerup powerup);
    // A flying reward text at from's position, under parent (the view's, FlowEvents::rewardTextRequested):
    // it grants the reward when it lands and then runs onDone. With no screen to show it, granted at once.
    void ShowRewardText(int amount, const Transform& from, Transform& parent, TypeOfRewardBase type,
                        EarnSourceFrom source, std::function<void()> onDone);
    // Coins counted onto the coin labels, powerups into the inventory; then onDone.
    void GrantReward(int amount, TypeOfRewardBase type, EarnSourceFrom source, std::function<void()> onDone);

    // Animal skins: the table's rows against what is owned.
    // Owns the skin and has the skin-obtained panel opened for it (FlowEvents::skinClaimed).
    void ClaimSkin(const DataSkin& row);
    const std::vector<DataSkin>& GetDataSkins() const;
    int GetFirstSkinWithVariant() const;
    int GetLastSkinWithVariant() const;
    int CountOwnedSkins(TypeBird animal) const;
    // Empty for the animals without skins of their own.
    static std::string GetSkeletonPath(TypeBird animal);
    void ApplySkinToUi(const DataSkin& row, SkeletonGraphic& skeleton) const;
    void ApplySkinToWorld(const DataSkin& row, SkeletonAnimation& skeleton) const;
    int GetRandomUnownedReachedSkinIndex() const;
    int GetRandomOwnedVariantSkinId() const;
    DataSkin GetRandomOwnedVariantRow() const;
    DataSkin GetSkinOffer() const;
    bool HasSkinRewardForCurrentMap() const;
    DataSkin GetSkinRowForCurrentMap() const;

    // Launcher skins.
    void ApplyCannonSkin(SkeletonAnimation& skeleton, SpriteRenderer* wheel) const;

    // The game's page in the platform store.
    void OpenStorePage() const;
    // The flying reward text (a TextAddReward).
    std::string rewardTextTemplate = "UI/Screens/TextAddReward";

    // ===================================================================================================
    // Level half: the life of one played map (GameManagerLevel.cpp).
    // ===================================================================================================

    // Number of the map being played (negative for practice maps).
    int currentMap = 1;
    // Whole seconds of scaled game time since the map started.
    int playTime = 0;
    bool isPracticeMap = false;
    // False from LoadMap until the map's background is in place; the loading screen waits for it.
    bool isBackgroundReady = false;
    Ref<GameObject> mapObject;

    // Shows the loading screen, then loads "Map/Map N" behind it. Above the last map only "Coming Soon!".
    void LoadMap(int numberMap, std::function<void()> onStart = nullptr, bool unused = false);
    void ShowComingSoon();
    // The map after the current one, or "Coming Soon!" after the last.
    void LoadNextMap(std::function<void()> onStart = nullptr);
    // Removes the map, the cloud effect and the background theme.
    void ClearMap();
    // A map or its checkpoint cannot be built: logged with the reason, the notice, and back to the level
    // list with nothing half loaded behind it.
    void AbandonMap(const std::string& reason);
    // Every enemy and friend is gone (or a rewarded skip): counts the bonus, then FinishWin.
    void WinMap();
    void FinishWin();
    // 0..3 stars for the score against the map's maximum.
    int ComputeStars() const;
    void AddPoint(int point, float x, float y);
    void OnOutOfAnimals();
    void OnOutOfAnimalsVer2();
    void CheckTutorialAtMapStart();
    void RegisterAnimalLaunch(TypeBird animal, bool usedSkill);
    static bool HasActiveSkill(TypeBird animal);
    int GetCurrentMapId() const;
    int GetNextMapNumber() const { return currentMap + 1; }
    // Each launcher registers itself when enabled; a different one registered before is destroyed.
    void SetCrossbow(Crossbow& launcher);
    void AddSpawnedObject(GameObject& object);
    void DespawnAllSpawned();
    // The pointer against the interface: over any element that blocks aiming / over a marked control.
    bool IsPointerOverUi() const;
    bool IsPointerOverInteractable() const;
    // An interface position (screen pixels on a screen canvas) to the world point under it.
    Vector2 UiToWorld(Vector3 position) const;
    Vector2 GetEnemyIconWorldPos() const;
    Vector2 GetFriendIconWorldPos() const;
    // The backdrop of a map: by blocks of 30 maps for numbered maps, the map's own for 0 and practice maps.
    static MapTheme ThemeForMap(int map, MapTheme mapOwnTheme);
    // The HUD's animal icons still waiting, front first (each may carry its bonus as a PointIdentify);
    // the HUD queue provides them through animalIconSource.
    std::vector<Ref<GameObject>> RemainingAnimalIcons() const;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    static constexpr int kPointTextsPrewarmed = 15;
    static constexpr float kInputBlockSeconds = 5;
    static constexpr float kSnapshotSeconds = 1;
    static constexpr float kBonusStep = 1;
    static constexpr float kWinScreenDelay = 2;

    Ref<MapController> mapController;
    std::shared_ptr<ResourceRequest> mapRequest;
    int score = 0;
    int ContinueCount = 0;
    bool isMapWon = false;
    bool isGameplayInput = false;
    bool isTowerLoading = false;
    bool isChoosingAnimal = false;
    bool isSkillRunning = false;
    bool isYellowFlying = false;
    bool isOverlayOpen = false;
    // The in-level animal hints are open (the tutorial panel says so): no aiming meanwhile.
    bool isTutorialShown = false;
    bool started = false;
    // The map's solution is being shown: played as the solver played it (no tutorial, the default clock),
    // granting nothing and storing nothing; only its scripted shots and taps reach the launcher.
    bool isDemonstration = false;
    // The engine frame on which the demonstration taps for the skill.
    int64_t demonstrationTapFrame = -1;
    // The time scale a flying animal sets: the remote value, or 1 in a demonstration.
    float GameplayTimeScale() const;
    DateTime pauseTime;
    std::vector<TypeBird> animalsNoSkill, animalsUsedSkill;
    std::vector<Ref<GameObject>> spawnedObjects;
    Ref<Crossbow> crossbow;
    std::function<std::vector<Ref<GameObject>>()> animalIconSource;

    // Set in the manager's template.
    std::vector<std::string> trailTemplates;
    std::string pointTextTemplate;
    Ref<Camera> uiCamera;
    Ref<Transform> enemyIcon, friendIcon;
    Ref<GameObject> camera2D;
    Ref<BackgroundController> backgroundController;
    std::string gameplaySnapshot;
    std::vector<Ref<GameObject>> mapSideObjects;
    Ref<GameObject> cheatObject;
    // The templates looked up by object name (the chilling cloud's Glass counterparts).
    Ref<DataObject> dataObject;
    // The earthquake's camera shake over its duration (0..1): full at the start, dying out.
    AnimationCurve shakeCurve = AnimationCurve::Linear(0, GameConstants::shakeMax, 1, 0);

private:
    Routine LoadMapRoutine();
    Routine CaculationScore();
    Routine CountDownTimePlayGame();
    void StartLoadedMap();

    // Stored half.
    static DataManager* Data();
    void ShowCoins(int amount);
    Tween coinTween_;
};
