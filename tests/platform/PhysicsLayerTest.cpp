/*
 * Checks which layers may collide and which colliders queries report. Settings text is parsed and
 * compared with the built-in matrix and the one a new scene uses, and malformed text must fail
 * with an error naming the spot. Another test changes the rules in a running scene. The query
 * tests share one row of static boxes, whose edges give the expected distances.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/PhysicsTestScene.h"
#include "platform/Resources.h"

TEST(PhysicsLayers, ShippedMatrix) {
    auto text = Resources::TryLoadText("Settings/Physics2D");
    ASSERT_TRUE(text) << text.error();
    auto file = Physics2DSettings::Parse(*text, "Physics2D.json");
    ASSERT_TRUE(file) << file.error();
    // The fallback used when the file is broken is the same matrix.
    EXPECT_EQ(*file, Physics2DSettings::BuiltIn());
    // Equality with BuiltIn would also hold if both changed together, so gravity is checked
    // against a literal too.
    EXPECT_EQ(file->gravity, Vector2(0, -9.81f));

    struct Case {
        int a, b;
        bool collides;
    };
    // Each row is tried in both orders below, so a pair is listed once. The last row has layers
    // outside 0 to 31, which must collide with nothing.
    const Case cases[] = {
        {3, 0, false},  {3, 3, false},  {3, 6, false},  {3, 31, false},  // flying to the HUD: nothing
        {10, 10, false},                                                 // animals pass through animals
        {7, 7, false},  {7, 10, false},                                  // spent rabbit copies
        {7, 6, true},   {7, 8, true},   {7, 0, true},                    // ...still hit ground and pieces
        {10, 6, true},  {10, 8, true},  {10, 9, true}, {10, 11, true}, {10, 12, true}, {10, 0, true},
        {8, 8, true},   {8, 6, true},   {9, 11, true}, {12, 12, true}, {0, 0, true},
        {-1, 0, false}, {32, 0, false},
    };
    PhysicsTestScene s;
    for (const Case& c : cases) {
        EXPECT_EQ(file->Collides(c.a, c.b), c.collides) << c.a << " / " << c.b;
        EXPECT_EQ(file->Collides(c.b, c.a), c.collides) << c.b << " / " << c.a;
        // The live call asks the opposite question: for {3, 0} Collides is false and ignore is
        // true. Checking the range of a is enough, because b stays within 0 to 31 in the table.
        if (c.a >= 0 && c.a < 32) EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(c.a, c.b), !c.collides);
    }
}

TEST(PhysicsLayers, BrokenSettingsAreRejectedWithTheirPlace) {
    struct Case {
        const char* text;
        const char* says;
    };
    // In [[3, 40]] the second number of the first pair is past the last layer, 31, hence
    // ignore[0][1]. A bare 3 is no pair at all, so there the path stops at ignore[0].
    const Case cases[] = {
        {"[1]", "expected an object"},
        {"{\"gravity\": [0]}", "gravity"},
        {"{\"ignore\": [[3, 40]]}", "ignore[0][1]"},
        {"{\"ignore\": [3]}", "ignore[0]"},
        {"{\"collidesWithNothing\": [\"x\"]}", "collidesWithNothing[0]"},
        {"{\"velocityIterations\": 0}", "velocityIterations"},
        {"{\"gravty\": [0, 1]}", "unknown setting"},
        {"{", "not valid JSON"},
    };
    for (const Case& c : cases) {
        auto r = Physics2DSettings::Parse(c.text, "Physics2D.json");
        ASSERT_FALSE(r) << c.text;
        EXPECT_NE(r.error().find(c.says), std::string::npos) << r.error();
        EXPECT_NE(r.error().find("Physics2D.json"), std::string::npos) << r.error();
    }
}

TEST(PhysicsLayers, IgnoredPairsPassThroughAndCanBeChangedAtRunTime) {
    PhysicsTestScene s;
    s.Ground(0);
    GameObject& low = s.Box("Low", {0, 0.5f}, {1, 1}, 1, 10);
    GameObject& high = s.Box("High", {0, 3}, {1, 1}, 1, 10);
    s.Step(60);
    EXPECT_NEAR(low.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(high.transform().position().y, 0.5f, 0.05f);  // fell through the other animal

    // The flag means "ignore", so false switches the collision on.
    Physics2D::IgnoreLayerCollision(10, 10, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(10, 10));
    // Lifted clear first, since both boxes now stand in the same place. It then rests at 1.5: the
    // low box's height of 1 plus half its own.
    high.transform().SetPosition({0, 3});
    s.Step(60);
    EXPECT_NEAR(high.transform().position().y, 1.5f, 0.05f);  // now it lands on top

    // Moving an object to a layer that collides with nothing drops its contacts at once.
    high.SetLayer(3);
    s.Step(60);
    // 60 steps of 0.02 s in free fall cover about 9.81 * 1.2 * 1.2 / 2 = 7 units, from 1.5 to
    // below -5, so the ground did not stop it either.
    EXPECT_LT(high.transform().position().y, -5);
}

namespace {
// No step is run after the boxes are placed, so queries must see new colliders straight away.
struct QueryScene : PhysicsTestScene {
    // Along +x from the origin: a trigger (layer 12) at x = 1, boxes on layers 8 and 9 at x = 3 and 5, one
    // on layer 2 ("Ignore Raycast") at x = 7. All static, 1 wide.
    QueryScene() {
        Place("Trigger", 1, 12).SetIsTrigger(true);
        Place("Piece", 3, 8);
        Place("Heavy", 5, 9);
        Place("Hidden", 7, 2);
    }
    BoxCollider2D& Place(const char* name, float x, int layer) {
        GameObject& o = engine.scene().CreateObject(name);
        o.SetLayer(layer);
        o.transform().SetPosition({x, 0});
        return o.AddComponent<BoxCollider2D>();
    }
};
}  // namespace

TEST(PhysicsQueries, RaycastHonoursMaskAndDistance) {
    QueryScene s;
    struct Case {
        Vector2 origin;
        float distance;
        int mask;
        const char* hit;  // "" for none
        // Distance to the near face: for Piece 3 - 0.5 = 2.5, so a ray of 2.4 misses and one of
        // 2.6 hits.
        float at;
    };
    const int all = Physics2D::kAllLayers;
    const Case cases[] = {
        {{0, 0}, Physics2D::kInfinity, all, "Trigger", 0.5f},
        {{0, 0}, Physics2D::kInfinity, all & ~(1 << 12), "Piece", 2.5f},
        {{0, 0}, Physics2D::kInfinity, 1 << 9, "Heavy", 4.5f},
        {{0, 0}, 2.4f, (1 << 8) | (1 << 9), "", 0},    // too short
        {{0, 0}, 2.6f, (1 << 8) | (1 << 9), "Piece", 2.5f},
        {{0, 0}, Physics2D::kInfinity, 1 << 6, "", 0},
        {{6, 0}, Physics2D::kInfinity, Physics2D::kDefaultRaycastLayers, "", 0},  // layer 2 left out
        {{6, 0}, Physics2D::kInfinity, all, "Hidden", 0.5f},
        {{3.2f, 0}, 1, all, "Piece", 0},  // starts inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.origin.x << " mask " << c.mask << " distance " << c.distance);
        RaycastHit2D hit = Physics2D::Raycast(c.origin, {1, 0}, c.distance, c.mask);
        if (!*c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject().name(), c.hit);
        EXPECT_NEAR(hit.distance, c.at, 0.02f);
        EXPECT_NEAR(hit.point.x, c.origin.x + c.at, 0.02f);
        // A ray starting inside a box crosses no face on its way in, so its normal is left
        // unchecked.
        if (c.at > 0) EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    }
    // Has to follow the table, whose first row expects the trigger to be hit.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().name(), "Piece");
}

TEST(PhysicsQueries, OverlapsHonourMaskAndRadius) {
    QueryScene s;
    // Sorted, so the checks do not depend on the order in which a query finds colliders.
    auto names = [](const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (Collider2D* c : found) out.push_back(c->gameObject().name());
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<std::string>;
    // The gap runs from 3.5 to 4.5, so from its middle 0.45 reaches neither box and 0.55 reaches
    // both.
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({4, 0}, 0.45f)), V{});
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({4, 0}, 0.55f)), (V{"Heavy", "Piece"}));
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({4, 0}, 0.55f, 1 << 8)), V{"Piece"});
    // The nearest corners, (1.5, 0.5) and (2.5, 0.5), are about 0.58 away, well inside the radius.
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({2, 0.8f}, 1.2f)), (V{"Piece", "Trigger"}));
    EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 0.4f})->gameObject().name(), "Piece");
    EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 0.4f}, 1 << 9), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), nullptr);
}
