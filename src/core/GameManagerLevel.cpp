// GameManager's level half: loading, playing, scoring and ending one map.
#include <algorithm>
#include <cmath>

#include "animals/TypeBird.h"
#include "core/ConfigParams.h"
#include "core/CreateGameobject.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/SmartPool.h"
#include "data/DataManager.h"
#include "launcher/Crossbow.h"
#include "launcher/InteractableIfPointOver.h"
#include "platform/AudioMixer.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/FieldVisitor.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "powerups/DataObject.h"
#include "powerups/PowerupManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/CheatGame.h"
#include "world/BackgroundController.h"
#include "world/MapController.h"
#include "world/MapTheme.h"
#include "world/PointIdentify.h"

namespace {
// Prefix of a settings key completed by the map number: map 12 uses KEY_DATA_PLAY_MAP12. Changing
// it would make every map count as not yet played.
constexpr const char* kPlayedMap = "KEY_DATA_PLAY_MAP";
// Six backdrops in blocks of 36 maps: each theme once over the 215 maps, the later ones for the later maps.
constexpr int kThemeBlock = 36;
// Taken from the enum, so a new theme joins the cycle in ThemeForMap without an edit here.
constexpr int kThemeCount = static_cast<int>(EnumTraits<MapTheme>::values.size());

// Without a DataManager the progress is dropped silently, so a map can still be started and won.
void AddQuest(TypeOfQuest type, int amount) {
    if (DataManager* data = DataManager::Instance()) data->AddQuestProgress(type, amount);
}
}  // namespace

// The strings are the keys given to the visitor and are independent of the C++ names; a member can
// be renamed freely as long as its string stays as it is.
void GameManager::Fields(FieldVisitor& v) {
    v.Asset("trailTemplates", trailTemplates);
    v.Asset("pointTextTemplate", pointTextTemplate);
    v.Asset("rewardTextTemplate", rewardTextTemplate);
    v.Field("uiCamera", uiCamera);
    v.Field("enemyIcon", enemyIcon);
    v.Field("friendIcon", friendIcon);
    v.Field("camera2D", camera2D);
    v.Field("backgroundController", backgroundController);
    v.Field("gameplaySnapshot", gameplaySnapshot);
    v.Field("mapSideObjects", mapSideObjects);
    v.Field("cheatObject", cheatObject);
    v.Field("dataObject", dataObject);
}

void GameManager::Awake() {
    // The manager is looked up at each call instead of being captured, so the source answers 0
    // once the manager is gone.
    SetMapInPlaySource([] {
        const GameManager* game = Instance();
        return game ? game->GetCurrentMapId() : 0;
    });
    // The developer panel is for the test devices listed remotely only.
    if (GameObject* cheat = cheatObject.Get()) cheat->SetActive(CheatGame::IsThisDeviceListed());
    animalsNoSkill.clear();
    animalsUsedSkill.clear();
    // Spawned objects become children of the map, so destroying the map in ClearMap takes them
    // along. AddTo ends the subscription with this object, which matters because the lambda
    // captures this.
    GameEvents::Get()
        .onObjectSpawned.Subscribe([this](GameObject* spawned) {
            if (spawned && mapObject) spawned->transform().SetParent(&mapObject->transform());
        })
        .AddTo(gameObject());
    // Effects are only collected here; DespawnAllSpawned returns them to the pool later. The
    // effect is dereferenced unchecked, so a push has to carry a real object.
    GameEvents::Get()
        .onSkillEffectSpawned.Subscribe([this](GameObject* effect) { AddSpawnedObject(*effect); })
        .AddTo(gameObject());
}

void GameManager::Start() {
    // Here rather than in Awake: the pool is a sibling manager that may not be awake yet.
    if (!pointTextTemplate.empty())
        if (SmartPool* pool = SmartPool::Instance())
            if (TemplatePtr tpl = Resources::Load(pointTextTemplate)) pool->Preload(tpl, kPointTextsPrewarmed);
    // Until this is set OnApplicationPause does nothing, so a pause callback during start-up
    // cannot lead to an ad.
    started = true;
    StartRoutine(*this, CountDownTimePlayGame());
}

// Runs for the manager's whole life and is not restarted per map; StartLoadedMap only sets
// playTime to 0. The first second can therefore be short: a map that starts 0.7 s into a tick
// reads 1 after 0.3 s.
Routine GameManager::CountDownTimePlayGame() {
    for (;;) {
        co_await WaitForSeconds{1};
        ++playTime;
    }
}

void GameManager::OnApplicationPause(bool paused) {
    if (!started) return;
    if (paused) {
        pauseTime = Clock::Now();
        return;
    }
    // Partial seconds are cut off before the comparison, so with a limit of 30 an absence of 29.9
    // s counts as 29 and shows no ad, while 30.0 s does.
    const int seconds = static_cast<int>(std::floor((Clock::Now() - pauseTime).TotalSeconds()));
    if (AdsManager* ads = AdsManager::Instance();
        ads && AdsManager::OpenAdsEnable() == 1 && seconds >= AdsManager::TimePauseShowAds())
        ads->ShowInterstitial();
}

// ---- Loading ----

void GameManager::ShowComingSoon() { GameEvents::Get().onNotice.Push("Coming Soon!"); }

void GameManager::LoadMap(int numberMap, std::function<void()> onStart, bool) {
    // The limit is tested before any state changes, so a refused request leaves the current map,
    // score and continue count as they were.
    if (numberMap > MAX_MAP) {
        ShowComingSoon();
        return;
    }
    isPracticeMap = numberMap < 0;
    ContinueCount = 0;
    score = 0;
    GameEvents::Get().onScoreChanged.Push(0);
    // The callback runs while currentMap still holds the previous number, although the score,
    // continue count and practice flag are already those of the new play.
    if (onStart) onStart();
    currentMap = numberMap;
    // Pooled effects go back while the old map still stands; the map itself is removed later, by
    // ClearMap in LoadMapRoutine.
    DespawnAllSpawned();
    // Has to be false before the loading request goes out, because done reads it; a true left from
    // the previous map would report the new one as ready at once.
    isBackgroundReady = false;
    Ref<GameManager> self(this);
    auto load = [self] {
        if (self) StartRoutine(*self, self->LoadMapRoutine());
    };
    // A vanished manager also counts as done, so the loading screen cannot wait forever for a flag
    // that nobody will set.
    auto done = [self] { return !self || self->isBackgroundReady; };
    // With no loading screen to run it, the load starts at once.
    Subject<LoadingRequested>& loading = FlowEvents::Get().loadingRequested;
    if (loading.SubscriberCount() > 0)
        loading.Push({load, done});
    else
        load();
}

void GameManager::LoadNextMap(std::function<void()> onStart) {
    if (currentMap + 1 > MAX_MAP) {
        ShowComingSoon();
        return;
    }
    LoadMap(currentMap + 1, [onStart] {
        if (onStart) onStart();
    });
}

Routine GameManager::LoadMapRoutine() {
    // Read before ClearMap, since afterwards the reference may no longer show that there was a map
    // to wait for.
    const bool replacing = static_cast<bool>(mapObject);
    ClearMap();
    // A load still pending from an earlier LoadMap is the one waited for.
    if (!mapRequest) mapRequest = Resources::LoadAsync("Map/Map " + std::to_string(currentMap));
    // This copy keeps the request alive after the member is cleared below, as its asset and error
    // are still read.
    auto request = mapRequest;
    co_await WaitFor(request);
    // The map it replaces is gone by the next frame, and with it every body of the old play.
    if (replacing) co_await NextFrame{};
    // Cleared so that the next LoadMap issues a request for its own map instead of picking up this
    // finished one.
    mapRequest = nullptr;
    TemplatePtr tpl = request->asset();
    if (!tpl) {
        AbandonMap("Map/Map " + std::to_string(currentMap) + " cannot be loaded: " + request->error());
        co_return;
    }
    // Every map starts in an unused physics world, so a replay of it plays as it was recorded.
    Physics2D::RenewIfEmpty();
    GameObject& map = Instantiate(*tpl, &transform());
    // Recorded before the controller is checked, so that AbandonMap can find and destroy the
    // instance when the check fails.
    mapObject = &map;
    mapController = map.GetComponent<MapController>();
    if (!mapController) {
        AbandonMap("Map/Map " + std::to_string(currentMap) + " has no MapController on its root");
        co_return;
    }
    StartLoadedMap();
}

MapTheme GameManager::ThemeForMap(int map, MapTheme mapOwnTheme) {
    // Zero and negative numbers have no place in the blocks; the formula below would give negative
    // themes for practice maps.
    if (map <= 0) return mapOwnTheme;
    // Subtracting 1 makes blocks start at maps 1, 37, 73 and so on: map 36 gives 35 / 36 = 0, map
    // 37 gives 1, and map 100 gives 99 / 36 = 2. The remainder wraps back to the first theme after
    // the last.
    return static_cast<MapTheme>((map - 1) / kThemeBlock % kThemeCount);
}

void GameManager::StartLoadedMap() {
    MapController& map = *mapController;
    const MapTheme theme = ThemeForMap(currentMap, map.backgroundTheme);
    map.SetGround(theme);
    Ref<GameManager> self(this);
    if (BackgroundController* background = backgroundController.Get()) {
        // The loading screen's done test waits for this callback, so the background has to call it
        // for the screen to close.
        background->SetBackGround(theme, [self] {
            if (self) self->isBackgroundReady = true;
        });
    } else {
        Log::Warning("GameManager has no background controller: the map plays without a backdrop");
        isBackgroundReady = true;
    }

    // The counter may have ticked on during loading, so it is set to zero here and not in LoadMap.
    playTime = 0;
    if (!gameplaySnapshot.empty()) TransitionToSnapshot(gameplaySnapshot, kSnapshotSeconds);
    GameEvents::Get().onMapStarted.Push(currentMap);
    if (isDemonstration) {
        // Not a play of the player's: no start logged, no played mark, no quest step.
        map.StartMap(currentMap);
        return;
    }

    const std::string playedKey = kPlayedMap + std::to_string(currentMap);
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    // Only the key's presence counts; the stored 0 is not read here. The first play of a map logs
    // a start and writes the key, later ones log a replay. The mark is written even when there is
    // no analytics manager.
    if (Settings::Current().HasKey(playedKey)) {
        if (analytics) analytics->LogLevelReplay(currentMap);
    } else {
        if (analytics) analytics->LogLevelStart(currentMap);
        Settings::Current().SetInt(playedKey, 0);
    }

    map.StartMap(currentMap);
    FlowEvents::Get().mapStarted.Push({currentMap, kInputBlockSeconds});
    AddQuest(TypeOfQuest::PlayXTime, 1);
}

void GameManager::AbandonMap(const std::string& reason) {
    Log::Error(reason);
    GameEvents::Get().onMapLoadFailed.Push(reason);
    // Removes whatever was already built, such as an instance without a controller. currentMap
    // keeps the failed number, which both messages below report.
    ClearMap();
    // Nothing to play: the loading screen closes onto the level list instead of hanging or opening on an
    // empty scene.
    isBackgroundReady = true;
    GameEvents::Get().onNotice.Push("Level " + std::to_string(currentMap) + " cannot be loaded");
    FlowEvents::Get().mapLoadFailed.Push({currentMap});
}

// Each part is checked on its own, so calling this with nothing loaded does no harm. Destruction
// is complete only by the next frame, so whoever builds a new map has to wait for it as
// LoadMapRoutine does.
void GameManager::ClearMap() {
    if (GameObject* map = mapObject.Get()) Destroy(*map);
    if (CreateGameobject* spawner = CreateGameobject::Instance()) spawner->HideCloudEffect();
    if (BackgroundController* background = backgroundController.Get()) background->ClearBackground();
}

// ---- Playing ----

void GameManager::CheckTutorialAtMapStart() {
    // Both lists describe a single play, so they are emptied even for a demonstration, which
    // leaves right after.
    animalsNoSkill.clear();
    animalsUsedSkill.clear();
    if (isDemonstration) return;
    MapController* map = mapController.Get();
    Subject<TutorialAnimalsShown>& tutorial = FlowEvents::Get().tutorialAnimalsShown;
    Crossbow* launcher = crossbow.Get();
    if (map && tutorial.SubscriberCount() > 0 && !map->animals.empty()) {
        const TypeBird first = map->animals.front();
        // The introduction of a new animal comes first and looks only at the front of the map's
        // list. It needs the remote switch, a launcher with a tutorial animal, and an animal not
        // yet marked as seen.
        if (ConfigParams::Get().showTutPanel.GetValue() != 0 && launcher && launcher->GetTutorialAnimal() &&
            !HasSeenAnimal(first)) {
            tutorial.Push({{}, first});
        } else if (GetActiveTutNotUseSkill() != 0 && GetLastLevelFail() == currentMap && GetLastAnimalNotUseSkill() > 0) {
            const auto animal = static_cast<TypeBird>(GetLastAnimalNotUseSkill());
            if (HasActiveSkill(animal) && map->ContainsAnimal(animal)) {
                tutorial.Push({map->animals, animal});
                // Uses up the reminder, so it does not return at the next retry unless an animal
                // is recorded again.
                SetLastAnimalNotUseSkill(-1);
            }
        }
    }
    // Cleared whether or not a hint was shown, so a failure influences only the next start outside
    // a demonstration.
    SetLastLevelFail(-1);
}

float GameManager::GameplayTimeScale() const { return isDemonstration ? 1.0f : GetTimeScaleInGameplay(); }

// Written as a list of exceptions: an animal added to the enum counts as having a skill until it
// is named here.
bool GameManager::HasActiveSkill(TypeBird animal) { return animal != TypeBird::Monkey && animal != TypeBird::Bigboi; }

// Keeps the two lists free of duplicates and of common entries, with a used skill winning. A Hog
// launched without its skill enters animalsNoSkill; one launch with the skill moves it to
// animalsUsedSkill, and later launches without it change nothing.
void GameManager::RegisterAnimalLaunch(TypeBird animal, bool usedSkill) {
    if (!HasActiveSkill(animal)) return;
    auto has = [](const std::vector<TypeBird>& list, TypeBird a) { return std::find(list.begin(), list.end(), a) != list.end(); };
    if (usedSkill) {
        if (!has(animalsUsedSkill, animal)) animalsUsedSkill.push_back(animal);
        animalsNoSkill.erase(std::remove(animalsNoSkill.begin(), animalsNoSkill.end(), animal), animalsNoSkill.end());
    } else if (!has(animalsNoSkill, animal) && !has(animalsUsedSkill, animal)) {
        animalsNoSkill.push_back(animal);
    }
}

int GameManager::GetCurrentMapId() const {
    // While a map stands, its own mapId is reported, which need not equal currentMap; between maps
    // the value comes from the stored progress.
    if (const MapController* map = mapController.Get()) return map->mapId;
    return GetMapNormal();
}

void GameManager::SetCrossbow(Crossbow& launcher) {
    // The same launcher may register again when it is re-enabled, so it is compared first; without
    // that it would destroy itself.
    if (Crossbow* previous = crossbow.Get(); previous && previous != &launcher) Destroy(previous->gameObject());
    crossbow = &launcher;
}

void GameManager::AddSpawnedObject(GameObject& object) { spawnedObjects.emplace_back(&object); }

void GameManager::DespawnAllSpawned() {
    SmartPool* pool = SmartPool::Instance();
    // Entries whose object has been destroyed meanwhile are skipped. The list is emptied even
    // without a pool, so nothing old is handed back at a later call.
    for (auto& ref : spawnedObjects)
        if (GameObject* object = ref.Get(); object && pool) pool->Despawn(*object);
    spawnedObjects.clear();
}

void GameManager::AddPoint(int point, float x, float y) {
    // The score is counted and announced before the floating text is attempted, so a missing
    // template, pool or label costs only the text. That text shows the points just added, not the
    // total.
    score += point;
    GameEvents::Get().onScoreChanged.Push(score);
    if (pointTextTemplate.empty()) return;
    SmartPool* pool = SmartPool::Instance();
    GameObject* text = pool ? pool->Spawn(pointTextTemplate, {x, y, 0}, 0) : nullptr;
    if (Text* label = text ? text->GetComponentInChildren<Text>() : nullptr) label->SetText(std::to_string(point));
}

// ---- Ending ----

std::vector<Ref<GameObject>> GameManager::RemainingAnimalIcons() const {
    return animalIconSource ? animalIconSource() : std::vector<Ref<GameObject>>{};
}

void GameManager::WinMap() {
    Log::Info("Map " + std::to_string(currentMap));
    if (isDemonstration) {
        // The solution has been shown: the launcher stops and the demonstration ends without a reward.
        isMapWon = true;
        FlowEvents::Get().mapWon.Push({currentMap, false});
        if (Crossbow* launcher = crossbow.Get()) launcher->StopLauncher();
        return;
    }
    MapController* map = mapController.Get();
    // An animal is marked as seen only on a win, so its introduction in CheckTutorialAtMapStart
    // can appear again until the map is won.
    if (map && !map->animals.empty() && !HasSeenAnimal(map->animals.front())) MarkAnimalSeen(map->animals.front());
    isMapWon = true;
    // Practice maps end here at once: no bonus count, stars, unlocking or quest progress, because
    // FinishWin is not reached from this branch.
    if (currentMap < 0) {
        ClearMap();
        FlowEvents::Get().mapWon.Push({currentMap, true});
        return;
    }
    FlowEvents::Get().mapWon.Push({currentMap, false});
    // Stopped before the count begins, so that no launch uses up an animal whose icon is about to
    // be counted.
    if (Crossbow* launcher = crossbow.Get()) launcher->StopLauncher();
    StartRoutine(*this, CaculationScore());
}

Routine GameManager::CaculationScore() {
    int count = 0;
    // Walks a list fetched once at the start. It holds Refs, so an icon destroyed during one of
    // the waits is skipped below instead of being read.
    for (const Ref<GameObject>& icon : RemainingAnimalIcons()) {
        // Every icon takes its step, even one without a bonus. Three icons take 3 x 1 s plus the
        // closing 2 s, so FinishWin comes after 5 s of game time.
        co_await WaitForSeconds{kBonusStep};
        ++count;
        if (GameObject* object = icon.Get())
            if (auto* bonus = object->GetComponent<PointIdentify>()) {
                const Vector2 at = UiToWorld(object->transform().position());
                AddPoint(bonus->points, at.x, at.y);
            }
    }
    Log::Info("After check, Count = " + std::to_string(count));
    co_await WaitForSeconds{kWinScreenDelay};
    FinishWin();
}

void GameManager::FinishWin() {
    // Computed first because it needs the map controller, which ClearMap removes further down.
    const int stars = ComputeStars();
    if (PowerupManager* powerups = PowerupManager::Instance()) powerups->ResetMapPowerupUses(currentMap);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogLevelWin(currentMap, stars);
    // The next map opens only when the highest open one is won.
    if (currentMap == GetMapUnlocked()) SetMapUnlocked(currentMap + 1);
    // The win screen reads the best stars before they are raised.
    FlowEvents::Get().winCounted.Push({currentMap, stars, currentMap < 0});
    SaveBestStar(stars);
    FlowEvents::Get().winStored.Push({currentMap});
    ClearMap();
    // Counts the stars of this win, not the best ones: a replay finished with 2 stars adds 2 even
    // if 3 were already stored.
    AddQuest(TypeOfQuest::EarnXStar, stars);
}

int GameManager::ComputeStars() const {
    const MapController* map = mapController.Get();
    // Also guards the division below: a map without a positive maximum score earns no stars.
    if (!map || map->maxScore <= 0) return 0;
    const float ratio = static_cast<float>(score) / static_cast<float>(map->maxScore);
    // A missing fraction reads as 0, and the loop skips 0, so a star without a threshold cannot be
    // earned instead of being free.
    auto fraction = [map](size_t i) { return i < map->starFractions.size() ? map->starFractions[i] : 0.0f; };
    // Goes from the top down, so the highest threshold reached decides. With fractions 0.3, 0.6
    // and 0.9, a score of 4500 out of 6000 gives 0.75, which misses the third and returns 2.
    for (int star = 3; star >= 1; --star) {
        const float f = fraction(static_cast<size_t>(star - 1));
        if (f != 0 && ratio >= f) return star;
    }
    return 0;
}

void GameManager::OnOutOfAnimals() {
    if (!mapController) return;
    // Holds the number of offers made earlier in this play, since LoadMap resets the counter. The
    // first call offers coins and video, the second video only, and from the third on the map is
    // lost.
    const int c = ContinueCount++;
    const OutOfAnimalsOffer offer = c == 0   ? OutOfAnimalsOffer::CoinsAndVideo
                                    : c == 1 ? OutOfAnimalsOffer::VideoOnly
                                             : OutOfAnimalsOffer::Lose;
    FlowEvents::Get().outOfAnimals.Push({offer});
}

void GameManager::OnOutOfAnimalsVer2() {
    if (!mapController) return;
    // Shares its counter with OnOutOfAnimals, so an offer made there already uses up the second
    // chance here.
    const int c = ContinueCount++;
    FlowEvents::Get().outOfAnimals.Push({c == 0 ? OutOfAnimalsOffer::SecondChance : OutOfAnimalsOffer::Lose});
}

// ---- Screen and world ----

Vector2 GameManager::UiToWorld(Vector3 position) const {
    // A screen canvas's world space is screen pixels; a camera-drawn one projects through its camera.
    const Vector3 screen = uiCamera ? uiCamera->WorldToScreenPoint(position) : position;
    Camera* main = Camera::main();
    // Without a main camera the result is still in screen pixels, not world units.
    if (!main) return screen.xy();
    // ScreenToWorldPoint takes the distance from the camera as z. For a camera looking along +z
    // this is the distance to the plane z = 0, where the map lies: a camera at z = -10 gives 10.
    const float depth = -main->transform().position().z;
    return main->ScreenToWorldPoint({screen.x, screen.y, depth}).xy();
}

Vector2 GameManager::GetEnemyIconWorldPos() const {
    // An icon that is not set gives (0, 0), which a caller cannot tell from a real position at the
    // origin.
    return enemyIcon ? UiToWorld(enemyIcon->position()) : Vector2{};
}

Vector2 GameManager::GetFriendIconWorldPos() const {
    return friendIcon ? UiToWorld(friendIcon->position()) : Vector2{};
}

namespace {
// Interface elements under the pointer, split by whether they carry the aiming-allowed marker.
void PointerHits(int& blocking, int& marked) {
    // Set before the early return, because both callers pass uninitialised variables and read them
    // even when there is no event system.
    blocking = marked = 0;
    EventSystem* events = EventSystem::current();
    if (!events) return;
    for (Graphic* hit : events->RaycastAll(Input::PointerPosition())) {
        // The marker is searched for up the parents, so one on a control's root covers all the
        // graphics inside it.
        if (hit->gameObject().GetComponentInParent<InteractableIfPointOver>())
            ++marked;
        else
            ++blocking;
    }
}
}  // namespace

bool GameManager::IsPointerOverUi() const {
    int blocking, marked;
    PointerHits(blocking, marked);
    // One unmarked element anywhere under the pointer is enough, even beneath a marked control, so
    // this and IsPointerOverInteractable can both be true at the same point.
    return blocking > 0;
}

bool GameManager::IsPointerOverInteractable() const {
    int blocking, marked;
    PointerHits(blocking, marked);
    return marked > 0;
}
