/*
 * Checks JSON object templates from loading to live objects. Two small components, Aim and Wheel,
 * are registered for the fixtures to use, and their Fields methods name the values that templates
 * may set. The tests load templates through Resources, read them directly or instantiate them, and
 * then look at references, overrides and logged errors. Cloning a live object and dumping a tree
 * back to JSON are covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/FieldDump.h"
#include "platform/FieldVisitor.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {
struct Wheel : Behaviour {
    COMPONENT_TYPE(Wheel)
    float radius = 0.5f;
    void Fields(FieldVisitor& v) override { v.Field("radius", radius); }
};

enum class Kind { Small, Big };

// A plain record rather than a component. Its own Fields method lets the visitor read the elements
// of a list of records, and the names given there decide which keys are accepted: "weight" is
// rejected in the bad template cases.
struct AimPoint {
    Vector2 p;
    float w = 1;
    void Fields(FieldVisitor& v) {
        v.Field("p", p);
        v.Field("w", w);
    }
};

// Carries one field of each kind the tests need: numbers, an enum, an asset path, lists, records,
// and references to an object and to a component. Values a template leaves out keep the
// initialisers here, as shots does with 3.
struct Aim : Behaviour {
    COMPONENT_TYPE(Aim)
    float speed = 5;
    int shots = 3;
    Kind kind = Kind::Small;
    std::string sprite;
    std::vector<std::string> listBird;
    Ref<GameObject> barrel;
    Ref<Wheel> wheel;
    std::vector<Ref<GameObject>> stops;
    std::vector<AimPoint> points;
    bool wiredAtAwake = false;
    // Records whether the references were already wired when Awake ran, which could not be told
    // from the fields afterwards. For stops only a non-empty list is required, because Checkpoint
    // has an empty reference as its second stop.
    void Awake() override { wiredAtAwake = barrel && wheel && !stops.empty(); }
    void Fields(FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("shots", shots);
        // The names stand in the order of the enumerators, and the error for a bad value lists
        // them the same way.
        v.Enum("kind", kind, {"Small", "Big"});
        v.Asset("sprite", sprite);
        v.Field("listBird", listBird);
        v.Field("barrel", barrel);
        v.Field("wheel", wheel);
        v.Field("stops", stops);
        v.Field("points", points);
    }
};

class TemplateTest : public EngineFixture {
protected:
    void SetUp() override {
        // The root is shared by all users of Resources, so it is kept here and put back in
        // TearDown. The component types are registered before a test loads anything, because a
        // template naming an unregistered type fails to load.
        savedRoot_ = Resources::Root();
        Resources::SetRoot(ZORBEL_SOURCE_DIR "/tests/fixtures");
        ComponentRegistry::Register<Aim>();
        ComponentRegistry::Register<Wheel>();
    }
    void TearDown() override { Resources::SetRoot(savedRoot_); }
    std::vector<std::string> Errors() const { return Lines(Log::Level::Error); }
    // Reports the load error as a test failure and returns null, so callers still have to assert
    // on the result before using it.
    TemplatePtr LoadChecked(const char* path) {
        auto tpl = Resources::TryLoad(path);
        EXPECT_TRUE(tpl.ok()) << tpl.error();
        return tpl ? *tpl : nullptr;
    }

    std::string savedRoot_;
};

TEST_F(TemplateTest, InstantiatesNestedTemplateWithReferencesWired) {
    TemplatePtr tpl = LoadChecked("Template/Checkpoint");
    ASSERT_TRUE(tpl);
    GameObject& root = Instantiate(*tpl);
    EXPECT_EQ(root.name(), "CP");
    EXPECT_EQ(root.tag(), "Checkpoint");
    EXPECT_EQ(root.layer(), 3);

    GameObject* crossbow = root.Find("CP 0/Crossbow");
    ASSERT_NE(crossbow, nullptr);
    // The node itself sits at x 3, as the next test reads from the template; the parents above it
    // add the other 10.
    EXPECT_FLOAT_EQ(crossbow->transform().position().x, 13);
    EXPECT_FLOAT_EQ(crossbow->transform().position().y, 1.5f);
    EXPECT_FLOAT_EQ(crossbow->transform().localRotation(), 15);
    ASSERT_NE(crossbow->Find("Sight"), nullptr);  // a child the host adds to the nested template

    Aim* aim = crossbow->GetComponent<Aim>();
    ASSERT_NE(aim, nullptr);
    EXPECT_FLOAT_EQ(aim->speed, 9);  // host override over the nested 7
    EXPECT_EQ(aim->shots, 3);        // never set: the component's default
    EXPECT_EQ(aim->kind, Kind::Big);
    EXPECT_EQ(aim->sprite, "Sprites/Crossbow");
    EXPECT_EQ(aim->barrel.Get(), crossbow->Find("Barrel"));  // reference written in the nested file
    Wheel* wheel = crossbow->Find("Base")->GetComponent<Wheel>();
    EXPECT_EQ(aim->wheel.Get(), wheel);
    EXPECT_FLOAT_EQ(wheel->radius, 0.3f);
    EXPECT_FALSE(wheel->enabled());  // host override of the nested component
    ASSERT_EQ(aim->stops.size(), 2u);
    EXPECT_EQ(aim->stops[0].Get(), root.Find("Stop A"));  // reference written in the host file
    EXPECT_FALSE(aim->stops[1]);
    ASSERT_EQ(aim->points.size(), 2u);
    EXPECT_EQ(aim->points[1].p, Vector2(3, 4));
    EXPECT_FLOAT_EQ(aim->points[0].w, 1);
    EXPECT_TRUE(aim->wiredAtAwake);
    EXPECT_TRUE(crossbow->activeInHierarchy());
    // An inactive object is still found by path and can still be the target of a reference, as
    // stops[0] shows.
    EXPECT_FALSE(root.Find("Stop A")->activeSelf());

    // A second copy points into itself, not into the first.
    GameObject& second = Instantiate(*tpl);
    Aim* aim2 = second.Find("CP 0/Crossbow")->GetComponent<Aim>();
    EXPECT_EQ(aim2->barrel.Get(), second.Find("CP 0/Crossbow/Barrel"));
    EXPECT_EQ(aim2->stops[0].Get(), second.Find("Stop A"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TemplateTest, ReadsTemplateWithoutInstantiating) {
    TemplatePtr tpl = LoadChecked("Template/Checkpoint");
    ASSERT_TRUE(tpl);
    // Compares the pointers, so an equal template parsed a second time would not pass.
    EXPECT_EQ(Resources::Load("Template/Checkpoint"), tpl);  // parsed once, then cached

    const TemplateNode* crossbow = tpl->Find("CP 0/Crossbow");
    ASSERT_NE(crossbow, nullptr);
    EXPECT_EQ(crossbow->transform.position, Vector3(3, 1.5f, 0));
    // A path that leads nowhere gives null without logging, as the empty error list further down
    // confirms.
    EXPECT_EQ(tpl->Find("CP 0/Nope"), nullptr);

    EXPECT_EQ(tpl->ComponentField<std::vector<std::string>>("CP 0/Crossbow", "Aim", "listBird"),
              (std::vector<std::string>{"Monkey", "Hog", "Rabbit"}));
    EXPECT_EQ(tpl->ComponentField<float>("CP 0/Crossbow", "Aim", "speed"), 9.0f);
    EXPECT_EQ(tpl->ComponentField<int>("CP 0/Crossbow", "Aim", "shots"), 3);  // the default
    EXPECT_EQ(tpl->ComponentField<float>("CP 0/Crossbow/Base", "Wheel", "radius"), 0.3f);
    EXPECT_TRUE(Errors().empty());

    // A field read has to name the exact type, an existing field and an object that has the
    // component. Each of these three reads breaks one of those rules and logs one error, unlike
    // the failed Find above.
    EXPECT_FALSE(tpl->ComponentField<int>("CP 0/Crossbow", "Aim", "speed"));  // a float, not an int
    EXPECT_FALSE(tpl->ComponentField<float>("CP 0/Crossbow", "Aim", "nope"));
    EXPECT_FALSE(tpl->ComponentField<float>("CP 0", "Aim", "speed"));
    EXPECT_EQ(Errors().size(), 3u);
    // The reads above, including the default of shots, left no object behind in the scene.
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

struct BadCase {
    const char* path;
    const char* message;  // the whole message, or its start when it ends in "..."
};

TEST_F(TemplateTest, BadTemplatesFailWithOneMessage) {
    // Messages name the file with its Resources/ folder and extension, while the path passed to
    // TryLoad has neither. A missing resource has no file to name, so its message shows the
    // extension tried in brackets.
    const std::string f = "Resources/Template/Bad/";
    // After the file name comes the place, starting at $ for the whole document:
    // $.children[0].components[0].sped is the key sped in the first component of the first child.
    // A failure in a nested template is wrapped: the host's place comes first, then the full
    // message of the inner file.
    const BadCase cases[] = {
        {"BadJson", "BadJson.json: $: bad JSON: parse error at line 4, column 1: ..."},
        {"UnknownType", "UnknownType.json: $.components[0].type: unknown component type \"Nope\""},
        {"UnknownKey", "UnknownKey.json: $.colour: unknown key \"colour\""},
        {"UnknownField", "UnknownField.json: $.children[0].components[0].sped: unknown field \"sped\" of Aim"},
        {"UnknownRecordField", "UnknownRecordField.json: $.components[0].points[0].weight: unknown field \"weight\""},
        {"MistypedField", "MistypedField.json: $.components[0].speed: expected a number, got \"fast\""},
        {"MistypedList", "MistypedList.json: $.components[0].listBird[1]: expected a text, got 3"},
        {"BadEnum", "BadEnum.json: $.components[0].kind: expected one of Small, Big, got \"Huge\""},
        {"LayerRange", "LayerRange.json: $.layer: expected a layer number 0-31, got 40"},
        {"BrokenRef",
         "BrokenRef.json: $.children[0].components[0].barrel: broken reference \"../Nowhere\": no such object in "
         "the template"},
        {"RefLeavesTemplate",
         "RefLeavesTemplate.json: $.components[0].barrel: broken reference \"..\": no such object in the template"},
        {"RefWrongComponent",
         "RefWrongComponent.json: $.components[0].wheel: broken reference \"A\": no component fitting this field"},
        {"OutsideTemplate", "OutsideTemplate.json: $.template: resource path \"../secret\" leaves the assets"},
        {"BackslashTemplate",
         "BackslashTemplate.json: $.template: resource path \"Template\\..\\..\\secret\" must separate folders with '/'"},
        {"AbsoluteAsset",
         "AbsoluteAsset.json: $.components[0].sprite: resource path \"/etc/passwd\" must be relative to Resources/"},
        {"MissingNested",
         "MissingNested.json: $.template: cannot use \"Template/Nope\": Resources/Template/Nope (.json): no such "
         "resource..."},
        {"SelfInclude",
         "SelfInclude.json: $.template: cannot use \"Template/Bad/SelfInclude\": Resources/Template/Bad/"
         "SelfInclude.json: $: template includes itself"},
        {"BadOverride", "BadOverride.json: $.components[0].spede: unknown field \"spede\" of Aim"},
        {"NestedBad",
         "NestedBad.json: $.template: cannot use \"Template/Bad/MistypedField\": Resources/Template/Bad/"
         "MistypedField.json: $.components[0].speed: expected a number, got \"fast\""},
        {"Missing", "Missing (.json): no such resource..."},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.path);
        // The log keeps growing over the cases, so each one is measured against the count before
        // its own load.
        const size_t before = Errors().size();
        auto result = Resources::TryLoad("Template/Bad/" + std::string(c.path));
        ASSERT_FALSE(result.ok());
        std::string want = f + c.message;
        // Drops the three dots and compares only the start, for messages whose tail is not pinned
        // down here, such as the parser's own wording.
        if (want.ends_with("..."))
            EXPECT_TRUE(result.error().starts_with(want.substr(0, want.size() - 3))) << result.error();
        else
            EXPECT_EQ(result.error(), want);
        ASSERT_EQ(Errors().size(), before + 1);  // logged once, nested failures included
        EXPECT_EQ(Errors().back(), result.error());
        // Load gives null where TryLoad gives the error. It comes after the count checks, so
        // whatever it logs cannot upset them.
        EXPECT_EQ(Resources::Load("Template/Bad/" + std::string(c.path)), nullptr);
    }
}

TEST_F(TemplateTest, LoadAsyncIsDoneOneFrameLater) {
    Frames(1);
    GameObject& owner = scene().CreateObject("loader");
    int64_t askedAt = -1, doneAt = -1;
    TemplatePtr loaded;
    // The routine reaches its captures through this lambda object, so the lambda has to outlive
    // it. Calling a temporary lambda instead would leave the captures dangling after the first
    // co_await.
    auto load = [&]() -> Routine {
        askedAt = Time::frameCount();
        auto request = Resources::LoadAsync("Template/Checkpoint");
        EXPECT_FALSE(request->isDone());
        EXPECT_EQ(request->asset(), nullptr);
        co_await WaitFor(request);
        doneAt = Time::frameCount();
        loaded = request->asset();
    };
    StartRoutine(owner, load());
    // StartRoutine has already run the routine up to its co_await, so the request was made in the
    // current frame and a single further frame has to finish it.
    EXPECT_EQ(doneAt, -1);
    Frames(1);
    EXPECT_EQ(doneAt, askedAt + 1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name(), "CP");

    // A failed load finishes on the same schedule, with a null asset and the reason in error(), so
    // a waiting routine is not left hanging.
    auto failed = Resources::LoadAsync("Template/Bad/MistypedField");
    Frames(1);
    EXPECT_TRUE(failed->isDone());
    EXPECT_EQ(failed->asset(), nullptr);
    EXPECT_FALSE(failed->error().empty());
}

TEST_F(TemplateTest, CloneRewiresReferencesInsideAndKeepsOthers) {
    TemplatePtr tpl = LoadChecked("Template/Launcher");
    ASSERT_TRUE(tpl);
    GameObject& outside = scene().CreateObject("Outside");
    GameObject& original = Instantiate(*tpl, Vector3(1, 2, 0), 0);
    Aim* aim = original.GetComponent<Aim>();
    // One stop lies outside the cloned tree and one inside it. The copy has to keep the first as
    // it is and point the second at its own Barrel.
    aim->stops = {Ref<GameObject>(&outside), Ref<GameObject>(original.Find("Barrel"))};
    aim->listBird = {"Panda"};
    // Changes made after instantiation, such as this one and the new list, have to reach the copy,
    // so it cannot simply be built from the template again.
    original.Find("Base")->GetComponent<Wheel>()->SetEnabled(false);

    GameObject& copy = Instantiate(original, Vector3(5, 0, 0), 90);
    EXPECT_EQ(copy.name(), "Launcher");
    // The position passed in replaces the original's x of 1 and is not added to it.
    EXPECT_FLOAT_EQ(copy.transform().position().x, 5);
    Aim* copied = copy.GetComponent<Aim>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->barrel.Get(), copy.Find("Barrel"));
    EXPECT_EQ(copied->wheel.Get(), copy.Find("Base")->GetComponent<Wheel>());
    EXPECT_FALSE(copied->wheel->enabled());
    EXPECT_EQ(copied->stops[0].Get(), &outside);
    EXPECT_EQ(copied->stops[1].Get(), copy.Find("Barrel"));
    EXPECT_EQ(copied->listBird, std::vector<std::string>{"Panda"});
    // The copy's own Awake sets this flag, so the references were wired before it ran.
    EXPECT_TRUE(copied->wiredAtAwake);
}

TEST_F(TemplateTest, DumpReadsBackAsTheSameTree) {
    TemplatePtr tpl = LoadChecked("Template/Checkpoint");
    ASSERT_TRUE(tpl);
    GameObject& root = Instantiate(*tpl);
    std::string dump = DumpTree(root);
    // Reference paths start at the object holding the component: from Crossbow, the first step up
    // is CP 0, the second is the root, and Stop A is its child.
    EXPECT_NE(dump.find("\"ref\": \"../../Stop A\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"component\": \"Wheel\""), std::string::npos);

    auto reread = Template::Parse(dump, "Template/Dumped");
    ASSERT_TRUE(reread.ok()) << reread.error();
    // Comparing dumps checks names, values and references in one go. A value that the dump itself
    // leaves out would go unnoticed, which is why two entries are looked up in the text first.
    EXPECT_EQ(DumpTree(Instantiate(**reread)), dump);
}
}  // namespace
