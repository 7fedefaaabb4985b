#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/PhysicsTestScene.h"
#include "platform/FixedJoint2D.h"
#include "platform/PolygonCollider2D.h"
#include "platform/Random.h"

namespace {
// Steps until the log holds an entry of that kind; false after maxSteps.
bool StepUntil(PhysicsTestScene& s, const ContactLog& log, const std::string& kind, int maxSteps = 200) {
    for (int i = 0; i < maxSteps; ++i) {
        if (log.Count(kind) > 0) return true;
        s.Step();
    }
    return log.Count(kind) > 0;
}
}  // namespace

TEST(PhysicsContact, BoxOnGroundEntersStaysEveryStepAndExits) {
    PhysicsTestScene s;
    auto& groundLog = s.Ground(0).AddComponent<ContactLog>();
    GameObject& box = s.Box("Box", {0, 2});
    auto& log = box.AddComponent<ContactLog>();

    ASSERT_TRUE(StepUntil(s, log, "Enter"));
    const ContactLog::Entry enter = *log.First("Enter");
    EXPECT_EQ(enter.other, "Ground");
    EXPECT_EQ(enter.points, 2);
    EXPECT_NEAR(enter.normal.y, 1, 1e-4);  // from the ground towards the box
    EXPECT_GT(enter.impulse, 0);
    ASSERT_EQ(groundLog.Count("Enter"), 1);
    EXPECT_EQ(groundLog.First("Enter")->other, "Box");
    EXPECT_NEAR(groundLog.First("Enter")->normal.y, -1, 1e-4);

    s.Step(10);
    ASSERT_EQ(log.Count("Stay"), 10);
    for (size_t i = 1; i < log.entries.size(); ++i) {
        EXPECT_EQ(log.entries[i].step, enter.step + i);
        EXPECT_EQ(log.entries[i].points, 2);
    }
    // At rest the ground carries the weight: m * g * dt per step.
    EXPECT_NEAR(log.entries.back().impulse, 1 * 9.81f * Time::kFixedDelta, 0.02);
    EXPECT_EQ(groundLog.Count("Stay"), 10);
    EXPECT_EQ(log.Count("Enter"), 1);

    box.transform().SetPosition({0, 5});  // moved by code: the body follows
    s.Step(3);
    EXPECT_EQ(log.Count("Exit"), 1);
    EXPECT_EQ(groundLog.Count("Exit"), 1);
    EXPECT_EQ(log.Count("Stay"), 10);
    EXPECT_EQ(log.First("Exit")->other, "Ground");
    EXPECT_EQ(log.First("Exit")->points, 0);
}

TEST(PhysicsContact, MovingBodiesCountsOnlyWhatMovesFasterThanAsked) {
    PhysicsTestScene s;
    s.Ground(0);
    s.Box("Low", {0, 0.5f});
    s.Box("High", {0, 3});
    s.Step(10);
    EXPECT_EQ(Physics2D::MovingBodies(0.25f, 90), 1);  // the high box falls, the low one stands
    EXPECT_EQ(Physics2D::MovingBodies(0.25f, 90, ~1), 0);  // both are on layer 0
    int steps = 0;
    while (Physics2D::MovingBodies(0.001f, 0.1f) > 0 && steps < 500) {
        s.Step();
        ++steps;
    }
    EXPECT_LT(steps, 500) << "the stack never came to rest";
    s.Step(60);  // and falls asleep after half a second at rest
    EXPECT_EQ(Physics2D::MovingBodies(-1, -1), 0);
}

TEST(PhysicsContact, FirstImpulseGrowsWithMassAndSpeed) {
    // A box landing flat from rest stops dead (no bounce): the solver's impulse on the first step is its
    // momentum m * v, with v = sqrt(2 g h), plus one step of weight.
    struct Case {
        float mass, height;
    };
    const Case cases[] = {{1, 0.5f}, {2, 0.5f}, {4, 0.5f}, {1, 2}, {1, 4.5f}, {3, 2}};
    float previousMomentum = 0, previousImpulse = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mass " << c.mass << " height " << c.height);
        PhysicsTestScene s;
        s.Ground(0);
        auto& log = s.Box("Box", {0, 0.5f + c.height}, {1, 1}, c.mass).AddComponent<ContactLog>();
        ASSERT_TRUE(StepUntil(s, log, "Enter"));
        const ContactLog::Entry& e = *log.First("Enter");
        const float v = std::sqrt(2 * 9.81f * c.height);
        EXPECT_NEAR(e.relativeVelocity.y, v, 0.12f * v);  // the ground, seen from the falling box, comes up
        const float expected = c.mass * (std::fabs(e.relativeVelocity.y) + 9.81f * Time::kFixedDelta);
        EXPECT_NEAR(e.impulse, expected, 0.1f * expected);
        const float momentum = c.mass * v;
        if (momentum > previousMomentum * 1.01f) EXPECT_GT(e.impulse, previousImpulse);
        previousMomentum = momentum;
        previousImpulse = e.impulse;
    }
}

TEST(PhysicsContact, TriggersReportEnterAndExitOnce) {
    // A concave zone (split into several convex pieces) and a zone resized every frame while the ball
    // passes through: both still tell each side once about entering and once about leaving.
    for (bool resized : {false, true}) {
        SCOPED_TRACE(resized ? "resized box zone" : "concave polygon zone");
        PhysicsTestScene s;
        GameObject& zone = s.engine.scene().CreateObject("Zone");
        zone.transform().SetPosition({0, 0});
        BoxCollider2D* box = nullptr;
        if (resized) {
            box = &zone.AddComponent<BoxCollider2D>();
            box->SetSize({3, 3});
            box->SetIsTrigger(true);
        } else {
            auto& u = zone.AddComponent<PolygonCollider2D>();
            u.SetPoints({{-2, -1.5f}, {2, -1.5f}, {2, 1.5f}, {1, 1.5f}, {1, -0.5f}, {-1, -0.5f}, {-1, 1.5f}, {-2, 1.5f}});
            u.SetIsTrigger(true);
        }
        auto& zoneLog = zone.AddComponent<ContactLog>();
        GameObject& ball = s.Ball("Ball", {0.2f, 4}, 0.9f);
        auto& ballLog = ball.AddComponent<ContactLog>();
        for (int i = 0; i < 120; ++i) {
            if (box) box->SetSize({3 + 0.01f * i, 3});
            s.Step();
        }
        EXPECT_LT(ball.transform().position().y, -4);  // it went through
        EXPECT_EQ(zoneLog.Count("TriggerEnter"), 1);
        EXPECT_EQ(zoneLog.Count("TriggerExit"), 1);
        EXPECT_EQ(ballLog.Count("TriggerEnter"), 1);
        EXPECT_EQ(ballLog.Count("TriggerExit"), 1);
        EXPECT_EQ(ballLog.entries.size(), 2u);  // no collision calls for a trigger
        ASSERT_EQ(zoneLog.entries.size(), 2u);
        EXPECT_EQ(zoneLog.entries[0].other, "Ball");
        EXPECT_LT(zoneLog.entries[0].step, zoneLog.entries[1].step);
    }
}

TEST(PhysicsContact, TurningIntoATriggerEndsTheCollisionAndEntersTheTrigger) {
    PhysicsTestScene s;
    GameObject& ground = s.Ground(0);
    auto& groundLog = ground.AddComponent<ContactLog>();
    GameObject& box = s.Box("Box", {0, 0.52f});
    s.Step(5);
    ASSERT_EQ(groundLog.Count("Enter"), 1);
    box.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    s.Step(2);
    EXPECT_EQ(groundLog.Count("Exit"), 1);
    EXPECT_EQ(groundLog.Count("TriggerEnter"), 1);
    box.GetComponent<BoxCollider2D>()->SetIsTrigger(false);
    box.transform().SetPosition({0, 0.52f});
    s.Step(2);
    EXPECT_EQ(groundLog.Count("TriggerExit"), 1);
    EXPECT_EQ(groundLog.Count("Enter"), 2);
}

namespace {
int callsAfterBreak = 0;
bool broken = false;

// Counts the calls its object gets once the Breaker has destroyed it.
struct AfterBreak : Behaviour {
    COMPONENT_TYPE(AfterBreak)
    void OnCollisionEnter2D(const Collision2D&) override { callsAfterBreak += broken; }
    void OnCollisionStay2D(const Collision2D&) override { callsAfterBreak += broken; }
    void OnCollisionExit2D(const Collision2D&) override { callsAfterBreak += broken; }
};

// Destroys whatever it hits and throws a new body out of the impact point.
struct Breaker : Behaviour {
    COMPONENT_TYPE(Breaker)
    bool immediate = true;
    int hits = 0;
    Ref<GameObject> spawned;
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++hits;
        broken = true;
        GameObject* other = c.gameObject();
        ASSERT_NE(other, nullptr);
        const Vector2 at = c.GetContact(0).point;
        if (immediate) DestroyImmediate(*other);
        else Destroy(*other);
        GameObject& debris = gameObject().scene().CreateObject("Debris");
        debris.transform().SetPosition({at.x + 3, at.y});
        debris.AddComponent<Rigidbody2D>().SetVelocity({0, 4});
        debris.AddComponent<CircleCollider2D>().SetRadius(0.2f);
        spawned = &debris;
    }
};
}  // namespace

TEST(PhysicsContact, CallbackMayDestroyTheOtherAndCreateABody) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        PhysicsTestScene s;
        s.Ground(-10);
        GameObject& target = s.Box("Target", {0, 0}, {1, 1});
        target.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        target.AddComponent<AfterBreak>();
        broken = false;
        callsAfterBreak = 0;
        Ref<GameObject> targetRef(&target);
        GameObject& ball = s.Ball("Ball", {0, 3});
        auto& breaker = ball.AddComponent<Breaker>();
        breaker.immediate = immediate;
        auto& ballLog = ball.AddComponent<ContactLog>();

        ASSERT_TRUE(StepUntil(s, ballLog, "Enter"));
        EXPECT_EQ(breaker.hits, 1);
        EXPECT_FALSE(targetRef);  // gone by the end of the frame at the latest
        ASSERT_TRUE(breaker.spawned);
        const float y0 = breaker.spawned->transform().position().y;
        s.Step(5);
        ASSERT_TRUE(breaker.spawned);
        EXPECT_GT(breaker.spawned->transform().position().y, y0);  // the new body flies
        // The ball is told once that the contact is over, with nothing left to show for the other side,
        // and then falls on through where the target was.
        EXPECT_EQ(ballLog.Count("Exit"), 1);
        EXPECT_EQ(ballLog.First("Exit")->other, "");
        EXPECT_EQ(ballLog.Count("Stay"), 0);
        s.Step(30);
        EXPECT_LT(ball.transform().position().y, -1);
        EXPECT_EQ(callsAfterBreak, 0);
    }
}

namespace {
// Does something drastic from inside a contact call: what a game script might do on a hit.
struct Mayhem : Behaviour {
    COMPONENT_TYPE(Mayhem)
    void Act(GameObject* other) {
        switch (Random::Range(0, 11)) {
            case 0: if (other) DestroyImmediate(*other); break;
            case 1: DestroyImmediate(gameObject()); break;
            case 2: if (other) Destroy(*other); break;
            case 3: {
                GameObject& o = gameObject().scene().CreateObject("New");
                o.transform().SetPosition({Random::Range(-4.0f, 4.0f), 3});
                o.AddComponent<Rigidbody2D>();
                o.AddComponent<CircleCollider2D>().SetRadius(0.3f);
                o.AddComponent<Mayhem>();
                break;
            }
            case 4: if (auto* c = GetComponent<CircleCollider2D>()) c->SetRadius(Random::Range(0.0f, 0.8f)); break;
            case 5: if (auto* c = GetComponent<Collider2D>()) c->SetIsTrigger(!c->isTrigger()); break;
            case 6: if (auto* b = GetComponent<Rigidbody2D>()) b->SetBodyType(static_cast<RigidbodyType2D>(Random::Range(0, 3))); break;
            case 7: gameObject().SetActive(false); break;
            case 8: if (auto* b = GetComponent<Rigidbody2D>()) Destroy(*b); break;
            case 9: if (auto* c = GetComponent<Collider2D>()) c->SetEnabled(!c->enabled()); break;
            case 10:
                if (Rigidbody2D* rb = other ? other->GetComponent<Rigidbody2D>() : nullptr)
                    gameObject().AddComponent<FixedJoint2D>().SetConnectedBody(rb);
                Physics2D::Raycast({0, 5}, {0, -1});
                break;
        }
    }
    void OnCollisionEnter2D(const Collision2D& c) override { Act(c.gameObject()); }
    void OnCollisionStay2D(const Collision2D& c) override {
        if (Random::Range(0, 20) == 0) Act(c.gameObject());
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        if (Random::Range(0, 3) == 0) Act(c.gameObject());
    }
    void OnTriggerEnter2D(Collider2D& other) override { Act(&other.gameObject()); }
    void OnTriggerExit2D(Collider2D& other) override { Act(&other.gameObject()); }
};
}  // namespace

TEST(PhysicsContact, HandlersMayTearTheSceneApart) {
    // Run under the address sanitizer this shows that no call touches what an earlier one destroyed.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        PhysicsTestScene s;
        s.Ground(-3);
        GameObject& zone = s.engine.scene().CreateObject("Zone");
        auto& u = zone.AddComponent<PolygonCollider2D>();
        u.SetPoints({{-2, -1}, {2, -1}, {2, 1}, {1, 1}, {1, 0}, {-1, 0}, {-1, 1}, {-2, 1}});
        u.SetIsTrigger(true);
        zone.AddComponent<Mayhem>();
        for (int i = 0; i < 30; ++i) {
            const Vector2 at{Random::Range(-4.0f, 4.0f), Random::Range(0.0f, 8.0f)};
            GameObject& o = i % 2 ? s.Ball("Ball", at, 0.4f) : s.Box("Box", at);
            o.AddComponent<Mayhem>();
            if (i % 5 == 0) {
                GameObject& part = s.engine.scene().CreateObject("Part", &o.transform());
                part.transform().SetLocalPosition({0.5f, 0});
                part.AddComponent<CircleCollider2D>().SetRadius(0.2f);
                part.AddComponent<Mayhem>();
            }
        }
        for (int f = 0; f < 200; ++f) s.engine.Frame(1.0f / 60);
        for (Rigidbody2D* rb : s.engine.scene().FindObjectsOfType<Rigidbody2D>())
            EXPECT_TRUE(std::isfinite(rb->position().x) && std::isfinite(rb->position().y));
    }
}
