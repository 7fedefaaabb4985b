/*
 * Plays small scenes to check how a structure piece takes damage, breaks and affects what touches
 * it. A test builds pieces with known thresholds, hits them directly, by collision or by an
 * explosion, then reads the stage, sounds, score, joints or velocities. Damage advances a stage
 * for each threshold passed, and passing the last one destroys the piece. A destroyed piece can
 * still be read until its frame ends, so the order of stepping frames and reading results matters,
 * and weak handles take over where a piece may be gone.
 */
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Audio.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/FixedJoint2D.h"
#include "platform/Instantiate.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/Resources.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "world/ExplosionThisGame.h"
#include "world/LoadObjControl.h"
#include "world/PhysicSpriteGameobj.h"

namespace {
// A launched animal as a piece sees it: where it was and how fast it went before the step.
struct TestHitter final : Behaviour, IPieceHitter {
    COMPONENT_TYPE(TestHitter)
    Vector2 lastPosition, lastVelocity;
    bool potion = false;
    // Samples the body on each fixed step. After a collision the samples still hold the values
    // from before the hit, until another step overwrites them.
    void FixedUpdate() override {
        auto* b = GetComponent<Rigidbody2D>();
        lastPosition = b->position();
        lastVelocity = b->velocity();
    }
    Vector2 LastPosition() const override { return lastPosition; }
    Vector2 LastVelocity() const override { return lastVelocity; }
    bool CarriesStrengthPotion() const override { return potion; }
    Rigidbody2D* HitterBody() const override { return GetComponent<Rigidbody2D>(); }
};

class PieceDamageTest : public GameFlowFixture {
protected:
    // Replaces the template's thresholds with the test's own, so the expected stages depend only
    // on numbers in the test. The returned reference dangles once the piece is destroyed and its
    // frame has ended.
    PhysicSpriteGameobj& Piece(const std::string& tpl, Vector2 at, std::vector<float> thresholds) {
        GameObject& o = Instantiate(*Resources::Load(tpl), Vector3{at.x, at.y, 0}, 0);
        auto* piece = o.GetComponent<PhysicSpriteGameobj>();
        piece->thresholds = std::move(thresholds);
        return *piece;
    }
    int CountPlays(const std::string& clip) const {
        int n = 0;
        for (auto& p : Audio::recording()->plays()) n += p.clip == clip;
        return n;
    }
    // Returns the step count so a waiting loop can add it to its total.
    int StepFrames(int steps) {
        for (int i = 0; i < steps; ++i) engine.Frame(Time::kFixedDelta);
        return steps;
    }
};

TEST_F(PieceDamageTest, ThresholdsExample) {
    PhysicSpriteGameobj& piece = Piece("Pieces/WoodPlank4", {0, 5}, {10, 30, 60});
    Frames(1);
    int debris = 0;
    // Subscribed after the piece is spawned, so only objects spawned by the hits are counted.
    auto counting = GameEvents::Get().onObjectSpawned.Subscribe([&](GameObject*) { ++debris; });
    const int scoreBefore = game().score;

    piece.ApplyDamage(piece.HitValue(35, 1));  // 35 > 30: two stages at once
    EXPECT_EQ(piece.stage, 2);
    EXPECT_EQ(debris, 0);
    EXPECT_EQ(CountPlays("Audio/Structure/wood_crack"), 1);
    // The renderer index follows the stage: at stage 2 the third look shows and the intact one is
    // hidden.
    EXPECT_TRUE(piece.renderers[2]->enabled());
    EXPECT_FALSE(piece.renderers[0]->enabled());

    // Damage restarts from the last threshold passed, not from the full earlier hit. Counted from
    // 35 the sum would be 61 and this hit would destroy the piece.
    piece.ApplyDamage(piece.HitValue(26, 1));  // 30 + 26 = 56, not above 60
    EXPECT_EQ(piece.stage, 2);
    EXPECT_EQ(CountPlays("Audio/Structure/wood_crack"), 1);

    piece.ApplyDamage(piece.HitValue(31, 1));  // 61: destroyed, as many parts as the stage it left
    EXPECT_TRUE(piece.IsDestroyed());
    EXPECT_EQ(debris, 2);
    EXPECT_EQ(CountPlays("Audio/Structure/wood_break"), 1);
    EXPECT_EQ(game().score, scoreBefore + 300);
    // The handle is taken while the object still exists. After the next frame the piece reference
    // must not be used, only this handle.
    Ref<GameObject> gone(&piece.gameObject());
    Frames(1);
    EXPECT_FALSE(gone);
}

TEST_F(PieceDamageTest, AHitEqualToAThresholdDoesNotPassIt) {
    struct Case {
        float value;
        int stage;
    } cases[] = {{10, 0}, {10.01f, 1}, {30, 1}, {60, 2}, {60.01f, 3}};
    // Damage stays on a piece, so each case needs a new one. No frame runs between them, so the
    // pieces sharing one spot don't collide, and the one destroyed by 60.01 can still report stage
    // 3.
    for (const Case& c : cases) {
        PhysicSpriteGameobj& piece = Piece("Pieces/StoneBlock", {0, 5}, {10, 30, 60});
        piece.ApplyDamage(c.value);
        EXPECT_EQ(piece.stage, c.stage) << c.value;
    }
}

TEST_F(PieceDamageTest, AnimalBreakingThroughFliesOnFromWhereItWas) {
    for (bool potion : {false, true}) {
        // One low threshold makes the first impact destroy the glass outright. With gravity off
        // for both bodies, the ball meets it head on at height 20.
        PhysicSpriteGameobj& glass = Piece("Pieces/GlassBlock", {0, 20}, {1});
        glass.body->SetGravityScale(0);
        GameObject& ball = scene().CreateObject("Animal");
        ball.transform().SetPosition({-3, 20});
        auto& body = ball.AddComponent<Rigidbody2D>();
        body.SetGravityScale(0);
        ball.AddComponent<CircleCollider2D>().SetRadius(0.4f);
        auto& hitter = ball.AddComponent<TestHitter>();
        hitter.potion = potion;
        body.SetVelocity({10, 0});
        Ref<GameObject> piece(&glass.gameObject());
        // The piece is freed at the end of the frame that breaks it; only the handle may be read after.
        Ref<PhysicSpriteGameobj> alive(&glass);
        // The ball has 3 units to cover at 10 per second, under a third of a second. The limit of
        // 100 steps ends the loop if they don't meet, and the assertion then fails.
        int steps = 0;
        while (alive && !alive->IsDestroyed() && steps < 100) steps += StepFrames(1);
        ASSERT_TRUE(!alive || alive->IsDestroyed());
        // Breaking through costs a quarter of the speed, 10 to 7.5, unless the animal carries the
        // potion.
        const float keep = potion ? 1.0f : 0.75f;
        // Compare before stepping again: another fixed step would overwrite the hitter's samples
        // with values from after the break.
        EXPECT_EQ(body.position(), hitter.lastPosition);
        EXPECT_FLOAT_EQ(body.velocity().x, hitter.lastVelocity.x * keep);
        // Shows the sample is the speed before impact. If both velocities were zero, the ratio
        // check above would pass without proving anything.
        EXPECT_GT(hitter.lastVelocity.x, 9.0f);
        StepFrames(1);
        EXPECT_FALSE(piece);
        // Clears the lane, so the second pass doesn't meet the first ball.
        Destroy(ball);
        StepFrames(1);
    }
}

TEST_F(PieceDamageTest, NoDamageWhileStructuresSettle) {
    for (bool loading : {true, false}) {
        game().isTowerLoading = loading;
        // The thresholds are low enough for a short fall to pass one. The floor's top lies at
        // height 0, half its height above its centre at -0.5, so the glass drops from 3 onto it.
        PhysicSpriteGameobj& glass = Piece("Pieces/GlassBlock", {20, 3}, {0.5f, 1, 2});
        glass.body->SetBodyType(RigidbodyType2D::Dynamic);
        GameObject& floor = scene().CreateObject("Floor");
        floor.transform().SetPosition({20, -0.5f});
        floor.AddComponent<BoxCollider2D>().SetSize({10, 1});
        Ref<PhysicSpriteGameobj> alive(&glass);
        StepFrames(100);
        // A piece broken outright by the fall has been freed: that counts as damaged.
        EXPECT_EQ(!alive || alive->stage > 0, !loading) << "loading " << loading;
        if (alive) Destroy(alive->gameObject());
        Destroy(floor);
        StepFrames(1);
    }
}

TEST_F(PieceDamageTest, ExplosionFalloff) {
    // The expected values fit twice the minimum plus (maximum - minimum) * (1 - distance /
    // radius), clamped to the range. At 2.25 of 3 the damage is 40 + 80 * 0.25 = 60. At 0 it would
    // be 120 and is capped at 100, and at 6 it is raised to 20.
    struct Case {
        float distance, damage, speed;
    } cases[] = {{0, 100, 6}, {1.5f, 80, 6}, {2.25f, 60, 5}, {3, 40, 4}, {6, 20, 2}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ExplosionThisGame::Falloff(c.distance, 3, 20, 100), c.damage) << c.distance;
        EXPECT_FLOAT_EQ(ExplosionThisGame::Falloff(c.distance, 3, 2, 6), c.speed) << c.distance;
    }
}

TEST_F(PieceDamageTest, ExplosionPushesAndDamagesByDistance) {
    // With thresholds 39 and 99, damage 40 passes one and 100 passes two. The third, 1000, keeps
    // both blocks alive so their velocities can be read.
    PhysicSpriteGameobj& near = Piece("Pieces/WoodBlock", {0, 30}, {39, 99, 1000});
    PhysicSpriteGameobj& edge = Piece("Pieces/WoodBlock", {3, 30}, {39, 99, 1000});
    for (auto* p : {&near, &edge}) {
        p->body->SetBodyType(RigidbodyType2D::Dynamic);
        p->body->SetGravityScale(0);
    }
    GameObject& source = scene().CreateObject("Bomb");
    source.transform().SetPosition({0, 30});
    auto& explosion = source.AddComponent<ExplosionThisGame>();
    explosion.radius = 3;
    explosion.minDamage = 20;
    explosion.maxDamage = 100;
    explosion.minSpeedFactor = 2;
    explosion.maxSpeedFactor = 6;
    StepFrames(1);
    explosion.Explode();
    EXPECT_EQ(near.stage, 2);  // 100 at distance 0
    EXPECT_EQ(edge.stage, 1);  // 40 at the radius
    EXPECT_EQ(near.body->velocity(), (Vector2{0, 0}));
    // The speed factor at the radius is 4, and 4 times the offset of 3 gives 12. The block at the
    // centre has no offset, so it gets no push.
    EXPECT_NEAR(edge.body->velocity().x, 12, 1e-4);
}

TEST_F(PieceDamageTest, BreakingAPieceLetsGoOfItsJoints) {
    // Created inactive, so the pieces and joints are all in place before the structure wakes and
    // collects them.
    GameObject& structure = scene().CreateObject("Structure", nullptr, false);
    structure.AddComponent<LoadObjControl>();
    // Unlike Piece, this parents the piece to the structure and keeps the template's thresholds.
    auto make = [&](const std::string& tpl, Vector2 at) -> PhysicSpriteGameobj& {
        GameObject& o = Instantiate(*Resources::Load(tpl), Vector3{at.x, at.y, 0}, 0, &structure.transform());
        return *o.GetComponent<PhysicSpriteGameobj>();
    };
    PhysicSpriteGameobj& plank = make("Pieces/WoodPlank4", {0, 1.125f});
    PhysicSpriteGameobj& block = make("Pieces/GlassBlock", {1.5f, 1.75f});
    PhysicSpriteGameobj& other = make("Pieces/GlassBlock", {-1.5f, 1.75f});
    auto& held = block.gameObject().AddComponent<FixedJoint2D>();
    held.SetConnectedBody(plank.gameObject().GetComponent<Rigidbody2D>());
    // This joint isn't tied to the plank. It is linked like the other one but must survive the
    // plank's crack.
    auto& kept = other.gameObject().AddComponent<FixedJoint2D>();
    structure.SetActive(true);
    Frames(1);
    ASSERT_EQ(structure.GetComponent<LoadObjControl>()->jointLinks.size(), 2u);
    ASSERT_TRUE(plank.owner);
    plank.ApplyDamage(plank.HitValue(5, 1));  // a crack: the plank stays, its joints go
    EXPECT_EQ(plank.stage, 1);
    EXPECT_FALSE(held.enabled());
    EXPECT_TRUE(kept.enabled());
}

TEST_F(PieceDamageTest, AimingAnAnimalMakesItsMaterialBlink) {
    GameObject& structure = scene().CreateObject("Structure", nullptr, false);
    structure.AddComponent<LoadObjControl>();
    GameObject& glass = Instantiate(*Resources::Load("Pieces/GlassBlock"), Vector3{0, 40, 0}, 0, &structure.transform());
    // The wood is the control: only the glass group is signalled, so its colour must stay exactly
    // 1.
    GameObject& wood = Instantiate(*Resources::Load("Pieces/WoodBlock"), Vector3{2, 40, 0}, 0, &structure.transform());
    structure.SetActive(true);
    Seconds(2.2f);  // built up and shown
    ASSERT_TRUE(structure.GetComponent<LoadObjControl>()->isPlaced);
    GameEvents::Get().onTriggerGroup.Push(PhysicTriggerGroup::Glass);
    Seconds(0.5f);
    // Three blinks fit into the 3.1 seconds waited in total, so half a second falls near the
    // darkest point of the first.
    EXPECT_NEAR(glass.GetComponent<PhysicSpriteGameobj>()->CurrentLook()->GetColor().r, 0.7f, 0.05f);
    EXPECT_EQ(wood.GetComponent<PhysicSpriteGameobj>()->CurrentLook()->GetColor().r, 1.0f);
    Seconds(2.6f);  // three times grey and back
    EXPECT_NEAR(glass.GetComponent<PhysicSpriteGameobj>()->CurrentLook()->GetColor().r, 1.0f, 1e-3);
}
}  // namespace
