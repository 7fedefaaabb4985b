#include <gtest/gtest.h>

#include <cmath>

#include "PowerupTestScene.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/SmartPool.h"
#include "platform/Camera.h"
#include "platform/Rigidbody2D.h"
#include "powerups/BananaPowerup.h"
#include "powerups/StructurePowerups.h"
#include "world/LoadObjControl.h"
#include "world/MapController.h"
#include "world/PhysicSpriteGameobj.h"

namespace {
class StructurePowerupsTest : public PowerupTestScene {
protected:
    std::vector<std::string> ChildNames(const LoadObjControl& structure) const {
        std::vector<std::string> names;
        const Transform& t = structure.transform();
        for (int i = 0; i < t.childCount(); ++i) names.push_back(t.GetChild(i)->gameObject().name());
        return names;
    }
};

TEST(GlassNameTest, NumberingDroppedWoodAndStoneTurnedToGlass) {
    const std::pair<const char*, const char*> cases[] = {
        {"WoodPlank4 (3)", "GlassPlank4"},
        {"StoneTriangleRight (12)", "GlassTriangleRight"},
        {"WoodBlock", "GlassBlock"},
        {"GlassCircle (1)", "GlassCircle"},
        {"Plank", "Plank"},
        {"WoodStone (2)", "GlassGlass"},
    };
    for (auto [piece, glass] : cases) EXPECT_EQ(StructurePowerups::GlassName(piece), glass) << piece;
}

// The cloud's burst turns every wood and stone piece into its Glass template, left to right, one every
// 0.02 s after 2 s, keeping place and child order; a piece with no Glass template stays as it was, and a
// structure freezes only once. Impact damage waits until 0.4 s after the swap.
TEST_F(StructurePowerupsTest, TheChillingCloudTurnsWoodAndStoneToGlassOnce) {
    WakeMap();
    Ground(0);
    LoadObjControl& tower = Structure({2, 0, 0});
    Piece(tower, "Pieces/WoodPlank4", "WoodPlank4 (3)", {0, 1.125f});
    Piece(tower, "Pieces/StoneBlock", "StoneBlock (1)", {-1.5f, 0.5f});
    Piece(tower, "Pieces/WoodBlock", "WoodBlock", {1.5f, 0.5f});
    Piece(tower, "Pieces/WoodBlock", "Plank", {0, 0.5f});
    map->structures = {&tower};
    WaitPlaced(tower);
    Seconds(1);
    const Vector3 plankAt = tower.transform().GetChild(0)->position();

    GameEvents::Get().onChillingCloudBurst.Push({});
    EXPECT_TRUE(tower.isChilled);
    EXPECT_TRUE(gm->isTowerLoading);
    Seconds(1.95);
    EXPECT_EQ(ChildNames(tower),
              (std::vector<std::string>{"WoodPlank4 (3)", "StoneBlock (1)", "WoodBlock", "Plank"}));
    while (ChildNames(tower)[1] == "StoneBlock (1)") Frames(1);
    EXPECT_EQ(ChildNames(tower),
              (std::vector<std::string>{"WoodPlank4 (3)", "GlassBlock", "WoodBlock", "Plank"}))
        << "leftmost first";
    Seconds(0.2);
    const std::vector<std::string> frozen{"GlassPlank4", "GlassBlock", "GlassBlock", "Plank"};
    EXPECT_EQ(ChildNames(tower), frozen);
    Transform* glassPlank = tower.transform().GetChild(0);
    EXPECT_NEAR(glassPlank->position().x, plankAt.x, 0.05f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tower.transform().GetChild(i)->gameObject().GetComponent<Rigidbody2D>()->bodyType(),
                  RigidbodyType2D::Dynamic);
    EXPECT_TRUE(gm->isTowerLoading);
    Seconds(0.45);
    EXPECT_FALSE(gm->isTowerLoading);

    // A second burst leaves the structure as it is now.
    Piece(tower, "Pieces/WoodBlock", "WoodBlock (9)", {4, 0.5f});
    GameEvents::Get().onChillingCloudBurst.Push({});
    EXPECT_FALSE(gm->isTowerLoading);
    Seconds(3);
    EXPECT_EQ(ChildNames(tower).back(), "WoodBlock (9)");
}

// Rain: per structure (int)(width x 2) + 1 bananas over its width, one every 0.2 s from 0.2 s on, at the
// height of the view's top above the map's view offset, less one.
TEST_F(StructurePowerupsTest, RainDropsBananasOverEachStructure) {
    WakeMap();
    map->viewOffset = {0, 2};
    const float height = Camera::main()->orthographicSize + 2 - 1;
    LoadObjControl& wide = Structure({0, 0, 0});
    Piece(wide, "Pieces/WoodBlock", "WoodBlock (1)", {1, 10});
    Piece(wide, "Pieces/WoodBlock", "WoodBlock (2)", {3.6f, 10});  // 2.6 wide: 6 bananas
    LoadObjControl& narrow = Structure({20, 0, 0});
    Piece(narrow, "Pieces/WoodBlock", "WoodBlock (3)", {0, 10});  // no width: 1 banana
    LoadObjControl& empty = Structure({40, 0, 0});
    map->structures = {&wide, &narrow, &empty};
    Frames(1);

    std::vector<Vector3> drops;
    auto sub = GameEvents::Get().onObjectSpawned.Subscribe([&](GameObject* o) {
        if (o->GetComponent<BananaPowerup>()) drops.push_back(o->transform().position());
    });
    GameEvents::Get().onUseRain.Push({});
    Seconds(0.15);
    EXPECT_TRUE(drops.empty());
    Seconds(0.1);
    EXPECT_EQ(drops.size(), 2u) << "the first of each structure";
    Seconds(2);
    ASSERT_EQ(drops.size(), 7u);
    int overWide = 0;
    for (const Vector3& p : drops) {
        EXPECT_FLOAT_EQ(p.y, height);
        if (p.x >= 1 && p.x <= 3.6f)
            ++overWide;
        else
            EXPECT_FLOAT_EQ(p.x, 20);
    }
    EXPECT_EQ(overWide, 6);
}

// A banana goes back to the pool at a 5-second check once it has come to rest where it appeared or has
// left the map (50 units from its centre).
TEST_F(StructurePowerupsTest, BananasReturnToThePoolWhenStuckOrGone) {
    WakeMap();
    map->mapCenter = {0, 0};
    Ground(0, 200);
    struct Case {
        const char* name;
        Vector3 at;
        bool returned;
    };
    const Case cases[] = {
        {"resting where it appeared", {0, 0.3f, 0}, true},
        {"fell from up high", {5, 8, 0}, false},
        {"far from the map", {60, 0.3f, 0}, true},
    };
    std::vector<Ref<GameObject>> bananas;
    for (const Case& c : cases)
        bananas.emplace_back(SmartPool::Instance()->Spawn("Effect/Banana 0", c.at, 0));
    Seconds(4.9);
    for (auto& b : bananas) EXPECT_TRUE(b->activeSelf());
    Seconds(0.2);
    for (size_t i = 0; i < bananas.size(); ++i)
        EXPECT_EQ(!bananas[i]->activeSelf(), cases[i].returned) << cases[i].name;
}

// The earthquake kicks, every 0.1 s for 2 s, the dynamic pieces that touch the ground (not one resting on
// a ledge that is not ground, not kinematic ones), shakes the camera and turns its button off meanwhile.
TEST_F(StructurePowerupsTest, TheEarthquakeShakesOnlyGroundedDynamicPieces) {
    WakeMap();
    Ground(0);
    LoadObjControl& tower = Structure({0, 0, 0});
    PhysicSpriteGameobj& grounded = Piece(tower, "Pieces/StoneBlock", "StoneBlock (1)", {0, 0.5f});
    GameObject& ledge = Ground(1, 2);
    ledge.SetLayer(0);
    ledge.transform().SetPosition({-6, 0.5f, 0});
    PhysicSpriteGameobj& stacked = Piece(tower, "Pieces/StoneBlock", "StoneBlock (2)", {-6, 1.5f});
    PhysicSpriteGameobj& fixed = Piece(tower, "Pieces/StoneBlock", "StoneBlock (3)", {3, 0.5f});
    map->structures = {&tower};
    WaitPlaced(tower);
    fixed.body->SetBodyType(RigidbodyType2D::Kinematic);
    Seconds(1.5);
    ASSERT_TRUE(grounded.TouchingGround());
    ASSERT_FALSE(stacked.TouchingGround());
    const Vector3 rest = map->cameraTarget.camPosition;

    std::vector<std::pair<double, bool>> button;
    auto sub = GameEvents::Get().earthQuakeButtonEnabled.Subscribe(
        [&](bool on) { button.emplace_back(Time::time(), on); });
    const double start = Time::time();
    GameEvents::Get().onUseEarthQuake.Push({});
    ASSERT_EQ(button.size(), 1u);
    EXPECT_FALSE(button[0].second);

    int kicks = 0;
    bool shaken = false;
    while (Time::time() - start < 2.2) {
        const Vector2 before = grounded.body->velocity();
        Frames(1);
        shaken = shaken || Camera::main()->transform().position() != rest;
        const Vector2 v = grounded.body->velocity();
        if (v == before) continue;
        // A frame with a kick and no physics step after it shows the kick as it was given.
        if (std::fabs(v.x) <= 5 && std::fabs(v.y) <= 2 && Vector2::Distance(v, before) > 0.3f) ++kicks;
        EXPECT_LT(stacked.body->velocity().magnitude(), 0.1f);
        EXPECT_EQ(fixed.body->velocity(), Vector2{});
    }
    EXPECT_GE(kicks, 5);
    EXPECT_TRUE(shaken);
    EXPECT_EQ(Camera::main()->transform().position(), rest);
    ASSERT_EQ(button.size(), 2u);
    EXPECT_TRUE(button[1].second);
    EXPECT_NEAR(button[1].first - start, 2.0, 0.05);
}
}  // namespace
