#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Subscription.h"
#include "platform/Vec.h"

class AnimalStart;
class Bird;
class CircleCollider2D;
class GameManager;
class ListPointManager;
class PointDirection;
class Rigidbody2D;
class SkeletonAnimation;
class SpriteRenderer;
class TutorialAnimal;

// The launcher at the edge of a checkpoint. It lines the map's animals up beside itself, loads them one
// at a time onto its launch point, turns its barrel as the finger moves, previews the flight with a
// dotted arc, fires on release unless the shot is refused, and loads the next animal once the flying one
// has hit something or a few seconds have passed. Every animal leaves at the same speed.
class Crossbow final : public Behaviour {
public:
    COMPONENT_TYPE(Crossbow)

    // Scene.
    Ref<Transform> launchPoint;
    Ref<CircleCollider2D> launchCollider;
    float launchColliderRadius = 1;
    Ref<Transform> barrel;  // its right axis is the launch direction
    Ref<SkeletonAnimation> skeleton;
    Ref<SpriteRenderer> wheel;
    std::string stretchBone = "barrel";
    Vector2 stretchScaleX{0.8f, 1};
    Vector2 stretchScaleY{1, 1.2f};
    Vector2 angleLimits{0, 360};  // allowed local angle of the barrel, degrees
    float maxLaunchSpeed = 15;
    Ref<Transform> pointsParent;
    std::string pointTemplate;
    Ref<GameObject> aimWarningMarker;
    Ref<TutorialAnimal> tutorialAnimal;
    Ref<Transform> queueAnchor;
    float queueSpacing = 1.2f;
    float nextAnimalDelay = 4;
    bool potionBlocked = false;  // no strength potion on this launcher

    // Aiming, run time.
    Vector3 StartPosition;
    float launchSpeed = 0;
    int numberPoint = 0;
    std::vector<Ref<GameObject>> points;
    std::vector<Ref<PointDirection>> pointComponents;
    Ref<ListPointManager> pointManager;
    Vector3 touchDownPosition;
    bool isTouchHeld = false;
    bool IsAiming = false;
    Vector3 touchPosition;
    Vector3 previousTouchPosition;
    Vector3 dragLocal;
    bool skipRotateOnce = false;

    // Queue, run time.
    std::vector<Ref<AnimalStart>> animalQueue;
    Ref<Transform> currentAnimal;
    Ref<Transform> previousAnimal;
    Ref<Rigidbody2D> currentBody;
    Ref<Bird> lastLaunched;
    Ref<Bird> firstTutorialAnimal;
    int launchCount = 0;
    bool isProjectileLoaded = false;
    float timeSinceLaunch = 0;
    // The last launched animal left the world: its turn is over without the wait.
    bool shotLeftWorld = false;
    float scriptedAngle = 0;
    int64_t scriptedPress = -1, scriptedRelease = -1;
    float scriptedFrom = 0;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Stored dot counts; nothing in the game writes them.
    static int GetNumberPointNormal();
    static void SetNumberPointNormal(int count);
    static int GetNumberPointHard();

    // The loaded animal back on the launch point, no arc, no warning.
    void ResetAim();
    // The map is won: no more shots.
    void StopLauncher();
    // The aiming-tutorial target, only in Normal mode while the map's first animal is new to the player.
    TutorialAnimal* GetTutorialAnimal() const;
    void SetTutorialAnimal(TutorialAnimal* target);

    void ReleaseBird();
    void NextAnimal();
    // A demonstration's shot, in engine frames: the finger goes down on pressFrame, the barrel turns to
    // the angle (local, degrees) and on releaseFrame the loaded animal leaves as a release sends it. The
    // player's input is ignored meanwhile.
    void QueueScriptedShot(float angle, int64_t pressFrame, int64_t releaseFrame);
    // The map's animals in a row beside the launcher; the first one is loaded `delay` seconds later.
    void BuildAnimalQueue(float delay);
    void SetCurrentAnimal(Transform* animal);
    void RemoveCurrentAnimal();
    // The launch-changing powerups: the potion arms the loaded animal; TNT and the snowball take its place
    // (and its queue entry, consumed at the launch).
    void ApplyStrengthPotion();
    void LoadTntProjectile();
    void LoadSnowballProjectile();
    // Sorting order of an animal sitting in the launcher of that skin.
    static int GetWheelSortingOrder(int cannonSkinId);

    // The aim rules, open to tests.
    static bool IsAngleInside(float localAngle, Vector2 limits);
    bool IsBarrelAngleInside() const;
    // True when no tutorial target is active, else whether the previewed flight passes the target.
    bool TutorialAimCheck() const;
    Vector2 BarrelRight() const;
    // The loaded animal's launch speed scale (1 when it has none).
    float LoadedLaunchSpeedScale() const;

    static constexpr float kArcShownShare = 0.2f;
    static constexpr float kDragDeadZone = 0.01f;
    static constexpr int kWarningDots = 3;
    static constexpr float kUnloadDelay = 0.1f;
    static constexpr float kEmptyQueueButtonDelay = 3;
    static constexpr float kQueueAfterCheckpoint = 0.5f;
    static constexpr float kQueueAfterListSet = 1;

private:
    void SubscribePowerups();
    // Puts a projectile in place of the loaded animal.
    void LoadProjectile(GameObject* projectile);
    void HandlePress(GameManager& gm);
    void HandleRelease(GameManager& gm);
    void PlayScriptedShot();
    // The finger has gone down to aim: the arc's speed, the aiming signals, the materials lit up.
    void PressAim();
    void AimPose();
    void CheckNextAnimal();
    void AimFrame(GameManager& gm);
    void UpdateBarrel(GameManager& gm);
    void Fire();
    void SetStretch(float x, float y);
    void SetDotsActive(bool active);
    void PlaceLoadedAnimal();
    Vector3 FingerWorldPosition() const;
    Routine CountTime();
    Routine BuildAfterCheckpoint();
    Routine AfterRelease();

    RoutineHandle countTime_;
    Subscription checkpointReady_;
    bool arcShown_ = false;
};
