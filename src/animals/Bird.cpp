/*
 * Carries a launched animal from flight through impact to removal. While isFlying holds, Update
 * turns the body along its velocity and drops trail pieces; the first collision ends the flight
 * through OnHit. Removal comes from the stillness routine or from leaving the world, and both go
 * through Remove. The shot is reported once, at the first impact or at removal, whichever comes
 * first, and OnLaunched arms that report again.
 */
#include "animals/Bird.h"

#include <cmath>

#include "core/CreateGameobject.h"
#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/KCouroutine.h"
#include "core/PoolIdentify.h"
#include "core/SmartPool.h"
#include "launcher/Crossbow.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"
#include "platform/SkeletonAnimation.h"
#include "platform/Time.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "world/MapController.h"

void Bird::Fields(FieldVisitor& v) {
    v.Enum("typeBird", typeBird, EnumTraits<TypeBird>::names);
    v.Field("canUseSkill", canUseSkill);
    v.Asset("launchSound", launchSound);
    v.Asset("hitSound", hitSound);
    v.Field("skillEffect", skillEffect);
}

void Bird::Awake() {
    // Either lookup may find nothing; the methods here test both references before using them.
    body = GetComponent<Rigidbody2D>();
    skeleton = gameObject().GetComponentInChildren<SkeletonAnimation>(true);
}

void Bird::OnEnable() {
    // Holds until OnHit sets the scale back to 1.
    if (GameManager* gm = GameManager::Instance()) Time::SetTimeScale(gm->GameplayTimeScale());
    isFlying = true;
}

void Bird::Start() { StartRoutine(*this, CheckToHideBird()); }

Routine Bird::CheckToHideBird() {
    Vector2 last = transform().position().xy();
    for (;;) {
        co_await WaitForSeconds{GameConstants::hideBirdDelay};
        const Vector2 now = transform().position().xy();
        // Compares two samples one delay apart, not the path between them, so an animal that
        // swings back to the same spot counts as still.
        if (Vector2::Distance(now, last) < kStillDistance) {
            RemoveBird();
            co_return;
        }
        last = now;
    }
}

void Bird::Update() {
    if (!isFlying) return;
    if (Rigidbody2D* b = body.Get()) {
        // Velocity (0, 5) gives 90 - 90 = 0 degrees, and (5, 0) gives -90. A body almost at rest
        // has no usable direction and keeps its rotation.
        const Vector2 v = b->velocity();
        // Up along the flight.
        if (v.sqrMagnitude() > 1e-8f) b->SetRotation(std::atan2(v.y, v.x) * kRad2Deg - 90.0f);
    }
    trailTimer += Time::deltaTime();
    if (trailTimer < kTrailInterval) return;
    // Reset before the checks below, so a failed spawn waits a whole interval, and a long frame
    // still drops one piece at most.
    trailTimer = 0;
    GameManager* gm = GameManager::Instance();
    SmartPool* pool = SmartPool::Instance();
    if (!gm || !pool || gm->trailTemplates.empty()) return;
    const auto& set = gm->trailTemplates;
    const std::string& pick = set[static_cast<size_t>(Random::Range(0, static_cast<int>(set.size())))];
    if (GameObject* trail = pool->Spawn(pick, transform().position(), transform().rotation())) gm->AddSpawnedObject(*trail);
}

void Bird::FixedUpdate() {
    Rigidbody2D* b = body.Get();
    if (!b) return;
    // Recorded ahead of the early returns, so both values stay current even when there is no map.
    lastPosition = b->position();
    lastVelocity = b->velocity();
    // Out of the world it would fly or fall for ever: its turn ends here.
    GameManager* gm = GameManager::Instance();
    const MapController* map = gm ? gm->mapController.Get() : nullptr;
    if (!map || !b->simulated() || !map->IsOutsideWorld(lastPosition)) return;
    // Only the animal launched last may report the shot as gone; any other one leaving the world
    // is just removed.
    if (Crossbow* launcher = gm->crossbow.Get(); launcher && launcher->lastLaunched.Get() == this)
        launcher->shotLeftWorld = true;
    Remove(false);
}

void Bird::OnCollisionEnter2D(const Collision2D&) {
    // OnHit clears isFlying, so later contacts stop here.
    if (!isFlying) return;
    // Reported before OnHit runs: a skill used after this impact comes too late to be counted in
    // the report.
    LogShotResult();
    if (CarriesStrengthPotion())
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayStrengthPotion();
    OnHit();
}

void Bird::OnHit() {
    Time::SetTimeScale(1);
    isFlying = false;
    GameEvents::Get().onAimingChanged.Push(false);
    PlayAnimation("Hit", true);
    PlayClip(hitSound);
    // The callback captures this copy instead of the animal, which may be destroyed before the
    // delay ends, and tests it again because the effect may be gone too.
    Ref<GameObject> effect = skillEffect;
    if (effect)
        KCouroutine::DelayByTime(kSkillEffectHideDelay, Ref<GameObject>(&gameObject()), [effect] {
            if (effect) effect->SetActive(false);
        });
}

void Bird::UseSkill() {
    // Read later by LogShotResult.
    usedSkill = true;
    if (CreateGameobject* spawner = CreateGameobject::Instance()) spawner->SpawnSkillEffect(transform().position());
    if (GameObject* effect = skillEffect.Get()) effect->SetActive(true);
}

void Bird::SpawnVanishEffect() {
    if (CreateGameobject* spawner = CreateGameobject::Instance())
        spawner->SpawnVanishEffect(transform().position(), transform().rotation());
}

void Bird::ApplySkin() {
    GameManager* gm = GameManager::Instance();
    SkeletonAnimation* skel = skeleton.Get();
    if (!gm || !skel) return;
    skin.typeOfCharacter = typeBird;
    const std::string chosen = gm->GetCurrentSkin(typeBird);
    // A name other than these three leaves typeOfSkin at its previous value.
    if (chosen == "normal")
        skin.typeOfSkin = TypeOfSkin::Normal;
    else if (chosen == "summer")
        skin.typeOfSkin = TypeOfSkin::Summer;
    else if (chosen == "cowbow")
        skin.typeOfSkin = TypeOfSkin::Cowbow;
    gm->ApplySkinToWorld(skin, *skel);
}

void Bird::PlayAnimation(const std::string& name, bool loop) {
    if (SkeletonAnimation* skel = skeleton.Get()) skel->state().SetAnimation(0, name, loop);
}

void Bird::OnLaunched() {
    resultLogged = false;
    PlayAnimation("attack", true);
    PlayClip(launchSound);
}

void Bird::RemoveBird() { Remove(true); }

void Bird::Remove(bool vanishEffect) {
    // Stillness and leaving the world can both ask for removal before the object is gone; the
    // second request must not repeat the effects.
    if (gameObject().IsDestroying()) return;
    // Reports an animal that never hit anything; after an impact this does nothing.
    LogShotResult();
    if (vanishEffect) SpawnVanishEffect();
    // Must come before Destroy, which would take the pooled child down with its parent.
    if (CarriesStrengthPotion()) {
        // The potion's aura came from the pool and goes back to it.
        Transform& self = transform();
        for (int i = 0; i < self.childCount(); ++i) {
            GameObject& child = self.GetChild(i)->gameObject();
            if (!child.GetComponent<PoolIdentify>()) continue;
            if (SmartPool* pool = SmartPool::Instance()) pool->Despawn(child);
            // Only the first pooled child is returned, and the child indexes are not used again
            // after Despawn.
            break;
        }
    }
    Destroy(gameObject());
}

void Bird::LogShotResult() {
    if (resultLogged) return;
    // Set before the demonstration check, so a demonstration shot also counts as reported.
    resultLogged = true;
    GameManager* gm = GameManager::Instance();
    if (!gm || gm->isDemonstration) return;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogInfoAnimal(gm->currentMap, ShotKind(), launchIndex, launchAngle, usedSkill);
    // Runs even without an analytics manager, but only for shots that count as animals.
    if (IsAnimal()) gm->RegisterAnimalLaunch(typeBird, usedSkill);
}

std::string Bird::ShotKind() const { return KEnum::Name(typeBird); }

Rigidbody2D* Bird::GetBody() const { return body.Get(); }

Renderer* Bird::GetRenderer() const { return skeleton.Get(); }

// Looked up at each call, so a potion attached later is noticed.
bool Bird::CarriesStrengthPotion() const { return gameObject().GetComponent<IStrengthPotion>() != nullptr; }

bool Bird::TutorialTargetActive() {
    GameManager* gm = GameManager::Instance();
    Crossbow* launcher = gm ? gm->crossbow.Get() : nullptr;
    return launcher && launcher->GetTutorialAnimal();
}

bool Bird::TapThisFrame() {
    // A demonstration taps on its own schedule and ignores the finger.
    if (const GameManager* gm = GameManager::Instance(); gm && gm->isDemonstration)
        return gm->demonstrationTapFrame == Time::frameCount();
    return Input::GetPointerDown();
}

void Bird::PlayClip(const std::string& clip) {
    if (clip.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAnimalVoice(clip);
}
