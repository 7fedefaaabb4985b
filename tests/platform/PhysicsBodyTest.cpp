/*
 * Checks physics bodies, colliders, joints and effectors by stepping small scenes and comparing
 * positions and velocities with hand-worked values. PhysicsTestScene supplies the engine, the
 * ground and ready-made balls and boxes, and one Step advances 0.02 s. Tests change components
 * between steps, so they also show when a change reaches the simulation. The last two play a whole
 * level twice and demand identical bits, which makes them sensitive to the order in which bodies
 * are created and contacts are solved.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "fixtures/PhysicsTestScene.h"
#include "platform/AreaEffector2D.h"
#include "platform/CapsuleCollider2D.h"
#include "platform/ConstantForce2D.h"
#include "platform/FixedJoint2D.h"
#include "platform/Instantiate.h"
#include "platform/PlatformComponents.h"
#include "platform/PolygonCollider2D.h"
#include "platform/Template.h"

TEST(PhysicsBody, ShapesRestAtTheirScaledSize) {
    // Where each shape's centre comes to rest on ground at y = 0 tells its size in the world.
    struct Case {
        const char* name;
        Vector3 scale;
        std::function<void(GameObject&)> add;
        float restY;
    };
    // The resting height is the distance from the object's position to the lowest point of its
    // scaled shape. A unit box scaled by 3 in y rests at 1.5. For the mirrored circle the sign is
    // dropped and the larger axis counts, so 0.5 * 2 = 1.
    const Case cases[] = {
        {"box", {1, 1, 1}, [](GameObject& o) { o.AddComponent<BoxCollider2D>().SetSize({2, 1}); }, 0.5f},
        {"scaled box", {2, 3, 1}, [](GameObject& o) { o.AddComponent<BoxCollider2D>().SetSize({1, 1}); }, 1.5f},
        {"rounded box", {1, 1, 1},
         [](GameObject& o) {
             auto& b = o.AddComponent<BoxCollider2D>();
             // The edge radius is added outside the box: 0.5 + 0.25 = 0.75.
             b.SetSize({1, 1});
             b.SetEdgeRadius(0.25f);
         },
         0.75f},
        {"mirrored circle", {-2, 1, 1}, [](GameObject& o) { o.AddComponent<CircleCollider2D>().SetRadius(0.5f); }, 1.0f},
        {"offset circle", {1, 1, 1},
         [](GameObject& o) {
             auto& c = o.AddComponent<CircleCollider2D>();
             c.SetRadius(0.5f);
             // The circle's centre is 1 below the object and its radius 0.5, so the object itself
             // rests at 1.5.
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
             // The flip also reverses the winding of the points, so the shape must work with
             // either. The legs reach from y = 1 in local space to -1 below the object, which puts
             // it at 1.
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
        // Without this, a tall shape such as the upright capsule could tip over and rest at
        // another height.
        o.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
        c.add(o);
        // Three seconds: the fall from y = 4 takes less than one, and the rest lets the body
        // settle.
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
    // The larger circle now overlaps the ground, and the solver has to push the ball up to its new
    // resting height.
    ball.GetComponent<CircleCollider2D>()->SetRadius(1.5f);
    s.Step(60);
    EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.02f);
    ball.GetComponent<CircleCollider2D>()->SetRadius(0);  // no shape left: it falls through
    // In 0.6 s the ball falls about 1.8 units, enough to take its centre from 1.5 to just below 0.
    s.Step(30);
    EXPECT_LT(ball.transform().position().y, 0);
}

TEST(PhysicsBody, FixedJointHoldsUntilDisabled) {
    PhysicsTestScene s;
    GameObject& anchor = s.Box("Anchor", {0, 5});
    anchor.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    // Boxes one unit wide stand 1.2 apart, so they do not touch and only the joints can hold them
    // up.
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
    // A free fall of 0.6 s covers about 1.8 units, from 5 to roughly 3.2.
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
    // The limit lies between the two loads tried below: about 9.8 N at mass 1 and about 49 N at
    // mass 5.
    joint.SetBreakForce(30);
    // A Ref reads as null once its component is gone, so it can be tested after the joint breaks;
    // the plain reference must not be used then.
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
    // At 3 units per second for 0.2 s the ball moves about 0.6 to the right.
    s.Step(10);
    const Vector3 held = ball.transform().position();
    EXPECT_GT(held.x, 0.5f);

    body.SetBodyType(RigidbodyType2D::Static);
    s.Step(20);
    // Compared exactly, because a static body must not drift at all, not even by rounding.
    EXPECT_EQ(ball.transform().position(), held);
    EXPECT_EQ(body.velocity(), Vector2{});

    body.SetBodyType(RigidbodyType2D::Dynamic);
    s.Step(10);
    const Vector3 now = ball.transform().position();
    // The old sideways speed must not come back with the dynamic type, so x stays exactly as it
    // was.
    EXPECT_FLOAT_EQ(now.x, held.x);  // falls from rest
    // The formula gives about 0.196 for 0.2 s of fall; stepping in slices of 0.02 s gives slightly
    // more, which the tolerance allows for.
    EXPECT_NEAR(now.y, held.y - 0.5f * 9.81f * 0.2f * 0.2f, 0.05f);
    EXPECT_EQ(body.mass(), 1);  // its settings survive the round trip
}

TEST(PhysicsBody, MovePositionCarriesAKinematicBodyAndPushes) {
    PhysicsTestScene s;
    s.Ground(0);
    GameObject& gate = s.Box("Gate", {0, 0.5f}, {0.5f, 1});
    auto& body = *gate.GetComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    // The crate's left side is at 0.5 and the gate's right side at 0.25, so the gate travels a
    // little before it touches.
    GameObject& crate = s.Box("Crate", {1, 0.5f});
    for (int i = 1; i <= 25; ++i) {
        // A new target for each step: 0.1 units in 0.02 s, a speed of 5. The gate must arrive
        // within that one step.
        body.MovePosition({0.1f * i, 0.5f});
        s.Step();
        EXPECT_NEAR(gate.transform().position().x, 0.1f * i, 1e-4);
        // The speed used to reach the target must not remain afterwards, or the gate would coast
        // on without a new target.
        EXPECT_EQ(body.velocity(), Vector2{});
    }
    EXPECT_GT(crate.transform().position().x, 2.5f);  // pushed along
}

TEST(PhysicsBody, ConstantForceAndAreaEffectorPush) {
    PhysicsTestScene s;
    // Held up against gravity by a constant force.
    GameObject& hover = s.Ball("Hover", {-10, 5});
    // The ball has mass 1, so 9.81 upwards cancels gravity exactly.
    hover.AddComponent<ConstantForce2D>().SetForce({0, 9.81f});
    // An updraft: a trigger turned by 90 degrees pushing along its own x axis, so upwards.
    GameObject& zone = s.engine.scene().CreateObject("Updraft");
    zone.transform().SetPosition({0, 0});
    zone.transform().SetLocalRotation(90);
    auto& area = zone.AddComponent<BoxCollider2D>();
    area.SetSize({4, 4});
    area.SetIsTrigger(true);
    area.SetUsedByEffector(true);
    // Twice the weight of a unit mass: after gravity a net upward push of one g remains.
    zone.AddComponent<AreaEffector2D>().SetForceMagnitude(2 * 9.81f);
    // A body of mass 1 with two colliders in the zone is pushed once: it rises at g.
    GameObject& lifted = s.Ball("Lifted", {0, 0}, 0.3f);
    // The part has no Rigidbody2D of its own, so its collider belongs to the body of its parent. A
    // push counted per collider would lift the ball with three g instead of one.
    GameObject& part = s.engine.scene().CreateObject("Part", &lifted.transform());
    part.transform().SetLocalPosition({0.5f, 0});
    part.AddComponent<CircleCollider2D>().SetRadius(0.3f);
    // Stands clear of the zone as a control: it must simply fall, reaching -4.9 after 0.5 s.
    GameObject& outside = s.Ball("Outside", {10, 0}, 0.3f);

    // Short enough that the lifted ball, which rises about 1.1 units, is still inside the zone,
    // whose top is 2 above its centre.
    s.Step(25);
    EXPECT_NEAR(hover.GetComponent<Rigidbody2D>()->velocity().y, 0, 1e-4);
    EXPECT_NEAR(hover.transform().position().y, 5, 1e-3);
    // The push starts once the first step has found the overlap: 24 steps up against 1 step falling.
    EXPECT_NEAR(lifted.GetComponent<Rigidbody2D>()->velocity().y, 9.81f * 0.02f * 23, 0.05f);
    EXPECT_NEAR(outside.GetComponent<Rigidbody2D>()->velocity().y, -9.81f * 0.5f, 0.05f);
    EXPECT_NEAR(lifted.GetComponent<Rigidbody2D>()->velocity().x, 0, 1e-3);
}

TEST(PhysicsBody, DebugDrawShowsShapesByKindAndContacts) {
    PhysicsTestScene s;
    s.Ground(0);
    GameObject& box = s.Box("Box", {0, 0.5f});
    GameObject& zone = s.engine.scene().CreateObject("Zone");
    zone.transform().SetPosition({5, 5});
    auto& trigger = zone.AddComponent<CircleCollider2D>();
    trigger.SetRadius(2);
    trigger.SetIsTrigger(true);
    s.Step(3);
    PhysicsDebugDraw draw;
    Physics2D::CollectDebugDraw(draw);
    ASSERT_EQ(draw.shapes.size(), 3u);
    // One bit for each kind seen: 1 for the trigger, 2 for the dynamic box, 4 for the static
    // ground. The sum 7 proves that all three were drawn, which the count alone would not.
    int found = 0;
    for (const PhysicsDebugShape& shape : draw.shapes) {
        // The zone is the only circle in the scene, so the shape alone identifies it.
        if (shape.circle) {
            EXPECT_EQ(shape.kind, PhysicsDebugShape::Kind::Trigger);
            EXPECT_EQ(shape.center, Vector2(5, 5));
            EXPECT_FLOAT_EQ(shape.radius, 2);
            found |= 1;
        } else if (shape.kind == PhysicsDebugShape::Kind::Dynamic) {
            ASSERT_EQ(shape.vertexCount, 4);
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::fabs(shape.vertices[i].x), 0.5f, 1e-4);
            EXPECT_NEAR(shape.center.y, box.transform().position().y, 1e-4);
            found |= 2;
        } else {
            EXPECT_EQ(shape.kind, PhysicsDebugShape::Kind::Static);
            found |= 4;
        }
    }
    EXPECT_EQ(found, 7);
    ASSERT_EQ(draw.contactPoints.size(), 2u);  // the box's two corners on the ground
    for (Vector2 p : draw.contactPoints) EXPECT_NEAR(p.y, 0, 0.02f);
    // No step follows, so the drawing has to read the sleep state at the moment it is collected.
    box.GetComponent<Rigidbody2D>()->Sleep();
    Physics2D::CollectDebugDraw(draw);
    EXPECT_EQ(draw.shapes.size(), 3u);  // the buffers are refilled, not appended to
    bool sleeping = false;
    for (const PhysicsDebugShape& shape : draw.shapes) sleeping |= shape.kind == PhysicsDebugShape::Kind::Sleeping;
    EXPECT_TRUE(sleeping);
}

TEST(PhysicsBody, BuiltFromATemplate) {
    // Comes first so that the type names in the JSON can be matched to component classes.
    RegisterPlatformComponents();
    auto tpl = Template::Parse(R"({
        "name": "Cart",
        "transform": {"position": [0, 3]},
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 3, "gravityScale": 0.5, "freezeRotation": true},
            {"type": "BoxCollider2D", "size": [2, 0.5], "friction": 0.1, "bounciness": 0.3}
        ],
        "children": [{
            "name": "Wheel",
            "transform": {"position": [0.8, -0.5]},
            "components": [
                {"type": "Rigidbody2D", "collisionDetectionMode": "Continuous"},
                {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": false},
                {"type": "FixedJoint2D", "connectedBody": {"ref": "..", "component": "Rigidbody2D"}}
            ]
        }]
    })", "Test/Cart");
    // Stops the test here on a parse error, since the template is dereferenced below.
    ASSERT_TRUE(tpl) << tpl.error();
    PhysicsTestScene s;
    GameObject& cart = Instantiate(**tpl);
    auto* body = cart.GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_EQ(cart.GetComponent<BoxCollider2D>()->size(), Vector2(2, 0.5f));
    EXPECT_FLOAT_EQ(cart.GetComponent<BoxCollider2D>()->sharedMaterial().bounciness, 0.3f);
    GameObject* wheel = cart.Find("Wheel");
    ASSERT_NE(wheel, nullptr);
    auto* joint = wheel->GetComponent<FixedJoint2D>();
    // The path ".." leads from the wheel to its parent, so the joint must refer to the cart's body
    // in this instance.
    EXPECT_EQ(joint->connectedBody(), body);
    EXPECT_EQ(wheel->GetComponent<Rigidbody2D>()->collisionDetectionMode(), CollisionDetectionMode2D::Continuous);
    // A collider belongs to the body on its own object before one further up, so the wheel does
    // not become part of the cart.
    EXPECT_EQ(wheel->GetComponent<CircleCollider2D>()->attachedRigidbody(), wheel->GetComponent<Rigidbody2D>());
    s.Step(20);
    EXPECT_TRUE(joint->isHolding());  // the kinematic cart carries its wheel
    // The cart stays at y = 3 because kinematic bodies do not fall, and the wheel hangs 0.5 below
    // it.
    EXPECT_NEAR(wheel->transform().position().y, 2.5f, 0.01f);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    // The mass was given while the body was kinematic and must still apply once it becomes
    // dynamic.
    EXPECT_FLOAT_EQ(body->mass(), 3);
}

namespace {
// A little level: a tower, a ball thrown at it, and pieces that break into debris on hard hits.
struct Breakable : Behaviour {
    // Replaces its object with two pieces of debris when a new contact is hard enough. The debris
    // carries no Breakable, so breaking cannot go on without end.
    COMPONENT_TYPE(Breakable)
    void OnCollisionEnter2D(const Collision2D& c) override {
        float impulse = 0;
        // The hardest contact point decides, not the sum, so a hit spread over two corners counts
        // as the stronger of the two.
        for (int i = 0; i < c.contactCount(); ++i) impulse = std::max(impulse, c.GetContact(i).normalImpulse);
        // Several collisions can arrive before the object is removed; the second condition keeps
        // it from breaking twice.
        if (impulse < 2 || gameObject().IsDestroying()) return;
        const Vector2 at = transform().position().xy();
        // Removal waits for the end of the frame, so gameObject() can still be used in the loop
        // below.
        Destroy(gameObject());
        for (int k = 0; k < 2; ++k) {
            GameObject& d = gameObject().scene().CreateObject("Debris");
            d.transform().SetPosition({at.x + 0.3f * k, at.y});
            // The first piece flies left and the second, placed 0.3 further right, flies right;
            // both start upwards.
            d.AddComponent<Rigidbody2D>().SetVelocity({k ? 1.5f : -1.5f, 2});
            d.AddComponent<CircleCollider2D>().SetRadius(0.15f);
        }
    }
};

// Builds the level in the given scene, plays four seconds and returns x, y, rotation and
// horizontal speed for each body found. The setup uses fixed numbers only, so any difference
// between two results comes from the engine.
std::vector<float> PlayLevel(PhysicsTestScene& s) {
    GameObject& map = s.engine.scene().CreateObject("Map");
    map.transform().SetPosition({0.5f, -0.25f});
    // The tilt and offset send the pieces through a rotated parent, so the conversion between
    // local and world transforms is part of what must repeat exactly.
    map.transform().SetLocalRotation(3);
    s.Ground(0).transform().SetParent(&map.transform());
    for (int i = 0; i < 12; ++i) {
        // The x offsets cycle through 0, 0.02 and 0.04 and the masses grow from 1 to 2.1, so the
        // tower is slightly uneven and heavier towards the top.
        GameObject& piece = s.Box("Piece", {4 + 0.02f * (i % 3), 0.5f + i}, {1, 1}, 1 + 0.1f * i);
        piece.transform().SetParent(&map.transform());
        piece.AddComponent<Breakable>();
    }
    GameObject& ball = s.Ball("Ball", {-4, 3}, 0.4f, 3);
    ball.GetComponent<Rigidbody2D>()->SetVelocity({14, 3});
    // Frames of 1/60 s do not match the fixed step of 0.02 s, so some frames run a step and others
    // none. The leftover time must be carried over in the same way in each run.
    for (int i = 0; i < 240; ++i) s.engine.Frame(1.0f / 60);
    std::vector<float> out;
    // The result follows the order of the hierarchy, so both runs must also create and keep their
    // objects in the same order.
    for (GameObject* root : s.engine.scene().Roots())
        for (Rigidbody2D* rb : root->GetComponentsInChildren<Rigidbody2D>()) {
            const Vector3 p = rb->transform().position();
            out.insert(out.end(), {p.x, p.y, rb->transform().rotation(), rb->velocity().x});
        }
    return out;
}

// Plays the level in an engine of its own, which is gone again when the result is returned.
std::vector<float> RunLevel() {
    PhysicsTestScene s;
    return PlayLevel(s);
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
    // Comparing bytes is stricter than comparing floats: 0 and -0 would differ here although ==
    // calls them equal.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

// A level played again in the same engine after the first play is thrown away: the old world's broad
// phase would hand out its ids in another order (and so solve contacts in another order); a renewed
// world plays it as a fresh engine does.
TEST(PhysicsBody, ARenewedWorldPlaysALevelAgainBitForBit) {
    // The reference result, from an engine in which nothing was played before.
    const std::vector<float> fresh = RunLevel();
    PhysicsTestScene s;
    PlayLevel(s);
    for (GameObject* root : s.engine.scene().Roots()) Destroy(*root);
    // Made before the step that removes the level, so the world is never empty in between.
    GameObject& left = s.Ball("Left behind", {0, 5});
    // Destroy takes effect at the end of a frame, so a step has to pass before the bodies are
    // gone.
    s.Step();
    EXPECT_FALSE(Physics2D::RenewIfEmpty());  // a body still lives in it
    Destroy(left);
    s.Step();
    // With the last body removed the world can be replaced. Without this call the second play
    // would start from the internal state left by the first.
    EXPECT_TRUE(Physics2D::RenewIfEmpty());
    const std::vector<float> again = PlayLevel(s);
    ASSERT_EQ(again.size(), fresh.size());
    EXPECT_EQ(std::memcmp(again.data(), fresh.data(), fresh.size() * sizeof(float)), 0);
}
