/*
 * Builds map devices from their resource templates, sends small physics bodies at them and checks
 * what the device does to itself, to the body or to the game flags. A typical test places the
 * device, runs a frame so its components are awake, drops or shoots a ball, advances simulated
 * time and then reads the result. Tests that go through several cases in one scene give each
 * device its own spot, since devices of earlier cases stay where they are. The path and wave cone
 * tests check pure geometry and do without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"
#include "animals/AnimalInterfaces.h"
#include "core/GameManager.h"
#include "platform/AreaEffector2D.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/Instantiate.h"
#include "platform/Path2D.h"
#include "platform/Physics2D.h"
#include "platform/Resources.h"
#include "platform/Rigidbody2D.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "world/PhysicSpriteGameobj.h"
#include "world/devices/FanTrigger.h"
#include "world/devices/GateTrigger.h"
#include "world/devices/IdentifyPortal.h"
#include "world/devices/Invisible.h"
#include "world/devices/Lightning.h"
#include "world/devices/Mushroom.h"
#include "world/devices/Portal.h"
#include "world/devices/Saw.h"
#include "world/devices/SnowStormAutoPosition.h"
#include "world/devices/WaveForceVer2.h"

namespace {
// Something the lightning takes out: it only counts the hits.
struct Zappable final : Component, ILightningTarget {
    COMPONENT_TYPE(Zappable)
    int hits = 0;
    void OnLightningHit() override { ++hits; }
};

class DevicesTest : public GameFixture {
protected:
    DevicesTest() {
        Physics2D::Current();
        gm = GameManager::Instance();
    }
    // The loaded template is dereferenced unchecked, so the path must name an existing resource.
    // The returned reference belongs to the new instance, not to the template.
    GameObject& Device(const std::string& tpl, Vector3 at = {}, float rotation = 0) {
        return Instantiate(*Resources::Load(tpl), at, rotation);
    }
    // The layer, and in some tests the tag, decides how a device treats the ball. With a gravity
    // of 0 it keeps its velocity and flies straight, which makes its path easy to predict.
    GameObject& Ball(Vector2 at, int layer = 0, float radius = 0.2f, float gravity = 1) {
        GameObject& o = scene().CreateObject("Ball");
        o.SetLayer(layer);
        o.transform().SetPosition(at);
        o.AddComponent<Rigidbody2D>().SetGravityScale(gravity);
        o.AddComponent<CircleCollider2D>().SetRadius(radius);
        return o;
    }
    // The box is 1 high and centred half a unit under the requested top: a top of 0.8 puts the
    // centre at 0.3. It reaches from x = -40 to x = 40.
    GameObject& Floor(float top = 0) {
        GameObject& o = scene().CreateObject("Ground");
        o.SetLayer(6);
        o.transform().SetPosition({0, top - 0.5f});
        o.AddComponent<BoxCollider2D>().SetSize({80, 1});
        return o;
    }
    // Each frame lasts exactly one fixed delta, so the count is meant as physics steps and a loop
    // can stop close to the moment of contact.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(Time::kFixedDelta);
    }
    static Rigidbody2D& Body(GameObject& o) { return *o.GetComponent<Rigidbody2D>(); }
    GameManager* gm = nullptr;
};

// A fan's button is used up by the first body to land on it; only a structure piece or an animal switches
// the fan (a fan that starts off goes on, one that starts on goes off), and the plate sinks.
TEST_F(DevicesTest, AFanButtonIsUsedUpByTheFirstBodyAndSwitchesOnlyForPiecesAndAnimals) {
    struct Case {
        const char* name;
        const char* fan;
        int layer;
        const char* tag;
        bool switches;
    };
    const Case cases[] = {
        {"debris on layer 0", "Devices/Fan", 0, "Untagged", false},
        {"an enemy (layer 9) does not switch a fan", "Devices/Fan", 9, "Untagged", false},
        {"a structure piece", "Devices/Fan", 8, "Untagged", true},
        {"an animal", "Devices/Fan", 10, "Bird", true},
        {"a piece turns a running fan off", "Devices/FanOff", 8, "Untagged", true},
    };
    Floor(0);
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ten units between cases keep a ball away from the fans left over from earlier ones.
        x += 10;
        GameObject& fan = Device(c.fan, {x, 0, 0});
        Frames(1);
        auto& trigger = *fan.GetComponentInChildren<FanTrigger>();
        auto& wind = *fan.Find("Wind")->GetComponent<AreaEffector2D>();
        // A trigger that turns its fan on belongs to a fan that starts off, hence the negation.
        const bool startsOn = !trigger.turnsOn;
        EXPECT_EQ(wind.enabled(), startsOn);
        // Read before the ball drops, as the reference for how far the plate sinks.
        const float plateY = trigger.button->position().y;

        GameObject& first = Ball({x - 2.5f, 1.5f}, c.layer);
        first.SetTag(c.tag);
        Seconds(1);
        // Holds for debris and enemies too: they spend the button without switching the fan.
        EXPECT_TRUE(trigger.fired);
        // Comparing with != flips the starting state only when the case switches: a running fan
        // (true) hit by a piece (true) gives false, so off, while a stopped fan hit by debris
        // (false, false) stays off.
        EXPECT_EQ(wind.enabled(), startsOn != c.switches);
        EXPECT_EQ(fan.Find("Wind")->GetComponent<BoxCollider2D>()->enabled(), wind.enabled());
        EXPECT_EQ(fan.Find("Wind")->GetComponent<SpriteRenderer>()->enabled(), wind.enabled());
        EXPECT_NEAR(trigger.button->position().y, plateY - (c.switches ? 0.1f : 0), 1e-5f);

        // Used up: a qualifying body after it changes nothing.
        Destroy(first);
        // Dropped from the same spot as the first ball, and an animal, so it would switch the fan
        // if the button still worked. The first ball is destroyed beforehand to leave the button
        // clear.
        Ball({x - 2.5f, 1.5f}, 10).SetTag("Bird");
        Seconds(1);
        EXPECT_EQ(wind.enabled(), startsOn != c.switches);
    }
}

// A gate button pressed by a piece, an enemy or an animal slides the gate along the opposite of its up
// axis, a fixed step per frame, until it has travelled travelFactor x its height scale.
TEST_F(DevicesTest, AGateSlidesOpenByItsTravel) {
    struct Case {
        const char* name;
        int layer;
        bool opens;
    };
    Floor(0);
    float x = 0;
    for (const Case& c : {Case{"an enemy", 9, true}, Case{"debris", 0, false}}) {
        SCOPED_TRACE(c.name);
        x += 10;
        GameObject& gate = Device("Devices/Gate", {x, 0, 0});
        Frames(1);
        auto& trigger = *gate.GetComponentInChildren<GateTrigger>();
        Transform& bar = trigger.gate->transform();
        // A copy of the starting place, because the bar's transform changes as the gate slides.
        const Vector2 start = bar.position().xy();
        Ball({x - 2.5f, 1.5f}, c.layer);
        Seconds(2);
        const Vector2 moved = bar.position().xy() - start;
        if (!c.opens) {
            EXPECT_NEAR(moved.magnitude(), 0, 1e-4f);
            continue;
        }
        // The bar stands upside down in the template, so it opens upwards.
        EXPECT_NEAR(moved.x, 0, 1e-3f);
        // The gate moves in whole steps and stops once the travel is reached, so it may overshoot
        // by up to one step. The two bounds allow exactly that, plus a little rounding.
        EXPECT_GE(moved.y, trigger.travelFactor);
        EXPECT_LE(moved.y, trigger.travelFactor + trigger.stepPerFrame + 1e-3f);
    }
}

// The beam hides while something blocks it and shows again once the way is clear; an animal flying in is
// taken out; the button switches it off for good.
TEST_F(DevicesTest, ALightningBeamHidesWhileBlockedAndGoesOffByItsButton) {
    GameObject& device = Device("Devices/Lightning", {0, 3, 0});
    Frames(2);
    Lightning& beam = *device.GetComponentInChildren<Lightning>();
    // The beam counts as visible only when both its renderer and its component are enabled.
    auto visible = [&] { return beam.beamRenderer->enabled() && beam.beamComponent->enabled(); };
    EXPECT_TRUE(visible());
    EXPECT_NEAR(beam.length, 4, 1e-5f);

    GameObject& block = scene().CreateObject("Block");
    block.SetLayer(8);
    // The block covers x from 0.75 to 1.25 and y from 2 to 4, so it lies across the height of the
    // device at y = 3.
    block.transform().SetPosition({1, 3});
    block.AddComponent<BoxCollider2D>().SetSize({0.5f, 2});
    Steps(2);
    // Checked one by one, because a false visible() would also come from just one of the two being
    // off.
    EXPECT_FALSE(beam.beamRenderer->enabled());
    EXPECT_FALSE(beam.beamComponent->enabled());
    Destroy(block);
    Steps(2);
    EXPECT_TRUE(visible());

    // Both flags start set, so finding them false later shows that the hit cleared them.
    gm->isSkillRunning = gm->isYellowFlying = true;
    GameObject& animal = Ball({-1, 5}, 10, 0.2f, 1);  // falls past the button
    auto& target = animal.AddComponent<Zappable>();
    Seconds(1);
    // Exactly one hit, although the ball takes several steps to fall through the beam.
    EXPECT_EQ(target.hits, 1);
    EXPECT_FALSE(gm->isSkillRunning);
    EXPECT_FALSE(gm->isYellowFlying);
    Destroy(animal);

    Floor(0.8f);
    Ball({0, 1.5f}, 8);  // onto the button
    Seconds(1);
    EXPECT_TRUE(beam.isOff);
    EXPECT_FALSE(visible());
    // The extra half second gives the beam time to come back, as it did after the block was
    // removed.
    Seconds(0.5);
    EXPECT_FALSE(visible()) << "off stays off though nothing blocks it";
}

TEST(PortalLookTest, PairIdPicksTheLook) {
    // Pairs 0 to 3 map to the look of the same number, and higher ones fall back on those four. It
    // is not a plain remainder by four: 4 gives 0 and 7 and 11 give 3, but 5 gives 2 where the
    // remainder would be 1.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 2}, {7, 3}, {4, 0}, {11, 3}};
    for (auto [pair, look] : cases) EXPECT_EQ(Portal::LookIndex(pair), look) << pair;
}

// A body entering one portal leaves its partner at the same place relative to it, along the partner's up
// axis at the speed it had, and is not sent straight back; portals of another pair ignore it.
TEST_F(DevicesTest, APortalSendsABodyOutAlongTheExitAtTheSameSpeed) {
    GameObject& entry = Device("Devices/Portal", {0, 0, 0});
    GameObject& exit = Device("Devices/Portal", {10, 5, 0}, 90);  // up axis (-1, 0)
    GameObject& other = Device("Devices/Portal", {-10, 5, 0});
    // The pair ids are set before the first frame, so the portals already have them when they
    // start running.
    for (GameObject* p : {&entry, &exit}) p->GetComponent<Portal>()->pairId = 5;
    other.GetComponent<Portal>()->pairId = 2;
    Frames(1);
    const std::vector<Ref<SpriteRenderer>>& looks = exit.GetComponent<Portal>()->looks;
    // Pair 5 uses look 2, so that renderer alone is enabled.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(looks[static_cast<size_t>(i)]->enabled(), i == 2) << i;

    GameObject& ball = Ball({-2, 0.1f}, 10, 0.2f, 0);
    Rigidbody2D& body = Body(ball);
    body.SetVelocity({5, 0});
    int steps = 0;
    // Ends once the ball is past x = 5, with 200 steps as a guard against an endless loop. A ball
    // flying straight on could get there as well, so the proof of the passage is in the velocity
    // and position checks below.
    while (body.position().x < 5 && steps < 200) {
        Steps(1);
        ++steps;
    }
    ASSERT_LT(steps, 200) << "never went through";
    // It went in at (5, 0) and the exit's up axis is (-1, 0), so the same speed comes out as (-5,
    // 0).
    EXPECT_NEAR(body.velocity().x, -5, 1e-3f);
    EXPECT_NEAR(body.velocity().y, 0, 1e-3f);
    // Accepts a distance from the exit between 0.05 and 0.95, since the ball may have moved on a
    // little by the time the loop sees it.
    EXPECT_NEAR(Vector2::Distance(body.position(), {10, 5}), 0.5f, 0.45f);
    // The marker is on the body just after the passage and is gone 0.15 seconds later.
    EXPECT_TRUE(ball.GetComponent<IdentifyPortal>());
    Seconds(0.15);
    EXPECT_FALSE(ball.GetComponent<IdentifyPortal>());
    // At 5 units per second, 0.15 seconds carry the ball 0.75 to the left, from x = 10 to about
    // 9.25.
    EXPECT_LT(body.position().x, 9.5f) << "carried on out of the exit";
}

// A mushroom throws a dynamic body along its up axis at its bounce speed, whatever it came with; it
// ignores kinematic bodies.
TEST_F(DevicesTest, AMushroomReplacesVelocityAndIgnoresKinematicBodies) {
    struct Case {
        const char* name;
        float rotation;
        bool kinematic;
    };
    float x = 0;
    for (const Case& c : {Case{"upright", 0, false}, Case{"tilted", 45, false}, Case{"kinematic", 0, true}}) {
        SCOPED_TRACE(c.name);
        x += 10;
        GameObject& mushroom = Device("Devices/Mushroom", {x, 0, 0}, c.rotation);
        Frames(1);
        Mushroom& m = *mushroom.GetComponent<Mushroom>();
        GameObject& ball = Ball({x - 1.2f, 3}, 0, 0.2f, 0);
        Rigidbody2D& body = Body(ball);
        if (c.kinematic) body.SetBodyType(RigidbodyType2D::Kinematic);
        // Aimed at the mushroom: from (x - 1.2, 3) this velocity reaches (x, 0) after one second.
        const Vector2 incoming{1.2f, -3};
        body.SetVelocity(incoming);
        // Stops at the first touch, so the velocity is read before anything else can change it. A
        // kinematic ball triggers nothing and runs on until it is below y = -2 or the steps run
        // out.
        for (int i = 0; i < 120 && !m.isTriggered && body.position().y > -2; ++i) Steps(1);
        if (c.kinematic) {
            EXPECT_FALSE(m.isTriggered);
            EXPECT_EQ(body.velocity(), incoming);
            continue;
        }
        ASSERT_TRUE(m.isTriggered);
        // A tilt of 45 degrees turns up into about (-0.71, 0.71). The incoming (1.2, -3) must
        // leave no trace in the result.
        const Vector2 up = mushroom.transform().TransformDirection({0, 1});
        EXPECT_NEAR(body.velocity().x, up.x * m.bounceSpeed, 1e-3f);
        EXPECT_NEAR(body.velocity().y, up.y * m.bounceSpeed, 1e-3f);
        // The mushroom stays triggered for a while after a throw and must be ready again within
        // 3.1 seconds.
        Seconds(3.1);
        EXPECT_FALSE(m.isTriggered);
    }
}

TEST(PathTest, EndBehaviours) {
    Engine engine;
    GameObject& o = engine.scene().CreateObject("Path");
    o.transform().SetPosition({1, 1});
    Path2D& path = o.AddComponent<Path2D>();
    // Points are relative to the object at (1, 1), so this path of length 4 runs from (1, 1) to
    // (5, 1) in the world.
    path.points = {{0, 0}, {4, 0}};
    struct Case {
        float distance;
        EndOfPath end;
        Vector2 at;
    };
    // On a length of 4, Loop wraps 5 to 1 and -1 to 3. Reverse walks back from the end, so 5
    // becomes 3, 9 becomes 1 after a full return trip, and -1 becomes 1. Stop clamps 5 to 4 and -1
    // to 0.
    const Case cases[] = {
        {1, EndOfPath::Loop, {2, 1}},    {5, EndOfPath::Loop, {2, 1}},    {-1, EndOfPath::Loop, {4, 1}},
        {5, EndOfPath::Reverse, {4, 1}}, {9, EndOfPath::Reverse, {2, 1}}, {-1, EndOfPath::Reverse, {2, 1}},
        {5, EndOfPath::Stop, {5, 1}},    {-1, EndOfPath::Stop, {1, 1}},
    };
    for (const Case& c : cases) {
        const Vector2 p = path.PointAtDistance(c.distance, c.end);
        EXPECT_NEAR(p.x, c.at.x, 1e-5f) << c.distance << " " << static_cast<int>(c.end);
        EXPECT_NEAR(p.y, c.at.y, 1e-5f) << c.distance << " " << static_cast<int>(c.end);
    }
    path.points = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    path.closed = true;
    // Three drawn sides of 2 make 6, and closing the path adds the fourth.
    EXPECT_FLOAT_EQ(path.length(), 8);
    // The first three sides use up 6, and the remaining 1 leads from (0, 2) down to (0, 1), which
    // is (1, 2) in the world.
    const Vector2 back = path.PointAtDistance(7, EndOfPath::Loop);  // on the closing side
    EXPECT_NEAR(back.x, 1, 1e-5f);
    EXPECT_NEAR(back.y, 2, 1e-5f);
}

// The saw runs its path and destroys in one touch any piece whose last threshold is below 1000.
TEST_F(DevicesTest, ASawDestroysPiecesBelowAThousand) {
    struct Case {
        std::vector<float> thresholds;
        bool destroyed;
    };
    // Only the last threshold decides: 999.5 at the end of three is destroyed, while 1500 saves a
    // piece whose first threshold is just 20. Exactly 1000 survives.
    const Case cases[] = {{{999}, true}, {{10, 500, 999.5f}, true}, {{1000}, false}, {{20, 1500}, false}};
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thresholds.back());
        y += 5;
        GameObject& saw = Device("Devices/Saw", {0, y, 0});
        GameObject& piece = Instantiate(*Resources::Load("Pieces/WoodBlock"), Vector3{1.5f, y, 0}, 0);
        auto& p = *piece.GetComponent<PhysicSpriteGameobj>();
        p.thresholds = c.thresholds;
        Body(piece).SetBodyType(RigidbodyType2D::Dynamic);
        Body(piece).SetGravityScale(0);
        // Reads as empty once the piece is destroyed, so the outcome can be checked without
        // touching a dead object.
        Ref<GameObject> ref(&piece);
        Frames(1);
        const Saw& blade = *saw.GetComponentInChildren<Saw>();
        Seconds(2);
        EXPECT_EQ(!ref, c.destroyed);
        // The piece is read only if it survived. Thresholds of 20 and 1500 leave it at stage 1, as
        // the touch passes the first but not the last, and a lone 1000 leaves it at stage 0.
        if (!c.destroyed) EXPECT_EQ(p.stage, c.thresholds.size() == 1 ? 0 : 1);
        // The saw has to keep travelling, even past a piece it could not destroy.
        EXPECT_GT(blade.distance, 3.9f);
    }
}

TEST(WaveConeTest, SixtyDegreeCones) {
    const auto at = [](float degrees) {
        return Vector2{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)} * 2;
    };
    // A 60 degree cone reaches 30 degrees to either side of the horizontal, and there is one on
    // the right and one on the left. So 29.5 is inside and 30.5 outside, 160 and 200 are 20 away
    // from 180 and inside, and 215 is 35 away and outside.
    const std::pair<float, bool> cases[] = {{0, true},    {20, true},  {29.5f, true}, {30.5f, false},
                                            {90, false},  {160, true}, {180, true},   {200, true},
                                            {215, false}, {-20, true}, {270, false}};
    for (auto [degrees, inside] : cases) EXPECT_EQ(WaveForceVer2::InCone(at(degrees), 60), inside) << degrees;
    // A body right at the centre has no direction and counts as inside.
    EXPECT_TRUE(WaveForceVer2::InCone({0, 0}, 60));
}

// The two-sided wave flings the dynamic bodies of its cones away from it, nearer ones harder; straight
// above it, out of reach or kinematic, nothing moves.
TEST_F(DevicesTest, TheTwoSidedWavePushesOnlyInsideItsCones) {
    GameObject& device = Device("Devices/WaveForceVer2", {0, 0, 0});
    WaveForceVer2& wave = *device.GetComponent<WaveForceVer2>();
    const float c20 = std::cos(20 * kDeg2Rad) * 2, s20 = std::sin(20 * kDeg2Rad) * 2;
    struct Case {
        const char* name;
        Vector2 at;
        bool kinematic;
        bool pushed;
    };
    // Each unpushed case fails for one reason only: the kinematic body, for instance, is within
    // reach and about 11 degrees below the horizontal, so its body type alone keeps it still.
    const Case cases[] = {
        {"straight above", {0, 2}, false, false},
        {"20 degrees up, right", {c20, s20}, false, true},
        {"20 degrees up, left", {-c20, s20}, false, true},
        {"beyond the radius", {4.5f, 0}, false, false},
        {"kinematic", {1, -0.2f}, true, false},
    };
    // Filled in the order of the cases, so one index fits both.
    std::vector<Rigidbody2D*> bodies;
    for (const Case& c : cases) {
        Rigidbody2D& b = Body(Ball(c.at, 0, 0.1f, 0));
        if (c.kinematic) b.SetBodyType(RigidbodyType2D::Kinematic);
        bodies.push_back(&b);
    }
    Steps(1);
    wave.CreateWave();
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Vector2 v = bodies[i]->velocity();
        if (!cases[i].pushed) {
            // An exact comparison works because the balls have no gravity and nothing else moves
            // them.
            EXPECT_EQ(v, Vector2{});
            continue;
        }
        // With a minimum of 1, a maximum of 4 and a radius of 4, a distance of 2 gives 1 + (4 -
        // 1.5) = 3.5. It scales the offset itself, so the body leaves at 2 x 3.5 = 7 units per
        // second.
        const float factor = 1 + (4 - 2.0f / 4 * 3);  // min + (max - d / r (max - min)) at d = 2
        EXPECT_NEAR(v.x, cases[i].at.x * factor, 1e-3f);
        EXPECT_NEAR(v.y, cases[i].at.y * factor, 1e-3f);
    }
}

TEST_F(DevicesTest, InvisibleBlocksAimingWhileEnabled) {
    GameObject& marker = Device("Devices/Invisible");
    // Instantiating the marker does not set the flag yet; activating it does, and deactivating it
    // clears it again.
    EXPECT_FALSE(gm->isOverlayOpen);
    marker.SetActive(true);
    EXPECT_TRUE(gm->isOverlayOpen);
    marker.SetActive(false);
    EXPECT_FALSE(gm->isOverlayOpen);
}

TEST_F(DevicesTest, TheSnowStormSitsInTheViewsTopLeftCorner) {
    Screen::SetSize(1920, 1080);
    GameObject& eye = scene().CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({3, 2, -10});
    eye.AddComponent<Camera>().orthographicSize = 6;
    // As a child of the camera, the storm has a local position measured from the middle of the
    // view, so the camera's own place at (3, 2) drops out.
    GameObject& storm = Instantiate(*Resources::Load("Devices/SnowStorm"), &eye.transform());
    Frames(1);
    // The view is 6 high from its centre, and 6 x 1920 / 1080 is about 10.67 wide to the left.
    EXPECT_NEAR(storm.transform().localPosition().x, -6 * 1920.0f / 1080, 1e-3f);
    EXPECT_NEAR(storm.transform().localPosition().y, 6, 1e-5f);
}
}  // namespace
