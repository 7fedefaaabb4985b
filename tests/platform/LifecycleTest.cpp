#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace {
std::vector<std::string> calls;

struct Probe : Behaviour {
    COMPONENT_TYPE(Probe)
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};
}  // namespace

TEST(Lifecycle, BasicOrder) {
    calls.clear();
    Engine engine;
    GameObject& o = engine.scene().CreateObject("o");
    o.AddComponent<Probe>("a");
    engine.Frame(1.0f / 60);
    o.SetActive(false);
    Destroy(o);
    engine.Frame(1.0f / 60);
    std::vector<std::string> want{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(calls, want);
}

TEST(Lifecycle, Routine) {
    Engine engine;
    GameObject& o = engine.scene().CreateObject("o");
    int steps = 0;
    auto r = [](int& steps) -> Routine {
        ++steps;
        co_await WaitForSeconds{0.5};
        ++steps;
    };
    StartRoutine(o, r(steps));
    EXPECT_EQ(steps, 1);
    for (int i = 0; i < 29; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(steps, 1);
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(steps, 2);
}
