#include <cmath>
#include <iostream>

#include "LauncherTestScene.h"
#include "animals/Bird.h"
#include "core/GameManager.h"
#include "core/Mode.h"
#include "launcher/AnimalStart.h"
#include "launcher/Crossbow.h"
#include "launcher/PointDirection.h"
#include "launcher/TutorialAnimal.h"
#include "platform/BoxCollider2D.h"
#include "platform/Instantiate.h"
#include "platform/Physics2D.h"
#include "platform/Resources.h"
#include "platform/Rigidbody2D.h"
#include "platform/Settings.h"
#include "platform/SpriteRenderer.h"

namespace {
constexpr float kStartAngle = 30;  // the template's barrel
constexpr float kRotateInput = 7;  // the stored default
const float kCos30 = std::cos(30 * kDeg2Rad);

class CrossbowTest : public LauncherTestScene {};

// The barrel turns by ROTATE_INPUT x the drag's component across the barrel (its local y), reversed with
// pull-back control, within the angle limits (-45, 80); the clamp takes the side the barrel turned to.
TEST_F(CrossbowTest, DragTurnsTheBarrel) {
    struct Case {
        const char* name;
        int pullBack;
        float dragY;
        float expected;
    };
    const Case cases[] = {
        {"drag up turns up", 0, 0.5f, kStartAngle + kRotateInput * 0.5f * kCos30},
        {"pull-back: the same drag turns down", 1, 0.5f, kStartAngle - kRotateInput * 0.5f * kCos30},
        {"a drag inside the dead zone does not turn", 0, 0.01f, kStartAngle},
        {"a long drag up stops at the upper limit", 0, 20, 80},
        {"pull-back: a long drag up stops at the lower limit", 1, 20, -45},
        {"pull-back: a long drag down stops at the upper limit", 1, -20, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->SetPullBackToControl(c.pullBack);
        Crossbow& launcher = MakeLauncher({TypeBird::Monkey});
        LoadFirstAnimal(launcher);
        ASSERT_TRUE(LoadedAnimal(launcher));
        Drag({0, 0}, {0, c.dragY});
        EXPECT_TRUE(launcher.IsAiming);
        EXPECT_NEAR(launcher.barrel->localRotation(), c.expected, 1e-3f);
        // The loaded animal points along the barrel.
        const Vector2 up = launcher.currentAnimal->TransformDirection({0, 1});
        EXPECT_NEAR(Vector2::Dot(up, launcher.BarrelRight()), 1, 1e-4f);
        Release({0, c.dragY});
        ClearLevel();
    }
}

// Every animal leaves at the launcher's speed times its own launch-speed scale, along the barrel.
TEST_F(CrossbowTest, ReleaseLaunchesAtTheLauncherSpeed) {
    struct Case {
        TypeBird animal;
        float scale;
    };
    for (const Case& c : {Case{TypeBird::Monkey, 1}, Case{TypeBird::Bigboi, 0.85f}, Case{TypeBird::Slothhh, 1.05f}}) {
        SCOPED_TRACE(KEnum::Name(c.animal));
        Crossbow& launcher = MakeLauncher({c.animal, TypeBird::Monkey});
        LoadFirstAnimal(launcher);
        Bird* bird = LoadedAnimal(launcher);
        ASSERT_TRUE(bird);
        Drag({0, 0}, {0, 0.2f});
        Release({0, 0.2f});
        EXPECT_TRUE(bird->isActiveAndEnabled());
        EXPECT_TRUE(bird->isFlying);
        EXPECT_EQ(launcher.lastLaunched.Get(), bird);
        EXPECT_EQ(launcher.animalQueue.size(), 1u);
        EXPECT_EQ(bird->launchIndex, 1);
        const Vector2 v = bird->GetBody()->velocity();
        EXPECT_NEAR(v.magnitude(), launcher.maxLaunchSpeed * c.scale, 1e-3f);
        EXPECT_NEAR(Vector2::Dot(v.normalized(), launcher.BarrelRight()), 1, 1e-4f);
        ClearLevel();
    }
}

// The next animal jumps in as soon as the flying one has hit something, or after 4 s when it hits nothing.
TEST_F(CrossbowTest, NextAnimalAfterTheFirstHitOrFourSeconds) {
    struct Case {
        const char* name;
        bool ground;
        float minSeconds, maxSeconds;
    };
    // Fired at 30 degrees and 16 units/s from 1.1 above the ground, the animal lands after about 1.76 s.
    for (const Case& c : {Case{"lands", true, 1.6f, 1.9f}, Case{"flies on", false, 4.0f, 4.05f}}) {
        SCOPED_TRACE(c.name);
        GameObject* ground = c.ground ? &Ground(0) : nullptr;
        Crossbow& launcher = MakeLauncher({TypeBird::Monkey, TypeBird::Hog});
        LoadFirstAnimal(launcher);
        Bird* first = LoadedAnimal(launcher);
        ASSERT_TRUE(first);
        Press({0, 0});
        Release({0, 0});
        ASSERT_TRUE(first->isFlying);
        int frames = 0;
        while (frames < 600 && (!LoadedAnimal(launcher) || LoadedAnimal(launcher) == first)) {
            Frames(1);
            ++frames;
        }
        const float seconds = static_cast<float>(frames) / 60;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        ASSERT_TRUE(LoadedAnimal(launcher));
        EXPECT_EQ(LoadedAnimal(launcher)->typeBird, TypeBird::Hog);
        EXPECT_EQ(first->isFlying, !c.ground);
        if (ground) Destroy(*ground);
        ClearLevel();
    }
}

TEST_F(CrossbowTest, AnEmptyListBuildsNoQueue) {
    Crossbow& launcher = MakeLauncher({});
    LoadFirstAnimal(launcher);
    Seconds(4);
    EXPECT_TRUE(launcher.animalQueue.empty());
    EXPECT_FALSE(launcher.currentAnimal);
    EXPECT_TRUE(scene().FindObjectsOfType<Bird>(true).empty());
    // A press finds nothing to aim.
    Press({0, 0});
    EXPECT_FALSE(launcher.IsAiming);
}

// The previewed arc is the flight the animal then takes. Both start from the same point and speed; the
// physics integrates in 0.02 s steps, so the simulated body drifts below the exact curve by about
// g x step x t / 2 (0.1 unit at t = 1 s).
TEST_F(CrossbowTest, TheArcIsTheFlight) {
    Crossbow& launcher = MakeLauncher({TypeBird::Rabbit, TypeBird::Monkey});
    LoadFirstAnimal(launcher);
    Bird* bird = LoadedAnimal(launcher);
    ASSERT_TRUE(bird);
    Drag({0, 0}, {0, 0.3f});
    Frames(3);
    const PointDirection::Flight arc = PointDirection::flight();
    EXPECT_NEAR(arc.speed, launcher.maxLaunchSpeed, 1e-4f);
    // The dots ride that arc.
    for (auto& dot : launcher.pointComponents) {
        ASSERT_TRUE(dot && dot->isActiveAndEnabled());
        EXPECT_LT(Vector2::Distance(dot->transform().position().xy(), PointDirection::PositionAt(dot->time)), 1e-4f);
    }
    Release(pointer);
    const uint32_t firstStep = Physics2D::Current().stepCount();
    float largest = 0;
    Rigidbody2D* body = bird->GetBody();
    for (;;) {
        Frames(1);
        const float t = static_cast<float>(Physics2D::Current().stepCount() - firstStep) * Time::kFixedDelta;
        if (t > 1.0f + 1e-4f) break;
        largest = std::max(largest, Vector2::Distance(body->position(), PointDirection::PositionAt(t)));
    }
    std::cout << "[ figure ] largest arc-to-flight distance over the first second: " << largest << " units\n";
    RecordProperty("arc_to_flight_max_distance", std::to_string(largest));
    EXPECT_LT(largest, 0.12f);
}

// An obstacle across the arc hides every dot beyond it.
TEST_F(CrossbowTest, TheArcStopsAtTheFirstObstacle) {
    GameObject& wall = scene().CreateObject("Wall");
    wall.transform().SetPosition({6.5f, 4});
    wall.AddComponent<BoxCollider2D>().SetSize({1, 8});
    Crossbow& launcher = MakeLauncher({TypeBird::Monkey});
    LoadFirstAnimal(launcher);
    Press({0, 0});
    int hidden = 0, shown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        // Dots woken by the press take their places from their first update on.
        if (frame < 2) continue;
        for (auto& dot : launcher.pointComponents) {
            ASSERT_TRUE(dot->gameObject().activeSelf());
            if (!dot->renderer->enabled()) {
                ++hidden;
                continue;
            }
            ++shown;
            EXPECT_LT(dot->transform().position().x, 6.1f) << "a dot beyond the wall, flight time " << dot->time;
        }
    }
    EXPECT_GT(hidden, 0);
    EXPECT_GT(shown, 0);
    // With nothing in the way every dot shows again.
    Destroy(wall);
    Frames(5);
    for (auto& dot : launcher.pointComponents) EXPECT_TRUE(dot->renderer->enabled());
}

// While the aiming tutorial is up, only an aim through its target fires; anything else puts the animal
// back on the launch point and keeps the queue as it was.
TEST_F(CrossbowTest, TheTutorialRefusesAShotThatMissesItsTarget) {
    TemplatePtr tpl = Resources::Load("Launcher/TutorialTarget");
    ASSERT_TRUE(tpl);
    GameObject& target = Instantiate(*tpl, {20, 20, 0}, 0);
    Crossbow& launcher = MakeLauncher({TypeBird::Rabbit, TypeBird::Monkey});
    launcher.tutorialAnimal = target.GetComponent<TutorialAnimal>();
    ASSERT_TRUE(launcher.GetTutorialAnimal());
    LoadFirstAnimal(launcher);
    Bird* bird = LoadedAnimal(launcher);
    ASSERT_TRUE(bird);
    // The first animal waits for the target to give its skill back.
    EXPECT_FALSE(bird->canUseSkill);
    EXPECT_EQ(launcher.firstTutorialAnimal.Get(), bird);
    Drag({0, 0}, {0, 0.2f});
    EXPECT_FALSE(launcher.TutorialAimCheck());
    EXPECT_TRUE(launcher.aimWarningMarker->activeSelf());
    EXPECT_EQ(launcher.pointComponents.front()->renderer->GetColor(), (Color{1, 0, 0, 1}));
    Release(pointer);
    EXPECT_FALSE(bird->isFlying);
    EXPECT_EQ(LoadedAnimal(launcher), bird);
    EXPECT_EQ(launcher.animalQueue.size(), 2u);
    EXPECT_LT(Vector2::Distance(bird->transform().position().xy(), launcher.launchPoint->position().xy()), 1e-4f);
    // In Hard mode there is no tutorial at all.
    Settings::Current().SetInt("ACTIVE_MODE", 1);
    gm->SetCurrentMode(Mode::Hard);
    EXPECT_FALSE(launcher.GetTutorialAnimal());
}
}  // namespace
