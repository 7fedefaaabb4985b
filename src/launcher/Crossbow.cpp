// The launcher's life cycle and aiming: touch handling, the barrel, the refusal rules and the dotted arc.
// Loading, firing and the queue are in CrossbowLaunch.cpp.
#include "launcher/Crossbow.h"

#include <algorithm>
#include <cmath>

#include "animals/AnimalInterfaces.h"
#include "animals/Bird.h"
#include "core/CreateGameobject.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Mode.h"
#include "launcher/ListPointManager.h"
#include "launcher/PointDirection.h"
#include "launcher/TutorialAnimal.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Resources.h"
#include "platform/Rigidbody2D.h"
#include "platform/Settings.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "world/MapController.h"
#include "world/PhysicTriggerGroup.h"

namespace {
// Dot counts live in the settings under these keys. While a key has no stored value the defaults
// below apply, so the arc has 25 dots outside Hard mode and 10 in it.
constexpr const char* kNumberPointNormal = "NUMBER_POINT_NORMAL";
constexpr const char* kNumberPointHard = "NUMBER_POINT_HARD";
constexpr int kDefaultPointsNormal = 25;
constexpr int kDefaultPointsHard = 10;

// Turns an object so its up axis points along dir.
void PointUp(Transform& t, Vector2 dir) { t.SetRotation(std::atan2(dir.y, dir.x) * kRad2Deg - 90.0f); }

// The cross and dot products go into atan2, so the vectors need not be unit length and the sign
// gives the turning side: from (1,0) to (0,1) is +90, to (0,-1) is -90.
float SignedAngleDegrees(Vector2 from, Vector2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, Vector2::Dot(from, to)) * kRad2Deg;
}
}  // namespace

void Crossbow::Fields(FieldVisitor& v) {
    v.Field("launchPoint", launchPoint);
    v.Field("launchCollider", launchCollider);
    v.Field("launchColliderRadius", launchColliderRadius);
    v.Field("barrel", barrel);
    v.Field("skeleton", skeleton);
    v.Field("wheel", wheel);
    v.Field("stretchBone", stretchBone);
    v.Field("stretchScaleX", stretchScaleX);
    v.Field("stretchScaleY", stretchScaleY);
    v.Field("angleLimits", angleLimits);
    v.Field("maxLaunchSpeed", maxLaunchSpeed);
    v.Field("pointsParent", pointsParent);
    v.Asset("pointTemplate", pointTemplate);
    v.Field("aimWarningMarker", aimWarningMarker);
    v.Field("tutorialAnimal", tutorialAnimal);
    v.Field("queueAnchor", queueAnchor);
    v.Field("queueSpacing", queueSpacing);
    v.Field("nextAnimalDelay", nextAnimalDelay);
    v.Field("potionBlocked", potionBlocked);
}

int Crossbow::GetNumberPointNormal() { return Settings::Current().GetInt(kNumberPointNormal, kDefaultPointsNormal); }
void Crossbow::SetNumberPointNormal(int count) { Settings::Current().SetInt(kNumberPointNormal, count); }
int Crossbow::GetNumberPointHard() { return Settings::Current().GetInt(kNumberPointHard, kDefaultPointsHard); }

// The list-set subscription is tied to the game object, whereas the checkpoint one is made in
// OnEnable and disposed in OnDisable, so a disabled launcher does not answer checkpoints.
void Crossbow::Awake() {
    GameEvents::Get()
        .onAnimalListSet.Subscribe([this](const AnimalListSet&) { BuildAnimalQueue(kQueueAfterListSet); })
        .AddTo(gameObject());
    SubscribePowerups();
}

void Crossbow::OnEnable() {
    GameManager* gm = GameManager::Instance();
    if (gm) {
        gm->isSkillRunning = false;
        gm->isYellowFlying = false;
    }
    // Stopping the timer and zeroing the time together tells CheckNextAnimal that no shot is under
    // way.
    countTime_.Stop();
    timeSinceLaunch = 0;
    if (gm)
        if (SkeletonAnimation* skel = skeleton.Get()) gm->ApplyCannonSkin(*skel, wheel.Get());
    checkpointReady_ = GameEvents::Get().onCheckpointReady.Subscribe([this](const CheckpointReady&) {
        StartRoutine(*this, BuildAfterCheckpoint());
    });
    GameEvents::Get().isAiming.Push(false);
    if (TutorialAnimal* target = tutorialAnimal.Get()) target->gameObject().SetActive(GetTutorialAnimal() != nullptr);
    if (gm) gm->SetCrossbow(*this);
    // Start creates this many dots, so the count must be settled before it runs. A later change
    // would move the warning marker's limit in AimFrame but not add or remove dots.
    numberPoint = gm && gm->GetCurrentMode() == Mode::Hard ? GetNumberPointHard() : GetNumberPointNormal();
}

void Crossbow::OnDisable() { checkpointReady_.Dispose(); }

// The queue is built one frame after the checkpoint signal, and its first animal is loaded half a
// second after that.
Routine Crossbow::BuildAfterCheckpoint() {
    co_await NextFrame{};
    BuildAnimalQueue(kQueueAfterCheckpoint);
}

void Crossbow::Start() {
    if (Transform* point = launchPoint.Get()) StartPosition = point->position();
    if (CircleCollider2D* collider = launchCollider.Get()) collider->SetRadius(launchColliderRadius);
    Transform* parent = pointsParent.Get();
    TemplatePtr dot = pointTemplate.empty() ? nullptr : Resources::Load(pointTemplate);
    if (parent && dot) {
        // points and pointComponents are filled in step, so the same index in both means the same
        // dot. Dots start inactive and appear when AimPose switches them on.
        for (int i = 0; i < numberPoint; ++i) {
            GameObject& made = InstantiateInactive(*dot, parent);
            made.transform().SetPosition({0, 0, 0});
            points.emplace_back(&made);
            pointComponents.emplace_back(made.GetComponent<PointDirection>());
        }
        pointManager = &parent->gameObject().AddComponent<ListPointManager>();
        pointManager->Init();
    } else {
        Log::Error("Crossbow " + gameObject().name() + ": no dots (pointsParent or pointTemplate missing)");
    }
    // With nothing loaded this goes no further than ResetAim: neutral stretch, dots and marker
    // off, isAiming reported as false.
    ReleaseBird();
}

// Press comes before release, and both before AimFrame, so a release is judged by the arc and
// barrel of the last aimed frame. The early returns also hold back CheckNextAnimal, but the timer
// routine keeps counting, so the next animal may be due as soon as they end.
void Crossbow::Update() {
    GameManager* gm = GameManager::Instance();
    if (!gm || gm->isMapWon || gm->isOverlayOpen || gm->isChoosingAnimal) return;
    // Taps belong to a launched animal that may still use its skill after a hit.
    if (Bird* last = lastLaunched.Get(); last && last->canSkillAfterCollision && last->canUseSkill) return;
    if (gm->isDemonstration) {
        PlayScriptedShot();
        CheckNextAnimal();
        return;
    }
    HandlePress(*gm);
    HandleRelease(*gm);
    CheckNextAnimal();
    if (IsAiming && currentAnimal && gm->isGameplayInput) AimFrame(*gm);
}

Vector3 Crossbow::FingerWorldPosition() const {
    const Vector2 screen = Input::PointerPosition();
    Camera* camera = Camera::main();
    if (!camera) return {screen.x, screen.y, 0};
    // The depth passed in is the camera's distance to the plane z = 0: a camera at z = -10 gives
    // 10. Without a camera the raw screen position is returned, in pixels.
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, -camera->transform().position().z});
    return {world.x, world.y, 0};
}

// Runs on each frame the pointer is down, not just the first. The interactable state is reported
// before the loaded-animal check, so listeners hear it even while the launcher is empty.
void Crossbow::HandlePress(GameManager& gm) {
    if (!Input::GetPointer() || gm.IsPointerOverUi()) return;
    auto& events = GameEvents::Get();
    events.pointerOverInteractable.Push(gm.IsPointerOverInteractable());
    if (gm.isTutorialShown || !currentAnimal || Time::timeScale() == 0) return;
    // A finger already held just renews the aiming state. The touch positions are left alone here,
    // because AimFrame needs the previous frame's position to measure the movement.
    if (isTouchHeld) {
        events.isAiming.Push(true);
        IsAiming = true;
        return;
    }
    touchDownPosition = FingerWorldPosition();
    previousTouchPosition = touchDownPosition;
    PressAim();
}

void Crossbow::PressAim() {
    auto& events = GameEvents::Get();
    events.isAiming.Push(true);
    IsAiming = true;
    isTouchHeld = true;
    launchSpeed = maxLaunchSpeed;
    events.onAimingChanged.Push(true);
    // The structures light up the materials this animal is strong against.
    GameObject& loaded = currentAnimal->gameObject();
    // The three tests are independent: an animal that carries several of these interfaces lights
    // up several materials.
    if (loaded.GetComponent<IImpactScaleGroup2>()) events.onTriggerGroup.Push(PhysicTriggerGroup::Glass);
    if (loaded.GetComponent<IImpactScaleGroup1>()) events.onTriggerGroup.Push(PhysicTriggerGroup::Stone);
    if (loaded.GetComponent<IImpactScaleGroup0>()) events.onTriggerGroup.Push(PhysicTriggerGroup::Wood);
}

void Crossbow::HandleRelease(GameManager& gm) {
    if (!Input::GetPointerUp()) return;
    if (gm.IsPointerOverInteractable()) {
        // Let go over a control that allows aiming: no shot, and the finger's jump to the next press does
        // not turn the barrel.
        IsAiming = false;
        // isTouchHeld stays set on this path, so the next press takes the held branch and
        // previousTouchPosition is still the old one. The first movement measured would be the
        // whole jump between the two places; UpdateBarrel drops it once.
        skipRotateOnce = true;
        ResetAim();
        return;
    }
    if (!IsAiming || Time::timeScale() == 0) return;
    IsAiming = false;
    isTouchHeld = false;
    if (GameObject* marker = aimWarningMarker.Get()) marker->SetActive(false);
    skipRotateOnce = false;
    // arcShown_ is tested first because TutorialAimCheck divides by the flight speed, which is
    // above zero whenever the arc is shown. Both the tutorial window and the barrel's limits must
    // pass here, although AimFrame's marker tests one of them.
    const bool refused = !arcShown_ || !TutorialAimCheck() || !IsBarrelAngleInside() || gm.IsPointerOverUi() ||
                         gm.isSkillRunning || gm.isYellowFlying;
    if (refused) {
        ResetAim();
        return;
    }
    Fire();
}

// A release frame of -1 means no shot is queued. The shot is played from Update while the game is
// in demonstration mode.
void Crossbow::QueueScriptedShot(float angle, int64_t pressFrame, int64_t releaseFrame) {
    scriptedAngle = angle;
    scriptedPress = pressFrame;
    scriptedRelease = releaseFrame;
}

// The demonstration's finger: down, the barrel swung over to the angle while held, then the release.
void Crossbow::PlayScriptedShot() {
    Transform* b = barrel.Get();
    const int64_t now = Time::frameCount();
    // The script also waits for a loaded animal. If one arrives after the release frame, pressing,
    // turning and firing all happen in that single frame.
    if (!b || !currentAnimal || scriptedRelease < 0 || now < scriptedPress) return;
    if (!isTouchHeld) {
        PressAim();
        scriptedFrom = b->localRotation();
    }
    if (now < scriptedRelease) {
        // The +1 makes the barrel arrive on the last held frame: with press 100 and release 110,
        // frame 100 gives 0.1 and frame 109 gives 1. Equal press and release frames skip this
        // branch, so the divisor is not zero.
        const float t = static_cast<float>(now - scriptedPress + 1) / static_cast<float>(scriptedRelease - scriptedPress);
        b->SetLocalRotation(scriptedFrom + (scriptedAngle - scriptedFrom) * std::min(t, 1.0f));
        AimPose();
        return;
    }
    // Cleared before firing so that the shot is played once. The pose is then rebuilt at the exact
    // angle, since ReleaseBird throws the animal along the barrel.
    scriptedRelease = -1;
    b->SetLocalRotation(scriptedAngle);
    AimPose();
    IsAiming = false;
    isTouchHeld = false;
    if (GameObject* marker = aimWarningMarker.Get()) marker->SetActive(false);
    Fire();
}

void Crossbow::Fire() {
    // Fetched before the release, because the answer depends on game state such as whether the
    // first animal has been seen.
    TutorialAnimal* target = GetTutorialAnimal();
    ReleaseBird();
    shotLeftWorld = false;
    // The old timer has to stop before a new one starts; two running at once would both add to
    // timeSinceLaunch and shorten the wait.
    countTime_.Stop();
    countTime_ = StartRoutine(*this, CountTime());
    if (CreateGameobject* spawner = CreateGameobject::Instance())
        if (Transform* point = launchPoint.Get()) spawner->SpawnLaunchEffect(point->position(), transform().rotation());
    SetStretch(1, 1);
    if (target) {
        if (SpriteRenderer* sprite = target->GetTargetSprite())
            if (Transform* hints = sprite->transform().parent()) hints->gameObject().SetActive(false);
        // With the target dropped, TutorialAimCheck passes for the following shots.
        SetTutorialAnimal(nullptr);
    }
}

void Crossbow::AimFrame(GameManager& gm) {
    touchPosition = FingerWorldPosition();
    const Vector2 delta = (touchPosition - previousTouchPosition).xy();
    if (Transform* b = barrel.Get()) {
        const Vector2 at = b->position().xy();
        // Pull-back control: the barrel follows the finger's opposite motion.
        const bool pullBack = gm.GetPullBackToControl() == 1;
        // The finger's movement since the last frame is put into the barrel's own axes, so
        // dragLocal.y is the part across the barrel. With an unscaled barrel pointing right,
        // moving up by 0.5 gives +0.5; pointing left by a half turn it gives -0.5, and a positive
        // rotate input raises the barrel in both cases.
        dragLocal = Vector3(b->InverseTransformPoint(pullBack ? at - delta : at + delta));
    }
    UpdateBarrel(gm);
    previousTouchPosition = touchPosition;

    // Read after UpdateBarrel, whose AimPose refreshes the flight. With a maximum of 15 the animal
    // must leave faster than 3 for the arc to show.
    arcShown_ = maxLaunchSpeed > 0 && PointDirection::flight().speed / maxLaunchSpeed > kArcShownShare;
    if (!arcShown_) {
        SetDotsActive(false);
        return;
    }
    SetDotsActive(true);
    TutorialAnimal* target = GetTutorialAnimal();
    const bool refused = target ? !TutorialAimCheck() : !IsBarrelAngleInside();
    GameObject* marker = aimWarningMarker.Get();
    if (gm.IsPointerOverInteractable()) {
        SetDotsActive(false);
        if (marker) marker->SetActive(false);
    }
    if (marker) {
        marker->SetActive(refused);
        if (refused) {
            // The marker sits at the third dot's spacing along the flight, or nearer when there
            // are fewer than three dots.
            const float t = PointDirection::kSpacing * static_cast<float>(std::min(numberPoint, kWarningDots));
            marker->transform().SetPosition(Vector3(PointDirection::PositionAt(t)));
        }
    }
    if (target)
        if (ListPointManager* list = pointManager.Get()) list->SetWarningColor(refused);
}

void Crossbow::UpdateBarrel(GameManager& gm) {
    Transform* b = barrel.Get();
    if (!b) return;
    if (skipRotateOnce) {
        skipRotateOnce = false;
    } else if (std::fabs(dragLocal.y) > kDragDeadZone) {
        // dragLocal already carries the pull-back reversal, so it is applied as it stands.
        const float turn = gm.GetRotateInput() * dragLocal.y;
        b->SetLocalRotation(b->localRotation() + turn);
        // The side is chosen by the turning direction, as a wrapped angle does not tell which
        // limit was crossed. With limits 20 and 80, turning from 78 by +5 gives 83 and is set back
        // to 80. The limit itself counts as outside, so a barrel resting there is still refused.
        if (!IsBarrelAngleInside()) b->SetLocalRotation(turn > 0 ? angleLimits.y : angleLimits.x);
    }
    AimPose();
}

// The animal is placed first because its position is the origin of the previewed flight. Launch
// speed equals the maximum here, so the ratio is 1 and the bone takes its smallest x and largest y
// scale, 0.8 and 1.2 by default. Both stretch ranges must be ordered low to high for std::clamp.
void Crossbow::AimPose() {
    PlaceLoadedAnimal();
    launchSpeed = maxLaunchSpeed;
    const float r = maxLaunchSpeed > 0 ? launchSpeed / maxLaunchSpeed : 0;
    const float maxX = stretchScaleX.y, minX = stretchScaleX.x;
    const float maxY = stretchScaleY.y, minY = stretchScaleY.x;
    SetStretch(std::clamp(maxX - (maxX - minX) * r, minX, maxX), std::clamp(minY + r * (maxY - minY), minY, maxY));
    if (Transform* animal = currentAnimal.Get()) {
        const Rigidbody2D* body = currentBody.Get();
        PointDirection::SetFlight(animal->position().xy(), BarrelRight(), launchSpeed * LoadedLaunchSpeedScale(),
                                  body ? body->gravityScale() : 1.0f);
    }
    SetDotsActive(true);
}

void Crossbow::PlaceLoadedAnimal() {
    Transform* animal = currentAnimal.Get();
    if (!animal) return;
    const Vector2 right = BarrelRight();
    // The animal's up axis is laid along the barrel's right axis; ReleaseBird later takes the
    // launch direction from that up axis, so the two must agree.
    PointUp(*animal, right);
    if (Transform* point = launchPoint.Get()) animal->SetPosition(point->position());
    animal->SetLocalScale(right.x < 0 ? Vector3{-1, 1, 1} : Vector3{1, 1, 1});
}

// The angle is brought into 0 to 360 and both limits are exclusive. A range across zero needs a
// negative lower limit: with -30 and 60, an angle of -10 becomes 350 and passes as above 330, 40
// passes as below 60, and 200 fails both.
bool Crossbow::IsAngleInside(float localAngle, Vector2 limits) {
    float a = std::fmod(localAngle, 360.0f);
    if (a < 0) a += 360.0f;
    if (limits.x < 0) return a > limits.x + 360.0f || a < limits.y;
    return limits.x < a && a < limits.y;
}

bool Crossbow::IsBarrelAngleInside() const {
    const Transform* b = barrel.Get();
    // Without a barrel the answer is false, which refuses the player's shots.
    return b && IsAngleInside(b->localRotation(), angleLimits);
}

Vector2 Crossbow::BarrelRight() const {
    const Transform* b = barrel.Get();
    return b ? b->TransformDirection({1, 0}) : transform().TransformDirection({1, 0});
}

float Crossbow::LoadedLaunchSpeedScale() const {
    const Transform* animal = currentAnimal.Get();
    auto* scale = animal ? animal->gameObject().GetComponent<ILaunchSpeedScale>() : nullptr;
    return scale ? scale->GetLaunchSpeedScale() : 1.0f;
}

bool Crossbow::TutorialAimCheck() const {
    TutorialAnimal* target = GetTutorialAnimal();
    if (!target) return true;
    const Vector2 right = BarrelRight();
    // Measured from the horizontal on the side the barrel points to. Raising the barrel is
    // positive to the right but negative to the left, so angleWindow has to suit the launcher's
    // side.
    const float elevation = SignedAngleDegrees(right.x > 0 ? Vector2{1, 0} : Vector2{-1, 0}, right);
    if (!(target->angleWindow.x < elevation && elevation < target->angleWindow.y)) return false;
    const SpriteRenderer* sprite = target->GetTargetSprite();
    if (!sprite) return true;
    const Vector2 aim = sprite->transform().position().xy();
    const PointDirection::Flight& f = PointDirection::flight();
    const float g = Physics2D::gravity().y;
    const float theta = std::atan2(f.direction.y, f.direction.x);
    const float v = f.speed;
    const float dx = aim.x - f.origin.x;
    const float cosTheta = std::cos(theta);
    // Height of the flight above the target at the target's x. From (0,0) at 45 degrees with speed
    // 10 and gravity -10, at dx = 5 the flight is at 5 - 2.5 = 2.5; a target at height 2 gives
    // 0.5. Positive means passing above it.
    const float offset = f.origin.y + dx * std::tan(theta) +
                         dx * dx * g * f.gravityScale / (2 * v * v * cosTheta * cosTheta) - aim.y;
    return target->heightWindow.x < offset && offset < target->heightWindow.y;
}

// The barrel keeps its angle, and IsAiming and isTouchHeld are left to the callers. ReleaseBird
// also relies on this to put the animal on the launch point before throwing it.
void Crossbow::ResetAim() {
    SetStretch(1, 1);
    PlaceLoadedAnimal();
    GameEvents::Get().isAiming.Push(false);
    SetDotsActive(false);
    if (GameObject* marker = aimWarningMarker.Get()) marker->SetActive(false);
}

void Crossbow::StopLauncher() {
    if (CircleCollider2D* collider = launchCollider.Get()) collider->SetRadius(0);
    IsAiming = false;
    ResetAim();
}

void Crossbow::SetStretch(float x, float y) {
    SkeletonAnimation* skel = skeleton.Get();
    if (Bone* bone = skel ? skel->skeleton().FindBone(stretchBone) : nullptr) bone->SetScale(x, y);
}

// Called several times in an aiming frame, so dots already in the wanted state are left alone.
void Crossbow::SetDotsActive(bool active) {
    for (auto& dot : points)
        if (GameObject* d = dot.Get(); d && d->activeSelf() != active) d->SetActive(active);
}

TutorialAnimal* Crossbow::GetTutorialAnimal() const {
    TutorialAnimal* target = tutorialAnimal.Get();
    GameManager* gm = target ? GameManager::Instance() : nullptr;
    if (!gm || gm->GetCurrentMode() != Mode::Normal || gm->isDemonstration) return nullptr;
    const MapController* map = gm->mapController.Get();
    if (!map || map->animals.empty() || gm->HasSeenAnimal(map->animals.front())) return nullptr;
    return target;
}

// Unlike GetTutorialAnimal, this keeps the target when there is no map or its list is empty; the
// getter still hides it until its own conditions hold.
void Crossbow::SetTutorialAnimal(TutorialAnimal* target) {
    GameManager* gm = GameManager::Instance();
    const MapController* map = gm ? gm->mapController.Get() : nullptr;
    const bool seen = map && !map->animals.empty() && gm->HasSeenAnimal(map->animals.front());
    tutorialAnimal = seen ? nullptr : target;
}
