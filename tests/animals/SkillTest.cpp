/*
 * Flies animals in a simulated level and checks their tap skills, their removal at rest and the
 * analytics event of a shot. Launch fires an animal through press and release and lets time run;
 * the tests then tap and read the rigidbody, the skill flags and the copies found in the scene.
 * Tests that launch in a loop clear the level after each round, so that leftovers do not count in
 * the next one. The sheep and still-animal tests work without a launcher and switch their
 * components on by hand.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "LauncherTestScene.h"
#include "animals/Bird.h"
#include "animals/Gorilla.h"
#include "animals/Sheep.h"
#include "animals/Sloth.h"
#include "core/GameManager.h"
#include "launcher/Crossbow.h"
#include "launcher/TutorialAnimal.h"
#include "platform/CircleCollider2D.h"
#include "platform/ConstantForce2D.h"
#include "platform/Instantiate.h"
#include "platform/Resources.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "services/AnalyticsManager.h"
#include "world/PieceInterfaces.h"

namespace {
class SkillTest : public LauncherTestScene {
protected:
    // The animal fired from the launcher at its starting angle, flown for `seconds`.
    Bird& Launch(TypeBird animal, float seconds = 0.3f) {
        // A Monkey follows in the list, so the fired animal is not the last one.
        launcher = &MakeLauncher({animal, TypeBird::Monkey});
        LoadFirstAnimal(*launcher);
        Bird* bird = LoadedAnimal(*launcher);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(bird);
        Press({0, 0});
        Release({0, 0});
        Seconds(seconds);
        return *bird;
    }
    std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> found;
        // Objects being destroyed are left out, since the search can still find them; the Boom row
        // relies on this to see its animal as gone.
        for (Bird* bird : scene().FindObjectsOfType<Bird>(true))
            if (bird->gameObject().name() == name && !bird->gameObject().IsDestroying()) found.push_back(&bird->gameObject());
        return found;
    }
    static float ImpactScales(Bird& bird) {
        GameObject& o = bird.gameObject();
        // The three groups multiply: 1.5 in each gives 3.375, and plain impacts give 1.
        return o.GetComponent<IImpactScaleGroup0>()->GetImpactScale() * o.GetComponent<IImpactScaleGroup1>()->GetImpactScale() *
               o.GetComponent<IImpactScaleGroup2>()->GetImpactScale();
    }
    int InfoAnimalEvents() const {
        int count = 0;
        // A reverse search from position 0 can match only at the start of the string, so this is a
        // prefix test; the bool adds 0 or 1.
        for (const std::string& e : AnalyticsEvents()) count += e.rfind("InfoAnimal", 0) == 0;
        return count;
    }

    // Set by Launch or by the tutorial test. The framework builds a new fixture per test, so it
    // starts as null in each.
    Crossbow* launcher = nullptr;
};

// What each animal's tap does in flight: the state before, one tap, the state after.
TEST_F(SkillTest, EachSkillOnTap) {
    // `before` runs in flight ahead of the tap and `after` right behind it, so an `after` that
    // needs time to pass advances the clock itself.
    struct Row {
        const char* name;
        TypeBird animal;
        std::function<void(Bird&)> before;  // may prepare the scene
        std::function<void(Bird&)> after;
    };
    auto nothing = [](Bird&) {};
    const Row rows[] = {
        {"Monkey has no skill", TypeBird::Monkey, nothing,
         [](Bird& b) {
             EXPECT_FALSE(b.usedSkill);
             EXPECT_TRUE(b.isFlying);
         }},
        {"Bigboi has no skill", TypeBird::Bigboi, nothing, [](Bird& b) { EXPECT_FALSE(b.usedSkill); }},
        {"Hog dashes on, free of gravity", TypeBird::Hog,
         [](Bird& b) { EXPECT_FLOAT_EQ(b.GetBody()->gravityScale(), 1); },
         [this](Bird& b) {
             EXPECT_TRUE(b.usedSkill);
             EXPECT_FALSE(b.canUseSkill);
             EXPECT_FLOAT_EQ(b.GetBody()->gravityScale(), 0);
             // The check takes the magnitude, so it leaves the direction of the dash open.
             EXPECT_NEAR(b.GetBody()->velocity().magnitude(), 24, 0.05f);
             EXPECT_TRUE(gm->isSkillRunning);
         }},
        {"Rabbit splits into three; a copy cannot split", TypeBird::Rabbit,
         [this](Bird&) { EXPECT_TRUE(Named("Rabbit Copy").empty()); },
         [this](Bird& b) {
             auto copies = Named("Rabbit Copy");
             // The original flies on, so two copies make three animals. A failed ASSERT leaves
             // just this lambda, and the loop goes on with the next row.
             ASSERT_EQ(copies.size(), 2u);
             const Vector2 v = b.GetBody()->velocity();
             for (GameObject* copy : copies) {
                 Bird* c = copy->GetComponent<Bird>();
                 EXPECT_FALSE(c->canUseSkill);
                 EXPECT_TRUE(c->isFlying);
                 // Measured as the difference from the original's velocity, so a copy may turn off
                 // to either side as long as it differs by about 2.8.
                 EXPECT_NEAR((c->GetBody()->velocity() - v).magnitude(), 2.8f, 0.1f);
             }
             // One more tap has to leave the count at 2, which shows that neither the original nor
             // a copy splits again.
             Tap();
             EXPECT_EQ(Named("Rabbit Copy").size(), 2u);
         }},
        {"Boom blows up what is near", TypeBird::Boom,
         [this](Bird& b) {
             GameObject& crate = scene().CreateObject("Crate");
             crate.transform().SetPosition({b.transform().position().x, b.transform().position().y - 1.5f});
             auto& body = crate.AddComponent<Rigidbody2D>();
             // The crate hangs still 1.5 units below the animal. Without gravity a speed above 1
             // after the tap comes from the blast and not from a fall.
             body.SetGravityScale(0);
             crate.AddComponent<CircleCollider2D>().SetRadius(0.2f);
         },
         [this](Bird& b) {
             EXPECT_TRUE(Named("Boom").empty());
             EXPECT_GT(scene().FindRoot("Crate")->GetComponent<Rigidbody2D>()->velocity().magnitude(), 1);
         }},
        {"Gorilla slams down and its impacts turn plain", TypeBird::Gorillaaa,
         [](Bird& b) { EXPECT_FLOAT_EQ(ImpactScales(b), 1.5f * 1.5f * 1.5f); },
         [](Bird& b) {
             EXPECT_FLOAT_EQ(ImpactScales(b), 1);
             // The forward speed has to be gone, so that the slam goes straight down.
             EXPECT_NEAR(b.GetBody()->velocity().x, 0, 1e-3f);
             EXPECT_NEAR(b.GetBody()->velocity().y, -22, 0.5f);
             EXPECT_FLOAT_EQ(b.GetBody()->mass(), 6);
         }},
        {"Sloth hovers back to the launcher", TypeBird::Slothhh, nothing,
         [this](Bird& b) {
             Seconds(1.3);
             EXPECT_FLOAT_EQ(b.GetBody()->gravityScale(), 0);
             auto* force = b.GetComponent<ConstantForce2D>();
             ASSERT_TRUE(force);
             // A force toward -x is what counts here as the way back to the launcher.
             EXPECT_LT(force->force().x, 0);
         }},
        {"Panda holds still and sends a wave", TypeBird::Panda, nothing,
         [this](Bird& b) {
             EXPECT_EQ(b.GetBody()->bodyType(), RigidbodyType2D::Static);
             int waves = 0;
             Transform& panda = b.transform();
             // The waves are looked for among the panda's children, so they have to be attached to
             // it.
             for (int i = 0; i < panda.childCount(); ++i) waves += panda.GetChild(i)->gameObject().name() == "Panda Wave";
             EXPECT_EQ(waves, 2);
             // The hold is temporary: 1.1 seconds later the body has to be dynamic again.
             Seconds(1.1);
             EXPECT_EQ(b.GetBody()->bodyType(), RigidbodyType2D::Dynamic);
         }},
        {"Red panda stops and sends copies sideways", TypeBird::Pandaver2, nothing,
         [this](Bird& b) {
             EXPECT_EQ(b.GetBody()->bodyType(), RigidbodyType2D::Static);
             auto copies = Named("Pandaver2 Copy");
             ASSERT_EQ(copies.size(), 2u);
             for (GameObject* copy : copies) {
                 const float side = copy->transform().position().x - b.transform().position().x;
                 EXPECT_NEAR(std::fabs(side), 1, 1e-3f);
                 // The sign has to fit the side: the copy at +1 flies at 12 and the one at -1
                 // flies at -12, so both move away from the panda.
                 EXPECT_NEAR(copy->GetComponent<Rigidbody2D>()->velocity().x, side > 0 ? 12 : -12, 0.5f);
                 EXPECT_FALSE(copy->GetComponent<Bird>()->canUseSkill);
             }
         }},
    };
    for (const Row& row : rows) {
        // Puts the row's name into failure messages, which would otherwise show just a line in a
        // lambda.
        SCOPED_TRACE(row.name);
        Bird& bird = Launch(row.animal);
        ASSERT_TRUE(bird.isFlying);
        EXPECT_TRUE(bird.canUseSkill);
        row.before(bird);
        Tap();
        row.after(bird);
        // Next row in a clean scene.
        if (GameObject* crate = scene().FindRoot("Crate")) Destroy(*crate);
        ClearLevel();
        Seconds(1.1);
    }
}

// While the aiming tutorial's target is active no tap uses a skill, even for an animal that has one.
TEST_F(SkillTest, NoSkillWhileTheTutorialTargetIsActive) {
    TemplatePtr tpl = Resources::Load("Launcher/TutorialTarget");
    ASSERT_TRUE(tpl);
    GameObject& target = Instantiate(*tpl, {40, 40, 0}, 0);
    launcher = &MakeLauncher({TypeBird::Rabbit, TypeBird::Monkey});
    // The launcher is tied to the target before the first animal is loaded, so the tutorial is in
    // force for the whole flight.
    launcher->tutorialAnimal = target.GetComponent<TutorialAnimal>();
    LoadFirstAnimal(*launcher);
    Bird* bird = LoadedAnimal(*launcher);
    ASSERT_TRUE(bird);
    // Set by hand, so that a tap without effect cannot be put down to a missing permission. The
    // flag has to be still true after the tap.
    bird->canUseSkill = true;
    // The tutorial refuses the aim; the flight is started by hand.
    launcher->ReleaseBird();
    Seconds(0.2);
    ASSERT_TRUE(bird->isFlying);
    Tap();
    EXPECT_FALSE(bird->usedSkill);
    EXPECT_TRUE(bird->canUseSkill);
    EXPECT_TRUE(Named("Rabbit Copy").empty());
}

// The sheep's puff (no animal template uses it yet): a big kinematic ball, then dynamic again with drag.
TEST_F(SkillTest, SheepPuffsUp) {
    // Built inactive and switched on once the fields are filled, so that the components do not
    // wake up half set up.
    GameObject& sheepObject = scene().CreateObject("Sheep", nullptr, false);
    auto& body = sheepObject.AddComponent<Rigidbody2D>();
    auto& circle = sheepObject.AddComponent<CircleCollider2D>();
    circle.SetRadius(0.4f);
    auto& sprite = sheepObject.AddComponent<SpriteRenderer>();
    auto& sheep = sheepObject.AddComponent<Sheep>();
    sheep.circle = &circle;
    sheep.spriteRenderer = &sprite;
    sheep.puffRadius = 1.2f;
    sheep.puffDrag = 3;
    // Kept disabled until the object is active and the body has its speed, so the sheep starts out
    // already in flight.
    sheep.SetEnabled(false);
    sheepObject.SetActive(true);
    body.SetVelocity({5, 5});
    sheep.SetEnabled(true);
    Frames(2);
    Tap();
    // State during the puff: the radius has gone from 0.4 to 1.2, physics no longer drives the
    // body and the sprite is hidden.
    EXPECT_FLOAT_EQ(circle.radius(), 1.2f);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FALSE(sprite.enabled());
    // After 0.3 seconds the puff is over, and puffDrag is what remains on the body.
    Seconds(0.3);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_FLOAT_EQ(body.drag(), 3);
    EXPECT_FALSE(sheep.canUseSkill);
}

// An animal that has come to rest (less than 1 unit moved in 4 s) is removed at the next check.
TEST_F(SkillTest, AStillAnimalIsRemovedAtTheNextCheck) {
    struct Case {
        float speed;
        bool removed;
    };
    // In 4 seconds a speed of 0.2 covers 0.8 units, less than 1, so that monkey goes; 0.5 covers 2
    // units and stays.
    for (const Case& c : {Case{0.2f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.speed);
        TemplatePtr tpl = Resources::Load("Character/Monkey");
        ASSERT_TRUE(tpl);
        GameObject& monkey = Instantiate(*tpl, {0, 0, 0}, 0);
        Bird* bird = monkey.GetComponent<Bird>();
        Rigidbody2D* body = bird->GetBody();
        // No launcher fires this monkey, so its physics and its Bird component are switched on
        // here.
        body->SetSimulated(true);
        body->SetVelocity({c.speed, 0});
        bird->SetEnabled(true);
        // The Ref turns empty when the object is destroyed, where the plain pointer would dangle.
        Ref<GameObject> ref(&monkey);
        // 3.9 seconds end just before the check and 4.1 just after it, which pins the removal to
        // that gap.
        Seconds(3.9);
        EXPECT_TRUE(ref);
        Seconds(0.2);
        EXPECT_EQ(!ref, c.removed);
        // A monkey that stayed is removed here, and one frame passes before the next case starts.
        if (ref) Destroy(*ref);
        Frames(1);
    }
}

// The shot result goes out once per flight: at the first hit, or when the animal is removed unhit.
TEST_F(SkillTest, TheShotResultIsLoggedOnce) {
    AnalyticsManager::Instance()->analyticsReady = true;
    // `tap` uses the skill in flight; `ground` gives the animal something to hit.
    struct Case {
        const char* name;
        TypeBird animal;
        bool tap;
        bool ground;
    };
    const Case cases[] = {
        {"hits and comes to rest", TypeBird::Monkey, false, true},
        {"hits and goes off by itself", TypeBird::Boom, false, true},
        {"splits and the copies fly on", TypeBird::Rabbit, true, true},
        {"removed by the still-check unhit", TypeBird::Monkey, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wide enough for a rolling animal to stop on.
        GameObject* ground = c.ground ? &Ground(0, 400) : nullptr;
        // Events pile up over the cases, so the count is taken before the shot and compared
        // afterwards.
        const int before = InfoAnimalEvents();
        Bird& bird = Launch(c.animal, 0.2f);
        if (c.tap) Tap();
        Ref<GameObject> ref(&bird.gameObject());
        if (!c.ground) {
            // Stopped in mid-air: the still-check takes it.
            bird.GetBody()->SetBodyType(RigidbodyType2D::Kinematic);
            // Kinematic and without speed, the body is not set moving again by gravity.
            bird.GetBody()->SetVelocity({0, 0});
        }
        // At most 60 * 30 = 1800 frames, so an animal that stays fails the next check instead of
        // looping forever.
        for (int i = 0; i < 60 * 30 && ref; ++i) Frames(1);
        EXPECT_FALSE(ref);
        // Exactly one, which rules out both a lost result and a second one sent on removal after a
        // hit.
        EXPECT_EQ(InfoAnimalEvents() - before, 1);
        if (ground) Destroy(*ground);
        ClearLevel();
    }
    // The split counts as the rabbit using its skill.
    EXPECT_NE(std::find(gm->animalsUsedSkill.begin(), gm->animalsUsedSkill.end(), TypeBird::Rabbit), gm->animalsUsedSkill.end());
}
}  // namespace
