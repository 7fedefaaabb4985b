/*
 * Runs a map from loading its checkpoint to winning it. StartMap takes the settings of the current
 * mode and starts the load; once the checkpoint is instantiated, CollectCheckpoint lists its
 * structures, enemies and friends, and WaitLoadTower holds back the ready event until the
 * structures stand. Update breaks pieces that leave the world, and the defeat and rescue events
 * empty the lists until CheckClearCheckPoint can win the map. Separately, enabling the map starts
 * the opening camera move from the launcher to the framed view.
 */
#include "world/MapController.h"

#include <algorithm>
#include <cmath>

#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/KCouroutine.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteShape.h"
#include "platform/SpriteShapeController.h"
#include "platform/Tween.h"
#include "world/CamBackgroundScale.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/LoadObjControl.h"
#include "world/OffViewMarkers.h"
#include "world/PhysicImpulse.h"
#include "world/PointIdentify.h"

namespace {
// A node's placement applied to a point in its own space.
Vector2 ApplyPlacement(const TemplateTransform& t, Vector2 p) {
    // Scale comes first, then rotation, then position. With scale 2, rotation 90 degrees and
    // position (1, 0), the point (3, 0) becomes (6, 0), turns to (0, 6) and ends at (1, 6).
    const float rad = t.rotation * kDeg2Rad;
    const float x = p.x * t.scale.x, y = p.y * t.scale.y;
    return {t.position.x + x * std::cos(rad) - y * std::sin(rad), t.position.y + x * std::sin(rad) + y * std::cos(rad)};
}

template <class T>
void RemoveRef(std::vector<Ref<T>>& list, T* item) {
    // References whose object is already gone are dropped too, so they cannot keep a list from
    // becoming empty.
    list.erase(std::remove_if(list.begin(), list.end(), [item](const Ref<T>& r) { return !r || r.Get() == item; }),
               list.end());
}
}  // namespace

void MapController::Fields(FieldVisitor& v) {
    v.Enum("backgroundTheme", backgroundTheme, EnumTraits<MapTheme>::names);
    v.Field("normalConfig", normalConfig);
    v.Field("hardConfig", hardConfig);
    v.Field("mapCenter", mapCenter);
    v.Field("viewSize", viewSize);
    v.Field("viewOffset", viewOffset);
    v.Field("startCameraSize", startCameraSize);
}

std::string MapController::CheckpointPath(int map, int index) {
    return "Checkpoint/Map " + std::to_string(map) + "/CP " + std::to_string(index);
}

std::string MapController::GroundPath(MapTheme theme) { return "BG/Ground " + std::to_string(static_cast<int>(theme)); }

void MapController::Start() {
    if (!GetComponent<OffViewMarkers>()) gameObject().AddComponent<OffViewMarkers>();
    auto& events = GameEvents::Get();
    events.onEnemyDefeated
        .Subscribe([this](Enemy* enemy) {
            // The list is updated before the check, since the check looks only at whether the
            // lists are empty.
            RemoveRef(enemies, enemy);
            CheckClearCheckPoint();
        })
        .AddTo(gameObject());
    events.onFriendRescued
        .Subscribe([this](Friend* rescued) {
            RemoveRef(friends, rescued);
            CheckClearCheckPoint();
        })
        .AddTo(gameObject());
    SubscribePowerups();
}

void MapController::StartMap(int map) {
    mapId = map;
    GameManager* gm = GameManager::Instance();
    const MapModeConfig& config = gm && gm->GetCurrentMode() == Mode::Hard ? hardConfig : normalConfig;
    // The animals have to be set before the checkpoint is collected, because maxScore counts them.
    animals = config.animals;
    starFractions = config.starFractions;
    OrderPreLoadCheckPoint(static_cast<int>(checkpoints.size()));
}

void MapController::SetAnimalList(const std::vector<TypeBird>& list) {
    // The list is replaced before the events go out, so a subscriber that reads it finds the new
    // one.
    animals = list;
    GameEvents::Get().onAnimalListSet.Push({});
    GameEvents::Get().showPowerupBar.Push(true);
}

bool MapController::ContainsAnimal(TypeBird animal) const {
    return std::find(animals.begin(), animals.end(), animal) != animals.end();
}

void MapController::SetGround(MapTheme theme) {
    const std::string path = GroundPath(theme);
    // A theme whose shape cannot be loaded leaves the grounds with the shape they have.
    if (!SpriteShape::Load(path)) return;
    for (SpriteShapeController* ground : gameObject().GetComponentsInChildren<SpriteShapeController>(true))
        ground->SetSpriteShape(path);
}

void MapController::OrderPreLoadCheckPoint(int index) {
    // The map is activated before the routine is started on it. If it was inactive, this also
    // brings OnEnable and with it the opening camera move.
    gameObject().SetActive(true);
    StartRoutine(*this, PreLoadCheckPoint(index));
}

Routine MapController::PreLoadCheckPoint(int index) {
    if (!checkpointRequest) checkpointRequest = Resources::LoadAsync(CheckpointPath(mapId, index));
    // The rest of the routine works with this local copy, so a change of the member during the
    // wait does not affect it.
    auto request = checkpointRequest;
    co_await WaitFor(request);
    TemplatePtr tpl = request->asset();
    if (!tpl) {
        // Nothing to play against: the map is given up like a missing one.
        if (GameManager* gm = GameManager::Instance())
            gm->AbandonMap("checkpoint " + CheckpointPath(mapId, index) + " cannot be loaded: " + request->error());
        co_return;
    }
    GameObject& checkpoint = Instantiate(*tpl, &transform());
    checkpoints.emplace_back(&checkpoint);
    // Collecting must come before WaitLoadTower, which polls the structures listed here.
    CollectCheckpoint(checkpoint);
    StartRoutine(*this, WaitLoadTower());
}

void MapController::CollectCheckpoint(GameObject& checkpoint) {
    // Only direct children count: structures directly under the checkpoint, and pieces directly
    // under a structure. Deeper objects add neither enemies, friends nor points.
    structures.clear();
    for (int i = 0; i < checkpoint.transform().childCount(); ++i)
        if (auto* structure = checkpoint.transform().GetChild(i)->gameObject().GetComponent<LoadObjControl>())
            structures.emplace_back(structure);
    maxScore = 0;
    enemies.clear();
    friends.clear();
    for (auto& structure : structures) {
        Transform& t = structure->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            GameObject& child = t.GetChild(i)->gameObject();
            if (auto* enemy = child.GetComponent<Enemy>()) enemies.emplace_back(enemy);
            if (auto* captive = child.GetComponent<Friend>()) friends.emplace_back(captive);
            if (auto* points = child.GetComponent<PointIdentify>()) maxScore += points->points;
        }
    }
    // The best score assumes that no animal is spent: the points of all counted pieces plus
    // pointsPerAnimal for each animal in the list.
    maxScore += GameConstants::pointsPerAnimal * static_cast<int>(animals.size());
    ComputeWorldBounds();
}

void MapController::ComputeWorldBounds() {
    const Vector2 centre = transform().position().xy() + viewOffset;
    // The bounds start as the view and grow to take in ground colliders without a rigidbody. A
    // view of 20 by 10 around (0, 0) with ground from (-15, -8) to (15, -3) gives (-15, -8) to
    // (15, 5), before the margins are added. Without any ground the view alone still gives usable
    // bounds.
    Vector2 lo = centre - viewSize * 0.5f, hi = centre + viewSize * 0.5f;
    for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>())
        if (collider->gameObject().layer() == GameConstants::layerGround && !collider->attachedRigidbody()) {
            const Rect box = collider->bounds();
            lo = {std::min(lo.x, box.xMin()), std::min(lo.y, box.yMin())};
            hi = {std::max(hi.x, box.xMax()), std::max(hi.y, box.yMax())};
        }
    worldBounds = Rect::MinMax({lo.x - kWorldMargin, lo.y - kWorldMargin}, {hi.x + kWorldMargin, hi.y + kWorldHeadroom});
}

bool MapController::IsOutsideWorld(Vector2 point) const {
    // A width of zero means the bounds are not computed yet; nothing counts as outside then.
    return worldBounds.width > 0 && !worldBounds.Contains(point);
}

void MapController::Update() {
    if (worldBounds.width <= 0) return;
    // A piece out of the world counts as broken: an enemy defeated, a friend freed, each with its points.
    for (auto& structure : structures) {
        if (!structure) continue;
        Transform& t = structure->transform();
        // The child count is read again on each pass, as Die runs inside this loop.
        for (int i = 0; i < t.childCount(); ++i) {
            GameObject& child = t.GetChild(i)->gameObject();
            auto* piece = child.GetComponent<PhysicImpulse>();
            if (!piece || piece->IsDestroying() || child.IsDestroying()) continue;
            const Rigidbody2D* b = piece->body.Get();
            // Enemies and friends switch simulation off in Die, so this test leaves them alone
            // while they fly to the HUD.
            if (!b || !b->simulated() || !IsOutsideWorld(b->position())) continue;
            piece->Die();
        }
    }
}

bool MapController::AllStructuresPlaced() const {
    // A structure that is gone counts as placed; otherwise the wait in WaitLoadTower would never
    // end. An empty list passes as well.
    return std::all_of(structures.begin(), structures.end(),
                       [](const Ref<LoadObjControl>& s) { return !s || s->isPlaced; });
}

Routine MapController::WaitLoadTower() {
    if (GameManager* gm = GameManager::Instance()) gm->isTowerLoading = true;
    // The first check comes after a wait, so even a checkpoint with nothing to place takes one
    // interval plus the margin.
    do {
        co_await WaitForSeconds{kSettleCheck};
    } while (!AllStructuresPlaced());
    co_await WaitForSeconds{kSettleMargin};
    // The manager is looked up again, since it may have changed during the waits. The loading flag
    // is cleared before the tutorial check and the ready event, so both see a finished tower.
    if (GameManager* gm = GameManager::Instance()) {
        gm->isTowerLoading = false;
        gm->CheckTutorialAtMapStart();
    }
    GameEvents::Get().onCheckpointReady.Push({mapId});
}

void MapController::CheckClearCheckPoint() {
    // Enemies and friends stay listed until their flight ends, so the delay before the win starts
    // only when the last one has arrived.
    if (!enemies.empty() || !friends.empty()) return;
    KCouroutine::DelayByTime(kClearDelay, &gameObject(), [] {
        GameManager* gm = GameManager::Instance();
        if (!gm) return;
        Log::Info("Before check, Count = " + std::to_string(gm->RemainingAnimalIcons().size()));
        gm->WinMap();
    });
}

void MapController::OnEnable() { StartOpeningMove(); }

void MapController::StartOpeningMove() {
    GameManager* gm = GameManager::Instance();
    if (gm)
        for (auto& side : gm->mapSideObjects)
            if (side) side->SetActive(false);
    // The delayed call holds a Ref instead of a bare pointer, because the map may be destroyed
    // before it runs.
    KCouroutine::DelayByTime(kCameraDelay, &gameObject(), [self = Ref<MapController>(this)] {
        MapController* map = self.Get();
        Camera* camera = Camera::main();
        if (!map || !camera) return;
        // A camera without a CamBackgroundScale is framed with that class's default settings.
        CamBackgroundScale fallback;
        auto* fit = camera->gameObject().GetComponent<CamBackgroundScale>();
        const Vector2 centre = map->transform().position().xy() + map->viewOffset;
        map->cameraTarget = (fit ? *fit : fallback).ScaleCamera(map->viewSize, centre);

        camera->orthographicSize = map->startCameraSize;
        GameManager* manager = GameManager::Instance();
        // The template is only read for the launcher's place, so the start is known even if the
        // checkpoint is not instantiated yet.
        if (TemplatePtr cp = manager ? Resources::Load(CheckpointPath(manager->currentMap, 0)) : nullptr) {
            Vector3 start;
            if (map->LauncherStart(*cp, start)) {
                // The camera keeps its own depth; only x and y come from the launcher.
                start.z = camera->transform().position().z;
                camera->transform().SetPosition(start);
            }
        }
        // The move starts from the camera's present size and position, so both have to be set
        // before this call.
        map->TransitionCam(kCameraMoveSeconds);
    });
}

bool MapController::LauncherStart(const Template& checkpoint, Vector3& out) const {
    const TemplateNode* launcher = checkpoint.Find("Crossbow");
    if (!launcher) return false;
    // The launcher's position goes through the root's placement and then the map's transform. This
    // holds for a launcher directly under the root, as the placement of a node in between is not
    // applied. When no launcher is found, out stays untouched and the camera starts from where it
    // is.
    const Vector2 inCheckpoint = ApplyPlacement(checkpoint.root().transform, launcher->transform.position.xy());
    out = transform().TransformPoint(inCheckpoint);
    return true;
}

void MapController::TransitionCam(float seconds) {
    Camera* camera = Camera::main();
    if (!camera) return;
    // A copy, so that a later change of cameraTarget cannot alter the move under way or the place
    // of the side objects.
    const CamOrthographicStat target = cameraTarget;
    Ref<Camera> cam(camera);
    Tweens::Number(camera->orthographicSize, target.orthographicSize, seconds, [cam](float size) {
        if (Camera* c = cam.Get()) c->orthographicSize = size;
    }).SetLink(camera->gameObject());
    Ref<MapController> self(this);
    Tweens::Move(camera->transform(), target.camPosition, seconds).OnComplete([cam, target, self] {
        // Set before the checks below, so the camera counts as in place even when the side objects
        // cannot be positioned.
        if (self) self->cameraInPlace = true;
        GameManager* gm = GameManager::Instance();
        Camera* c = cam.Get();
        if (!gm || !c) return;
        // The orthographic size is half the visible height, so times the aspect it gives half the
        // width. At 16:9 with size 5.4 that is 9.6; around x = 2 the side objects stand at -8.6
        // and 12.6, one unit outside the view.
        const float halfWidth = c->aspect() * target.orthographicSize;
        const float xs[2] = {target.camPosition.x - halfWidth - 1, target.camPosition.x + halfWidth + 1};
        // The first entry goes to the left edge and the second to the right; further entries stay
        // inactive.
        for (size_t i = 0; i < gm->mapSideObjects.size() && i < 2; ++i)
            if (GameObject* side = gm->mapSideObjects[i].Get()) {
                side->SetActive(true);
                side->transform().SetPosition({xs[i], target.camPosition.y, 0});
            }
    });
}
