#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "fixtures/PhysicsTestScene.h"
#include "platform/CapsuleCollider2D.h"
#include "platform/FixedJoint2D.h"
#include "platform/PolygonCollider2D.h"

TEST(PhysicsBody, ShapesRestAtTheirScaledSize) {
    // Where each shape's centre comes to rest on ground at y = 0 tells its size in the world.
    struct Case {
        const char* name;
        Vector3 scale;
        std::function<void(GameObject&)> add;
        float restY;
    };
    const Case cases[] = {
        {"box", {1, 1, 1}, [](GameObject& o) { o.AddComponent<BoxCollider2D>().SetSize({2, 1}); }, 0.5f},
        {"scaled box", {2, 3, 1}, [](GameObject& o) { o.AddComponent<BoxCollider2D>().SetSize({1, 1}); }, 1.5f},
        {"rounded box", {1, 1, 1},
         [](GameObject& o) {
             auto& b = o.AddComponent<BoxCollider2D>();
             b.SetSize({1, 1});
             b.SetEdgeRadius(0.25f);
         },
         0.75f},
        {"mirrored circle", {-2, 1, 1}, [](GameObject& o) { o.AddComponent<CircleCollider2D>().SetRadius(0.5f); }, 1.0f},
        {"offset circle", {1, 1, 1},
         [](GameObject& o) {
             auto& c = o.AddComponent<CircleCollider2D>();
             c.SetRadius(0.5f);
             c.SetOffset({0, -1});
         },
         1.5f},
        {"capsule", {1, 1, 1}, [](GameObject& o) { o.AddComponent<CapsuleCollider2D>().SetSize({1, 3}); }, 1.5f},
        {"horizontal capsule", {1, 1, 1},
         [](GameObject& o) {
             auto& c = o.AddComponent<CapsuleCollider2D>();
             c.SetSize({3, 1});
             c.SetDirection(CapsuleDirection2D::Horizontal);
         },
         0.5f},
        {"concave polygon", {1, -1, 1},  // a U upside down by the scale: it stands on its two legs
         [](GameObject& o) {
             o.AddComponent<PolygonCollider2D>().SetPoints(
                 {{-2, -1}, {2, -1}, {2, 1}, {1, 1}, {1, 0}, {-1, 0}, {-1, 1}, {-2, 1}});
         },
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsTestScene s;
        s.Ground(0);
        GameObject& o = s.engine.scene().CreateObject(c.name);
        o.transform().SetPosition({0, 4});
        o.transform().SetLocalScale(c.scale);
        o.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
        c.add(o);
        s.Step(150);
        EXPECT_NEAR(o.transform().position().y, c.restY, 0.03f);
    }
}

TEST(PhysicsBody, SizeChangedAtRunTimeTakesEffect) {
    PhysicsTestScene s;
    s.Ground(0);
    GameObject& ball = s.Ball("Ball", {0, 1});
    s.Step(60);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    ball.GetComponent<CircleCollider2D>()->SetRadius(1.5f);
    s.Step(60);
    EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.02f);
    ball.GetComponent<CircleCollider2D>()->SetRadius(0);  // no shape left: it falls through
    s.Step(30);
    EXPECT_LT(ball.transform().position().y, 0);
}

TEST(PhysicsBody, FixedJointHoldsUntilDisabled) {
    PhysicsTestScene s;
    GameObject& anchor = s.Box("Anchor", {0, 5});
    anchor.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    GameObject& piece = s.Box("Piece", {1.2f, 5}, {1, 1}, 3);
    GameObject& tail = s.Box("Tail", {2.4f, 5});
    auto& joint = piece.AddComponent<FixedJoint2D>();
    joint.SetConnectedBody(anchor.GetComponent<Rigidbody2D>());
    tail.AddComponent<FixedJoint2D>().SetConnectedBody(piece.GetComponent<Rigidbody2D>());

    s.Step(100);
    EXPECT_TRUE(joint.isHolding());
    EXPECT_NEAR(piece.transform().position().x, 1.2f, 0.02f);
    EXPECT_NEAR(piece.transform().position().y, 5, 0.05f);
    EXPECT_NEAR(tail.transform().position().y, 5, 0.1f);
    EXPECT_GT(joint.reactionForce().y, 0);  // it carries both pieces

    joint.SetEnabled(false);
    s.Step(30);
    EXPECT_FALSE(joint.isHolding());
    EXPECT_LT(piece.transform().position().y, 4);
    // The second joint still holds the tail to the falling piece.
    const Vector2 gap = tail.transform().position().xy() - piece.transform().position().xy();
    EXPECT_NEAR(gap.magnitude(), 1.2f, 0.05f);
}

TEST(PhysicsBody, BreakForceLetsGo) {
    PhysicsTestScene s;
    GameObject& anchor = s.Box("Anchor", {0, 5});
    anchor.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    GameObject& piece = s.Box("Piece", {1.2f, 5}, {1, 1}, 1);
    auto& joint = piece.AddComponent<FixedJoint2D>();
    joint.SetConnectedBody(anchor.GetComponent<Rigidbody2D>());
    joint.SetBreakForce(30);
    Ref<FixedJoint2D> ref(&joint);
    s.Step(20);
    EXPECT_TRUE(ref);  // 10 N of weight is fine
    piece.GetComponent<Rigidbody2D>()->SetMass(5);
    s.Step(3);
    EXPECT_FALSE(ref);  // 50 N is not: the joint is destroyed
    s.Step(30);
    EXPECT_LT(piece.transform().position().y, 4);
}

TEST(PhysicsBody, TurnedStaticMidFlightStopsAndResumesWhenDynamic) {
    PhysicsTestScene s;
    GameObject& ball = s.Ball("Ball", {0, 0});
    auto& body = *ball.GetComponent<Rigidbody2D>();
    body.SetVelocity({3, 5});
    s.Step(10);
    const Vector3 held = ball.transform().position();
    EXPECT_GT(held.x, 0.5f);

    body.SetBodyType(RigidbodyType2D::Static);
    s.Step(20);
    EXPECT_EQ(ball.transform().position(), held);
    EXPECT_EQ(body.velocity(), Vector2{});

    body.SetBodyType(RigidbodyType2D::Dynamic);
    s.Step(10);
    const Vector3 now = ball.transform().position();
    EXPECT_FLOAT_EQ(now.x, held.x);  // falls from rest
    EXPECT_NEAR(now.y, held.y - 0.5f * 9.81f * 0.2f * 0.2f, 0.05f);
    EXPECT_EQ(body.mass(), 1);  // its settings survive the round trip
}

TEST(PhysicsBody, MovePositionCarriesAKinematicBodyAndPushes) {
    PhysicsTestScene s;
    s.Ground(0);
    GameObject& gate = s.Box("Gate", {0, 0.5f}, {0.5f, 1});
    auto& body = *gate.GetComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    GameObject& crate = s.Box("Crate", {1, 0.5f});
    for (int i = 1; i <= 25; ++i) {
        body.MovePosition({0.1f * i, 0.5f});
        s.Step();
        EXPECT_NEAR(gate.transform().position().x, 0.1f * i, 1e-4);
        EXPECT_EQ(body.velocity(), Vector2{});
    }
    EXPECT_GT(crate.transform().position().x, 2.5f);  // pushed along
}

namespace {
// A little level: a tower, a ball thrown at it, and pieces that break into debris on hard hits.
struct Breakable : Behaviour {
    COMPONENT_TYPE(Breakable)
    void OnCollisionEnter2D(const Collision2D& c) override {
        float impulse = 0;
        for (int i = 0; i < c.contactCount(); ++i) impulse = std::max(impulse, c.GetContact(i).normalImpulse);
        if (impulse < 2 || gameObject().IsDestroying()) return;
        const Vector2 at = transform().position().xy();
        Destroy(gameObject());
        for (int k = 0; k < 2; ++k) {
            GameObject& d = gameObject().scene().CreateObject("Debris");
            d.transform().SetPosition({at.x + 0.3f * k, at.y});
            d.AddComponent<Rigidbody2D>().SetVelocity({k ? 1.5f : -1.5f, 2});
            d.AddComponent<CircleCollider2D>().SetRadius(0.15f);
        }
    }
};

std::vector<float> RunLevel() {
    PhysicsTestScene s;
    GameObject& map = s.engine.scene().CreateObject("Map");
    map.transform().SetPosition({0.5f, -0.25f});
    map.transform().SetLocalRotation(3);
    s.Ground(0).transform().SetParent(&map.transform());
    for (int i = 0; i < 12; ++i) {
        GameObject& piece = s.Box("Piece", {4 + 0.02f * (i % 3), 0.5f + i}, {1, 1}, 1 + 0.1f * i);
        piece.transform().SetParent(&map.transform());
        piece.AddComponent<Breakable>();
    }
    GameObject& ball = s.Ball("Ball", {-4, 3}, 0.4f, 3);
    ball.GetComponent<Rigidbody2D>()->SetVelocity({14, 3});
    for (int i = 0; i < 240; ++i) s.engine.Frame(1.0f / 60);
    std::vector<float> out;
    for (GameObject* root : s.engine.scene().Roots())
        for (Rigidbody2D* rb : root->GetComponentsInChildren<Rigidbody2D>()) {
            const Vector3 p = rb->transform().position();
            out.insert(out.end(), {p.x, p.y, rb->transform().rotation(), rb->velocity().x});
        }
    return out;
}
}  // namespace

TEST(PhysicsBody, TwoRunsAreBitIdentical) {
    const std::vector<float> first = RunLevel();
    // Some unrelated churn in between, so handles and allocations differ in the second run.
    {
        PhysicsTestScene noise;
        for (int i = 0; i < 50; ++i) noise.Ball("Noise", {0.3f * i, 0});
        noise.Step(3);
    }
    const std::vector<float> second = RunLevel();
    ASSERT_EQ(first.size(), second.size());
    ASSERT_GT(first.size(), 12u * 4);  // debris was made
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}
