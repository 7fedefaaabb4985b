/*
 * Checks the order in which the engine calls a component's lifecycle methods. Probes append their
 * id and the method name to one shared log, and a fake physics module logs its steps there too.
 * Each case runs a small script against a new engine, and the whole log is then compared with the
 * expected list, so an extra call fails as surely as a missing one. Callbacks planted in a probe
 * or in the physics step change the scene in the middle of a frame.
 */
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {
std::vector<std::string> calls;

struct Probe : Behaviour {
    COMPONENT_TYPE(Probe)
    std::string id;
    // Runs inside this probe's Update (once), to act on the scene mid-frame.
    std::function<void()> onUpdate;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void Update() override {
        calls.push_back(id + ".Update");
        // The callback is moved out and the member cleared before the call, because a moved-from
        // std::function has an unspecified state. It also lets the callback run once only, even if
        // it changes this probe.
        if (auto f = std::move(onUpdate)) {
            onUpdate = nullptr;
            f();
        }
    }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// A physics stand-in whose step runs a callback, as contact callbacks would.
struct FakePhysics : EngineModule {
    std::function<void()> onStep;
    void FixedStep(float) override {
        calls.push_back("physics.step");
        // Cleared before the call, so a second step in the same frame does not run it again.
        if (auto f = std::move(onStep)) {
            onStep = nullptr;
            f();
        }
    }
};

// One scenario: the script to run and the exact log it must leave.
struct Case {
    const char* name;
    std::function<void(Engine&)> run;
    std::vector<std::string> want;
};

// One frame of 0.02 s gives exactly one fixed step.
constexpr float kStep = 0.02f;

const std::vector<Case> kCases = {
    {"instantiate",
     [](Engine& e) {
         e.scene().CreateObject("o").AddComponent<Probe>("a");
         e.Frame(kStep);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
    {"created inactive, awakened on activation",
     [](Engine& e) {
         // The last argument creates the object inactive, so adding the probe logs nothing before
         // the marker.
         GameObject& o = e.scene().CreateObject("o", nullptr, false);
         o.AddComponent<Probe>("a");
         calls.push_back("--");
         o.SetActive(true);
     },
     {"--", "a.Awake", "a.OnEnable"}},
    {"deactivate and activate parent",
     [](Engine& e) {
         GameObject& parent = e.scene().CreateObject("parent");
         GameObject& child = e.scene().CreateObject("child", &parent.transform());
         child.AddComponent<Probe>("c");
         e.Frame(kStep);
         calls.push_back("--");
         parent.SetActive(false);
         // Adds nothing to the log: a child under an inactive parent gets no calls, though its own
         // active flag was never changed.
         e.Frame(kStep);
         parent.SetActive(true);
         e.Frame(kStep);
     },
     {"c.Awake", "c.OnEnable", "c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate", "--", "c.OnDisable",
      "c.OnEnable", "c.FixedUpdate", "c.Update", "c.LateUpdate"}},
    {"disable and enable: Start only once",
     [](Engine& e) {
         Probe& p = e.scene().CreateObject("o").AddComponent<Probe>("a");
         // Disabled before its first frame, so Start is still due and comes only in the frame
         // after the probe is enabled again.
         p.SetEnabled(false);
         e.Frame(kStep);
         p.SetEnabled(true);
         e.Frame(kStep);
         p.SetEnabled(false);
         p.SetEnabled(true);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
      "a.LateUpdate", "a.OnDisable", "a.OnEnable"}},
    {"destroy during Update: no later call that frame",
     [](Engine& e) {
         Probe& a = e.scene().CreateObject("a").AddComponent<Probe>("a");
         GameObject& b = e.scene().CreateObject("b");
         b.AddComponent<Probe>("b");
         e.Frame(kStep);
         // Drops the calls of the setup frame, so the list begins with the frame under test.
         calls.clear();
         // Probe a updates before b, so b has had its FixedUpdate but gets neither Update nor
         // LateUpdate. Its OnDisable and OnDestroy follow at the end of the frame.
         a.onUpdate = [&b] { Destroy(b); };
         e.Frame(kStep);
         e.Frame(kStep);
     },
     {"a.FixedUpdate", "b.FixedUpdate", "a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy",
      "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
    {"instantiate during Update: Start next frame, before anything else",
     [](Engine& e) {
         Probe& a = e.scene().CreateObject("a").AddComponent<Probe>("a");
         e.Frame(kStep);
         calls.clear();
         // Awake and OnEnable run inside AddComponent, hence between a's Update and LateUpdate.
         // The new probe gets no LateUpdate in this frame, since its Start has not run.
         a.onUpdate = [&e] { e.scene().CreateObject("n").AddComponent<Probe>("n"); };
         e.Frame(kStep);
         e.Frame(kStep);
     },
     {"a.FixedUpdate", "a.Update", "n.Awake", "n.OnEnable", "a.LateUpdate", "n.Start", "a.FixedUpdate",
      "n.FixedUpdate", "a.Update", "n.Update", "a.LateUpdate", "n.LateUpdate"}},
    {"instantiate during a physics step: Start before its first call",
     [](Engine& e) {
         auto physics = std::make_unique<FakePhysics>();
         // Kept because ownership moves to the engine on the next line, while the callback is
         // still to be set.
         FakePhysics* p = physics.get();
         e.SetPhysics(std::move(physics));
         p->onStep = [&e] { e.scene().CreateObject("n").AddComponent<Probe>("n"); };
         // The probe is made in the first step, so the second one starts it and calls its
         // FixedUpdate ahead of the physics step.
         e.Frame(2 * kStep);  // two fixed steps in one frame
     },
     {"physics.step", "n.Awake", "n.OnEnable", "n.Start", "n.FixedUpdate", "physics.step", "n.Update",
      "n.LateUpdate"}},
    {"destroy children first, OnDisable before OnDestroy",
     [](Engine& e) {
         GameObject& parent = e.scene().CreateObject("parent");
         parent.AddComponent<Probe>("p");
         e.scene().CreateObject("child", &parent.transform()).AddComponent<Probe>("c");
         calls.clear();
         Destroy(parent);
         e.Frame(kStep);
     },
     {"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}},
};

class Lifecycle : public EngineFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(Lifecycle, Order) {
    // The log outlives a single test, so entries left by an earlier case must go first.
    calls.clear();
    GetParam().run(engine);
    EXPECT_EQ(calls, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // Test names may hold only letters, digits and underscores. The cast is needed because isalnum
    // is undefined for negative char values.
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});
}  // namespace
