#pragma once
#include <memory>
#include <vector>

#include "animals/TypeBird.h"
#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "world/CamOrthographicStat.h"
#include "world/MapModeConfig.h"
#include "world/MapTheme.h"

class Enemy;
class Friend;
class LoadObjControl;
class ResourceRequest;
class Template;

// The root of every map template: the map's two mode configurations, its checkpoint (loaded, scored,
// left to settle, then declared ready), the watch over its enemies and friends that wins the map when
// none is left, and the camera's opening move over it.
class MapController final : public Behaviour {
public:
    COMPONENT_TYPE(MapController)

    MapTheme backgroundTheme = MapTheme::Theme0;
    MapModeConfig normalConfig, hardConfig;
    std::vector<TypeBird> animals;
    int mapId = 0;
    std::vector<Ref<GameObject>> checkpoints;
    std::vector<Ref<LoadObjControl>> structures;
    std::vector<Ref<Enemy>> enemies;
    std::vector<Ref<Friend>> friends;
    Vector2 mapCenter{};
    int maxScore = 0;
    std::vector<float> starFractions{0.5f, 0.75f, 1.0f};
    std::shared_ptr<ResourceRequest> checkpointRequest;
    Vector2 viewSize{10, 10};
    Vector2 viewOffset{};
    float startCameraSize = 4;
    CamOrthographicStat cameraTarget;
    // Where bodies may be: the grounds and the framed view, with a margin at the sides and below and
    // headroom above. Set when the checkpoint is built.
    Rect worldBounds;
    // The camera's opening move has ended: it frames the map.
    bool cameraInPlace = false;

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void Start() override;
    // Takes out the checkpoint's pieces that have left the world.
    void Update() override;

    void StartMap(int map);
    void SetAnimalList(const std::vector<TypeBird>& list);
    bool ContainsAnimal(TypeBird animal) const;
    // Gives the theme's ground look ("BG/Ground " + number) to every spline ground of the map.
    void SetGround(MapTheme theme);
    void OrderPreLoadCheckPoint(int index);
    void CheckClearCheckPoint();
    void TransitionCam(float seconds);
    // The earthquake powerup: the camera shakes and the grounded pieces of every structure are kicked
    // about for 2 s, with the earthquake button off meanwhile.
    void PowerupEarthQuake();
    // Shakes the camera about cameraTarget by the GameManager's shake curve, then puts it back there.
    void ShakeMapCamera(float duration);
    // Where the rain's bananas appear: just below the top of the camera's view height above viewOffset.
    float RainHeight() const;

    // Nothing is outside until the checkpoint is built.
    bool IsOutsideWorld(Vector2 point) const;

    // Every structure controller reports its pieces placed.
    bool AllStructuresPlaced() const;

    static std::string CheckpointPath(int map, int index);
    static std::string GroundPath(MapTheme theme);
    static constexpr float kCameraDelay = 1;
    static constexpr float kCameraMoveSeconds = 4;
    static constexpr float kClearDelay = 1;
    static constexpr float kSettleCheck = 1;
    static constexpr float kSettleMargin = 0.5f;
    static constexpr float kWorldMargin = 2;
    static constexpr float kWorldHeadroom = 60;

private:
    Routine PreLoadCheckPoint(int index);
    Routine WaitLoadTower();
    // The area powerups on the structures: freeze, rain and earthquake.
    void SubscribePowerups();
    Routine ShakeCamera(float duration);
    void CollectCheckpoint(GameObject& checkpoint);
    void ComputeWorldBounds();
    void StartOpeningMove();
    // The launcher's place in the map's first checkpoint, read from the template without building it.
    bool LauncherStart(const Template& checkpoint, Vector3& out) const;
};
