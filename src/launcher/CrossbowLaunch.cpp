// The launcher's queue: lining the animals up, loading the next one, firing, and the wait for the shot.
#include <cmath>

#include "animals/AnimalInterfaces.h"
#include "animals/Bird.h"
#include "core/FlowEvents.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/KCouroutine.h"
#include "launcher/AnimalStart.h"
#include "launcher/BirdListControllerGameplay.h"
#include "launcher/Crossbow.h"
#include "platform/CircleCollider2D.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Rigidbody2D.h"
#include "platform/Time.h"
#include "services/AudioManager.h"
#include "world/MapController.h"

namespace {
// With all false, the earthquake and rain buttons keep their last state. Launching or removing an
// animal uses that form, and loading one switches on all five.
void PushPowerupButtons(bool enabled, bool all) {
    auto& events = GameEvents::Get();
    events.strengthPotionButtonEnabled.Push(enabled);
    events.tntButtonEnabled.Push(enabled);
    events.chillingCloudButtonEnabled.Push(enabled);
    if (!all) return;
    events.earthQuakeButtonEnabled.Push(enabled);
    events.rainButtonEnabled.Push(enabled);
}
}  // namespace

int Crossbow::GetWheelSortingOrder(int cannonSkinId) {
    switch (cannonSkinId) {
        case 2:
        case 3:
        case 4:
        case 6: return -1;
        default: return -2;
    }
}

void Crossbow::SetCurrentAnimal(Transform* animal) {
    // Unloading with null is what turns the launched animal into previousAnimal, which
    // CheckNextAnimal watches. A second call with null would lose it.
    previousAnimal = currentAnimal;
    currentAnimal = animal;
    currentBody = animal ? animal->gameObject().GetComponent<Rigidbody2D>() : nullptr;
}

// The animal's queue entry stays behind as a dead reference. ReleaseBird expects it at the front
// when a projectile is fired in its place.
void Crossbow::RemoveCurrentAnimal() {
    if (Transform* animal = currentAnimal.Get()) Destroy(animal->gameObject());
    PushPowerupButtons(false, false);
    if (CircleCollider2D* collider = launchCollider.Get()) collider->SetEnabled(true);
}

void Crossbow::BuildAnimalQueue(float delay) {
    // This drops the references without destroying the animals they point to, and it happens even
    // when there is no map to build from.
    animalQueue.clear();
    GameManager* gm = GameManager::Instance();
    const MapController* map = gm ? gm->mapController.Get() : nullptr;
    if (!map || map->animals.empty()) return;
    const bool facingRight = BarrelRight().x > 0;
    const Vector3 anchor = queueAnchor ? queueAnchor->position() : transform().position();
    Transform* parent = gm->mapObject ? &gm->mapObject->transform() : nullptr;
    const std::vector<TypeBird> animals = map->animals;
    for (size_t i = 0; i < animals.size(); ++i) {
        const std::string path = std::string("Character/") + KEnum::Name(animals[i]);
        TemplatePtr tpl = Resources::Load(path);
        if (!tpl) continue;  // the loader has said why
        // The row runs away from the firing side. Facing right with the anchor at x = 2 and
        // spacing 1.2, the animal at index 2 stands at -0.4. The index counts the map's list, so a
        // kind that could not be loaded leaves a gap.
        const float along = queueSpacing * static_cast<float>(i);
        const Vector3 at{facingRight ? anchor.x - along : anchor.x + along, anchor.y, anchor.z};
        GameObject& animal = Instantiate(*tpl, at, 0, parent);
        if (!facingRight) animal.transform().SetLocalScale({-1, 1, 1});
        AnimalStart* start = animal.GetComponent<AnimalStart>();
        Bird* bird = animal.GetComponent<Bird>();
        if (!start || !bird) {
            Log::Error(path + ": an animal needs an AnimalStart and a Bird");
            Destroy(animal);
            continue;
        }
        animalQueue.emplace_back(start);
        // The test uses the queue's size rather than i, so the first animal actually built gets
        // the front role even if earlier kinds failed. Those behind it stay unseen until
        // NextAnimal loads them.
        if (animalQueue.size() > 1) {
            if (Renderer* r = bird->GetRenderer()) r->SetEnabled(false);
        } else if (GetTutorialAnimal()) {
            // The tutorial hands the skill back once the animal has flown through the target.
            bird->canUseSkill = false;
            firstTutorialAnimal = bird;
        }
    }
    // The callback runs later, when the launcher may be gone, so it holds a Ref and checks it
    // before use.
    Ref<Crossbow> self(this);
    KCouroutine::DelayByTime(delay, Ref<GameObject>(&gameObject()), [self] {
        if (!self) return;
        self->NextAnimal();
        if (BirdListControllerGameplay* hud = BirdListControllerGameplay::Current()) hud->SetCurrentUsingCharacter();
    });
}

void Crossbow::NextAnimal() {
    // Loading over an animal that is still in place is refused, so a second delayed call from a
    // rebuilt queue does no harm while one is loaded.
    if (currentAnimal) return;
    std::erase_if(animalQueue, [](const Ref<AnimalStart>& entry) { return !entry; });
    if (animalQueue.empty()) {
        KCouroutine::DelayByTime(kEmptyQueueButtonDelay, Ref<GameObject>(&gameObject()), [] {
            FlowEvents::Get().launcherEmptied.Push({});
        });
        return;
    }
    // This must run before the front animal jumps, as the second one takes the front one's waiting
    // place. The height swaps offsets: ahead at y 1.5 with offset 0.5 and an own offset of 0.2
    // gives 1.2, on the same ground. The front entry stays in the queue until it is launched.
    for (size_t k = 1; k < animalQueue.size(); ++k) {
        const AnimalStart& ahead = *animalQueue[k - 1];
        AnimalStart& start = *animalQueue[k];
        const Vector3 place = ahead.transform().position();
        start.MoveTo({place.x, place.y - ahead.heightOffset + start.heightOffset, place.z});
    }
    if (CircleCollider2D* collider = launchCollider.Get()) collider->SetEnabled(true);
    AnimalStart& first = *animalQueue.front();
    first.gameObject().SetActive(true);
    SetCurrentAnimal(&first.transform());
    PushPowerupButtons(true, true);
    first.JumpToLauncher();
    if (Bird* bird = first.bird.Get())
        if (Renderer* r = bird->GetRenderer()) r->SetEnabled(true);
    const Vector2 right = BarrelRight();
    // Same turn and mirroring as PlaceLoadedAnimal, but the position is left alone because the
    // animal has just been told to jump.
    first.transform().SetRotation(std::atan2(right.y, right.x) * kRad2Deg - 90.0f);
    first.transform().SetLocalScale(right.x < 0 ? Vector3{-1, 1, 1} : Vector3{1, 1, 1});
}

void Crossbow::ReleaseBird() {
    // Comes first so that the animal stands on the launch point, turned along the barrel, when its
    // up axis is read for the velocity below.
    ResetAim();
    Transform* loaded = currentAnimal.Get();
    if (!loaded) return;
    PushPowerupButtons(false, false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayShoot();
    ++launchCount;
    // A projectile stands in for entry 0, whose animal it destroyed: that entry is the one consumed.
    const bool projectile = isProjectileLoaded;
    // Purging for a projectile would remove the dead entry 0, and the erase below would then take
    // a waiting animal: a queue of a dead entry and a Hog would lose the Hog.
    if (!projectile) std::erase_if(animalQueue, [](const Ref<AnimalStart>& entry) { return !entry; });
    if (!animalQueue.empty()) {
        // For a projectile the front reference is dead and must not be followed. A null
        // lastLaunched also keeps Update from reserving taps for a skill.
        lastLaunched = projectile ? nullptr : animalQueue.front()->bird;
        isProjectileLoaded = false;
        animalQueue.erase(animalQueue.begin());
        GameEvents::Get().isAiming.Push(false);
        StartRoutine(*this, AfterRelease());
    }
    if (GameManager* gm = GameManager::Instance()) gm->DespawnAllSpawned();

    GameObject& object = loaded->gameObject();
    if (Rigidbody2D* body = object.GetComponent<Rigidbody2D>()) {
        body->SetSimulated(true);
        body->SetBodyType(RigidbodyType2D::Dynamic);
        auto* scale = object.GetComponent<ILaunchSpeedScale>();
        const Vector2 up = loaded->TransformDirection({0, 1});
        // The same product AimPose gives to the preview, so the arc and the real flight start
        // alike: speed 15 with a scale of 1.2 leaves at 18.
        body->SetVelocity(up * (launchSpeed * (scale ? scale->GetLaunchSpeedScale() : 1.0f)));
    }
    Ref<Crossbow> self(this);
    // currentAnimal stays set for another 0.1 seconds, which holds back CheckNextAnimal. The
    // animal then becomes previousAnimal.
    KCouroutine::DelayByTime(kUnloadDelay, Ref<GameObject>(&gameObject()), [self] {
        if (self && self->currentAnimal) self->SetCurrentAnimal(nullptr);
    });
    if (Bird* bird = object.GetComponent<Bird>()) {
        bird->SetEnabled(true);
        const Vector2 right = loaded->TransformDirection({1, 0});
        // The cast cuts toward zero, so -44.7 is stored as -44. Angle and index are set before
        // OnLaunched so that it can read them.
        bird->launchAngle = static_cast<int>(std::atan2(right.y, right.x) * kRad2Deg);
        bird->launchIndex = launchCount;
        bird->OnLaunched();
    }
    for (Collider2D* collider : object.GetComponents<Collider2D>()) collider->SetEnabled(true);
}

// The icon must leave the list before the event, since the event is what sends released icons off.
// The next icon is moved into the big frame last.
Routine Crossbow::AfterRelease() {
    co_await NextFrame{};
    BirdListControllerGameplay* hud = BirdListControllerGameplay::Current();
    if (hud) hud->RemoveFrontIcon();
    GameEvents::Get().onAnimalReleased.Push({});
    if (hud) hud->SetCurrentUsingCharacter();
}

// Has no end of its own: it counts until countTime_ is stopped.
Routine Crossbow::CountTime() {
    timeSinceLaunch = 0;
    for (;;) {
        co_await EndOfFrame{};
        timeSinceLaunch += Time::deltaTime();
    }
}

void Crossbow::CheckNextAnimal() {
    // Until it has left the launch point the shot has not begun.
    if (currentAnimal) return;
    const Transform* previous = previousAnimal.Get();
    // A projectile without a Bird, or an animal already destroyed, leaves this null; then the next
    // load waits for shotLeftWorld or the full delay.
    const Bird* flown = previous ? previous->gameObject().GetComponent<Bird>() : nullptr;
    // Time is zero between shots, so nothing loads before a launch. With the default delay of 4, a
    // bird that stops flying after 1.2 seconds brings the next animal at once, and one still
    // flying does so just after 4.
    const bool landed = timeSinceLaunch > 0 && ((flown && !flown->isFlying) || shotLeftWorld);
    if (!landed && !(timeSinceLaunch > nextAnimalDelay)) return;
    // Resetting before NextAnimal makes this happen once per shot. Otherwise an empty queue would
    // schedule launcherEmptied again on each frame.
    countTime_.Stop();
    timeSinceLaunch = 0;
    shotLeftWorld = false;
    NextAnimal();
}
