#include <gtest/gtest.h>

#include "InLevelFixture.h"
#include "animals/Bird.h"
#include "core/GameManager.h"
#include "launcher/Crossbow.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/MapController.h"
#include "world/OffViewMarkers.h"
#include "platform/Camera.h"
#include "world/PointIdentify.h"

namespace {

class OutOfWorld : public InLevelFixture {};

// Just past an edge of the world: beyond either end of the ground, below it, far above the view.
struct Exit {
    const char* where;
    float dx, dy;  // from the world's corner on that side
};
constexpr Exit kExits[] = {{"right", 1, 0}, {"left", -1, 0}, {"below", 0, -1}, {"above", 0, 1}};

Vector2 PastEdge(const Rect& world, const Exit& exit) {
    const Vector2 c = world.center();
    return {exit.dx > 0   ? world.xMax() + exit.dx
            : exit.dx < 0 ? world.xMin() + exit.dx
                          : c.x,
            exit.dy > 0   ? world.yMax() + exit.dy
            : exit.dy < 0 ? world.yMin() + exit.dy
                          : c.y};
}

TEST_F(OutOfWorld, TheWorldHoldsTheGroundAndTheView) {
    ASSERT_TRUE(Play(5));
    const MapController& m = *map();
    const Rect& world = m.worldBounds;
    // The ground of every map runs from -40 to 40 with its top at 0; the view of map 5 lies inside it.
    EXPECT_LE(world.xMin(), -40);
    EXPECT_GE(world.xMax(), 40);
    EXPECT_LT(world.yMin(), -6);
    EXPECT_GT(world.yMax(), m.viewOffset.y + m.viewSize.y / 2);
    EXPECT_FALSE(m.IsOutsideWorld({39, 1}));
}

TEST_F(OutOfWorld, AnEnemyPastAnyEdgeIsDefeatedWithItsPoints) {
    for (const Exit& exit : kExits) {
        SCOPED_TRACE(exit.where);
        ASSERT_TRUE(Play(5));
        MapController& m = *map();
        const size_t before = m.enemies.size();
        ASSERT_GT(before, 1u);
        Enemy& enemy = *m.enemies.front();
        const int points = enemy.GetComponent<PointIdentify>()->points;
        const int score = game().score;
        enemy.body->SetPosition(PastEdge(m.worldBounds, exit));
        EXPECT_TRUE(RunUntil([&] { return m.enemies.size() == before - 1; }, 3));
        EXPECT_EQ(game().score, score + points);
    }
}

TEST_F(OutOfWorld, AFriendPastTheEdgeIsFreedAndTheLastTargetGoneWinsTheMap) {
    ASSERT_TRUE(Play(8));
    MapController& m = *map();
    ASSERT_FALSE(m.friends.empty());
    for (auto enemies = m.enemies; auto& enemy : enemies) enemy->body->SetPosition(PastEdge(m.worldBounds, kExits[0]));
    for (auto friends = m.friends; auto& freed : friends) freed->body->SetPosition(PastEdge(m.worldBounds, kExits[2]));
    EXPECT_TRUE(RunUntil([&] { return Open("WinPanel"); }, 30));
}

TEST_F(OutOfWorld, AnAnimalPastTheEdgeEndsItsTurnAtOnce) {
    ASSERT_TRUE(Play(4));
    Crossbow& bow = *launcher();
    ASSERT_GE(bow.animalQueue.size(), 2u);
    // A shot up into the air: its animal is in flight when it is carried off the world.
    const Transform* loaded = bow.currentAnimal.Get();
    Vector2 finger{960, 300};
    Down(finger);
    for (int step = 0; step < 80 && bow.barrel->localRotation() < 40; ++step) {
        finger.y += 10;
        Move(finger);
    }
    Up(finger);
    ASSERT_TRUE(RunUntil([&] { return !bow.currentAnimal; }, 1));
    Bird* flying = bow.lastLaunched.Get();
    ASSERT_NE(flying, nullptr);
    ASSERT_GT(flying->GetBody()->velocity().y, 0);
    flying->GetBody()->SetPosition(PastEdge(map()->worldBounds, kExits[0]));
    // Gone within a step, and the next animal (or the end of the queue) follows without the 4 s wait.
    EXPECT_TRUE(RunUntil([&] { return !bow.lastLaunched; }, 0.1));
    EXPECT_TRUE(RunUntil([&] { return bow.currentAnimal ? bow.currentAnimal.Get() != loaded : bow.animalQueue.empty(); },
                         1.5));
}

// A target still in the world but out of the camera's view is marked just inside the edge of the view.
TEST_F(OutOfWorld, ATargetOutOfViewIsMarkedAtTheEdgeOfTheView) {
    ASSERT_TRUE(Play(5));
    Seconds(5);  // the camera's opening move is over
    MapController& m = *map();
    const auto* markers = m.GetComponent<OffViewMarkers>();
    ASSERT_NE(markers, nullptr);
    EXPECT_EQ(markers->Shown(), 0);
    const Camera& camera = *Camera::main();
    const float right = camera.transform().position().x + camera.aspect() * camera.orthographicSize;
    Enemy& enemy = *m.enemies.front();
    // On the ground past the right edge of the view, short of the ground's end.
    enemy.body->SetPosition({right + 5, 0.6f});
    ASSERT_FALSE(m.IsOutsideWorld(enemy.body->position()));
    Frames(1);
    ASSERT_EQ(markers->Shown(), 1);
    const Transform* marker = nullptr;
    for (int i = 0; i < m.transform().childCount(); ++i)
        if (const GameObject& child = m.transform().GetChild(i)->gameObject();
            child.name() == "offViewMarker" && child.activeSelf())
            marker = &child.transform();
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->position().x, right - OffViewMarkers::kInset, 0.01f);
    EXPECT_NEAR(marker->position().y, enemy.body->position().y, 0.2f);
    // Back in view: no marker.
    enemy.body->SetPosition({camera.transform().position().x, 0.6f});
    Frames(1);
    EXPECT_EQ(markers->Shown(), 0);
}

}  // namespace
