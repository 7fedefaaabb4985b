/*
 * Follows a map from loading to its end in the running game: the structures build up and settle,
 * targets are defeated or freed, the win is declared, and stars and unlocked maps are stored. Most
 * tests load a map with LoadAndSettle, hit targets with saw damage and then step time. Delays are
 * pinned from both sides, with one check shortly before the expected moment and one shortly after.
 * The last test steps its own engine instead and compares two whole runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "GameFlowFixture.h"
#include "core/GameEvents.h"
#include "animals/TypeBird.h"
#include "core/GameManager.h"
#include "platform/Camera.h"
#include "platform/Physics2D.h"
#include "platform/PlatformComponents.h"
#include "platform/ProcessReset.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "shell/GameComponents.h"
#include "shell/LoadingPanel.h"
#include "shell/ShellStart.h"
#include "world/BackgroundController.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/LoadObjControl.h"
#include "world/MapController.h"
#include "world/PhysicImpulse.h"
#include "world/TNTObject.h"

namespace {
class MapFlowTest : public GameFlowFixture {
protected:
    std::vector<PhysicImpulse*> Pieces() { return map()->gameObject().GetComponentsInChildren<PhysicImpulse>(); }
    template <class T>
    void DestroyAll(std::vector<Ref<T>> list) {
        // The list is taken by value, so the map may drop targets from its own list while this
        // loop runs. Each Ref is tested because one that has already gone reads as false.
        for (auto& r : list)
            if (r) r->ApplyDamage(PhysicImpulse::kSawDamage);
    }
};

TEST_F(MapFlowTest, DemoMapBuildsUpSettlesUndamagedAndGetsReady) {
    game().LoadMap(0);
    // The pieces stand hidden and still, then show from the bottom up, then fall under physics.
    ASSERT_TRUE(RunUntil([&] { return map() && !map()->structures.empty(); }, 5));
    MapController& m = *map();
    EXPECT_EQ(m.enemies.size(), 3u);
    EXPECT_EQ(m.friends.size(), 1u);
    EXPECT_EQ(m.maxScore, 26900 + 4 * 1000);
    EXPECT_TRUE(game().isTowerLoading);
    LoadObjControl& tower = *m.structures[0];
    for (int i = 0; i < tower.transform().childCount(); ++i)
        EXPECT_TRUE(tower.transform().GetChild(i)->gameObject().GetComponent<Rigidbody2D>()->isKinematic());

    // Placed and ready are separate moments: isTowerLoading must still be set when the last piece
    // is in place, and clears only with the checkpoint ready event.
    ASSERT_TRUE(RunUntil([&] { return m.AllStructuresPlaced(); }, 10));
    EXPECT_TRUE(game().isTowerLoading);  // the margin after the last piece is placed
    EXPECT_EQ(checkpointReadyCount, 0);
    ASSERT_TRUE(RunUntil([&] { return checkpointReadyCount == 1; }, 5));
    EXPECT_FALSE(game().isTowerLoading);
    for (PhysicImpulse* piece : Pieces()) {
        EXPECT_EQ(piece->stage, 0) << piece->gameObject().name();
        EXPECT_FALSE(piece->body->isKinematic()) << piece->gameObject().name();
    }
    // The camera has moved to show the map's area.
    Seconds(5);
    // Compared exactly, without a tolerance: the camera's move has to end on its target, not just
    // close to it.
    EXPECT_EQ(Camera::main()->transform().position().xy(), m.cameraTarget.camPosition.xy());
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, m.cameraTarget.orthographicSize);
    // And it stands.
    Seconds(5);
    for (PhysicImpulse* piece : Pieces()) EXPECT_EQ(piece->stage, 0) << piece->gameObject().name();
    EXPECT_EQ(m.enemies.size(), 3u);
}

TEST_F(MapFlowTest, DefeatedEnemyFliesToItsCounterAndIsRemoved) {
    ASSERT_TRUE(LoadAndSettle(0));
    // Held as a Ref, since the enemy is destroyed during the test and the Ref then reads as false.
    Ref<Enemy> enemy = map()->enemies[0];
    std::vector<Enemy*> defeated;
    auto sub = GameEvents::Get().onEnemyDefeated.Subscribe([&](Enemy* e) { defeated.push_back(e); });
    const Vector2 target = game().GetEnemyIconWorldPos();
    const int score = game().score;
    enemy->ApplyDamage(PhysicImpulse::kSawDamage);
    // No frame has run since the hit, so the points, the layer change, the halted physics and the
    // doubled scale all have to happen inside ApplyDamage.
    EXPECT_EQ(game().score, score + 5000);
    EXPECT_EQ(enemy->gameObject().layer(), 3);
    EXPECT_FALSE(enemy->body->simulated());
    EXPECT_FLOAT_EQ(enemy->transform().localScale().x, 2);
    Seconds(1.5f);
    EXPECT_TRUE(enemy);
    EXPECT_TRUE(defeated.empty());
    EXPECT_EQ(map()->enemies.size(), 3u);  // counted until its flight ends
    // Brings the total to 1.7 s, so the flight must end between 1.5 and 1.7 s after the hit. The
    // event, the object's removal and the shorter enemies list all belong to that end.
    Seconds(0.2f);
    ASSERT_EQ(defeated.size(), 1u);
    EXPECT_FALSE(enemy);
    EXPECT_EQ(map()->enemies.size(), 2u);
    (void)target;
}

TEST_F(MapFlowTest, FreedFriendFliesToItsCounterAndIsRemoved) {
    ASSERT_TRUE(LoadAndSettle(0));
    Ref<Friend> captive = map()->friends[0];
    int rescued = 0;
    auto sub = GameEvents::Get().onFriendRescued.Subscribe([&](Friend*) { ++rescued; });
    captive->ApplyDamage(PhysicImpulse::kSawDamage);
    for (auto& r : captive->renderers) EXPECT_FALSE(r->enabled());
    EXPECT_FLOAT_EQ(captive->transform().localScale().x, 1.5f);
    const Vector2 start = captive->transform().position().xy();
    const Vector2 target = game().GetFriendIconWorldPos();
    // About half of a flight that is over by 1.7 s, so x should be near the midpoint between start
    // and target.
    Seconds(0.8f);
    const Vector2 halfway = captive->transform().position().xy();
    EXPECT_NEAR(halfway.x, (start.x + target.x) / 2, 0.2f);
    Seconds(0.9f);
    EXPECT_EQ(rescued, 1);
    EXPECT_FALSE(captive);
    EXPECT_TRUE(map()->friends.empty());
}

// The enemies go first and 5 s pass, which shows that one remaining friend holds the win back. The
// delay then counts from the friend's release: not won at 2.5 s, won at 2.7 s.
TEST_F(MapFlowTest, MapIsWonAboutTwoPointSixSecondsAfterTheLastAndNotBefore) {
    ASSERT_TRUE(LoadAndSettle(0));
    DestroyAll(map()->enemies);
    Seconds(5);
    EXPECT_FALSE(game().isMapWon);  // a friend is still caged
    DestroyAll(map()->friends);
    Seconds(2.5f);
    EXPECT_FALSE(game().isMapWon);
    Seconds(0.2f);
    EXPECT_TRUE(game().isMapWon);
}

TEST_F(MapFlowTest, DemoMapStarsComeFromItsFractions) {
    ASSERT_TRUE(LoadAndSettle(0));
    DestroyAll(map()->enemies);
    DestroyAll(map()->friends);
    Seconds(2.7f);
    ASSERT_TRUE(game().isMapWon);
    // 21000 / 30900 is about 0.68, past the 0.5 fraction but short of 0.7, hence two stars.
    EXPECT_EQ(game().ComputeStars(), 2);  // enemies and friend only: 21000 of 30900 with fractions 0.3, 0.5, 0.7
}

TEST_F(MapFlowTest, WinningStoresBestStarsAndUnlocksOnlyFromTheHighestMap) {
    // Both cases win map 1. With 1 as the highest unlocked map, the win opens map 2; with 4
    // already unlocked, the value stays at 4.
    struct Case {
        int unlocked, expectUnlocked;
    } cases[] = {{1, 2}, {4, 4}};
    // No first-animal introduction (it pauses the game).
    for (TypeBird animal : EnumTraits<TypeBird>::values) game().MarkAnimalSeen(animal);
    for (const Case& c : cases) {
        game().SetMapNormal(c.unlocked);
        // The first case stores stars under this key; left there, they could satisfy the check in
        // the second case even if nothing was written.
        Settings::Current().DeleteKey("KEY_DATA_STAR_IN_MAP1");
        ASSERT_TRUE(LoadAndSettle(1));
        DestroyAll(map()->enemies);
        DestroyAll(map()->friends);
        Seconds(2.7f);
        ASSERT_TRUE(game().isMapWon);
        // Each unused animal is counted for its bonus, then the win screen.
        int stars = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                // Sampled on each poll while the controller exists, because the map is gone when
                // the wait ends. The last sample includes the bonuses counted so far and is
                // compared with the stored stars.
                if (game().mapController) stars = game().ComputeStars();
                return !game().mapObject;
            },
            15));
        EXPECT_GT(stars, 0);
        EXPECT_EQ(game().GetMapNormal(), c.expectUnlocked);
        EXPECT_EQ(Settings::Current().GetInt("KEY_DATA_STAR_IN_MAP1"), stars);
        EXPECT_FALSE(game().mapObject);
    }
}

TEST_F(MapFlowTest, PracticeMapUsesItsOwnThemeAndItsWinRecordsNothing) {
    ASSERT_TRUE(LoadAndSettle(-1));
    EXPECT_TRUE(game().isPracticeMap);
    BackgroundController& background = *game().backgroundController;
    ASSERT_TRUE(background.current);
    EXPECT_EQ(background.current->name(), "Theme" + std::to_string(static_cast<int>(map()->backgroundTheme)));
    DestroyAll(map()->enemies);
    DestroyAll(map()->friends);
    Seconds(3);
    EXPECT_TRUE(game().isMapWon);
    EXPECT_FALSE(game().mapObject);
    EXPECT_EQ(game().GetMapNormal(), 1);
    // HasKey tells a key that was never written from one stored with the value zero.
    for (const char* key : {"KEY_DATA_STAR_IN_MAP-1", "KEY_DATA_MAP", "KEY_DATA_WIN_MAP-1"})
        EXPECT_FALSE(Settings::Current().HasKey(key)) << key;

    // A numbered map loaded straight after the practice map shows that neither the practice flag
    // nor its theme carries over.
    ASSERT_TRUE(LoadAndSettle(37));
    EXPECT_FALSE(game().isPracticeMap);
    EXPECT_EQ(game().backgroundController->current->name(), "Theme1");
}

TEST_F(MapFlowTest, MapsAfterTheLastAreComingSoon) {
    ASSERT_TRUE(LoadAndSettle(0));
    // The 700 points and the Ref to the loaded map are markers: a map load started by either call
    // below would disturb them.
    game().AddPoint(700, 0, 0);
    Ref<GameObject> loaded = game().mapObject;
    game().LoadMap(216);
    // Set directly, so map 215 need not be played: the next one would be 216, refused here just as
    // in the direct LoadMap call, which makes two notices.
    game().currentMap = 215;
    game().LoadNextMap();
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "Coming Soon!"), 2);
    Seconds(2);
    EXPECT_EQ(game().currentMap, 215);
    EXPECT_EQ(game().score, 700);
    EXPECT_TRUE(loaded);
}

// One whole run of the demo map from a fresh start: the TNT goes off once the map is ready.
std::vector<Vector3> RunDemoMap() {
    // The reset and the fixed seed come before the engine is created, so both runs start from the
    // same state. The engine is local and is gone before the next run begins.
    ProcessReset::Run();
    Random::Seed(Random::kDefaultSeed);
    std::vector<Vector3> positions;
    Engine engine;
    Settings::Current().SetInt(LoadingPanel::kFirstTimePlayKey, 1);
    // An early return gives an empty list, which the test rejects, so two failed runs cannot pass
    // as equal.
    if (!StartShell()) return positions;
    int ready = 0;
    auto sub = GameEvents::Get().onCheckpointReady.Subscribe([&](const CheckpointReady&) { ++ready; });
    engine.Frame(1.0f / 60);
    GameManager::Instance()->LoadMap(0);
    // Waits at most 1200 frames, or 20 s. The step is a fixed 1/60 s, never the real clock, so
    // that both runs take the same steps.
    for (int i = 0; i < 1200 && ready == 0; ++i) engine.Frame(1.0f / 60);
    MapController* m = GameManager::Instance()->mapController.Get();
    if (!m) return positions;
    for (auto* tnt : m->gameObject().GetComponentsInChildren<TNTObject>()) tnt->ApplyDamage(PhysicImpulse::kSawDamage);
    for (int i = 0; i < 300; ++i) engine.Frame(1.0f / 60);
    // Packs x, y and the rotation of each body into one Vector3.
    for (auto* body : m->gameObject().GetComponentsInChildren<Rigidbody2D>())
        positions.push_back({body->position().x, body->position().y, body->rotation()});
    return positions;
}

TEST_F(MapFlowTest, DemoMapReplaysBitForBit) {
    const std::vector<Vector3> first = RunDemoMap();
    const std::vector<Vector3> second = RunDemoMap();
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    // Compares bytes, which is stricter than comparing floats: even 0.0 against -0.0 would fail.
    // The size check above keeps the read inside both vectors.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vector3)), 0);
}
}  // namespace
