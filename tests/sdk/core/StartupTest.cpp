/*
 * Runs the SDK's start-up and its stop, continue and quit events with small modules that write to
 * a shared journal, then compares the journal with the expected order. A test registers modules,
 * calls VantorMain::Init and pumps engine frames, since start-up advances over frames and not
 * inside the call. Modules, handlers and state belong to the whole process, so the table tests
 * restart between cases. The last test replaces the engine itself to check how the host object is
 * installed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "SdkTestFixture.h"
#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "platform/ProcessReset.h"
#include "sdk/core/VantorMain.h"
#include "sdk/core/VantorModules.h"
#include "services/VantorEngineHost.h"
#include "services/VantorHostComponent.h"

namespace {
// Global because the modules are registered by type and have no constructor argument through which
// a test could pass its own log. It outlives each test, so it has to be cleared before use.
std::vector<std::string> journal;
void Note(std::string line) { journal.push_back(std::move(line)); }

struct EssentialA : IVEssential {
    EssentialA() { Note("A created"); }
    void OnPreContinue() override { Note("A continue"); }
    void OnPostStop() override { Note("A stop"); }
};
struct EssentialB : IVEssential {
    EssentialB() { Note("B created"); }
    void OnPreContinue() override { Note("B continue"); }
    void OnPostStop() override { Note("B stop"); }
};
// No instance ever exists, so the empty overrides are not reached.
struct EssentialThatCannotBeMade : IVEssential {
    EssentialThatCannotBeMade() { throw std::runtime_error("constructor"); }
    void OnPreContinue() override {}
    void OnPostStop() override {}
};
// Can be created without trouble and fails only in the two callbacks, so it counts as a started
// essential.
struct EssentialThatFailsToStop : IVEssential {
    void OnPreContinue() override { throw std::runtime_error("continue"); }
    void OnPostStop() override { throw std::runtime_error("stop"); }
};

// The yield splits the routine in two, so the journal can show whether another module got in
// between its steps. Only the pointer to the name is kept, so callers must pass text that outlives
// the routine, such as a literal.
VRoutine TwoSteps(const char* name) {
    Note(std::string(name) + " step 1");
    co_yield nullptr;
    Note(std::string(name) + " step 2");
}
// Init is a plain function here: it writes its "called" line first and then makes the routine that
// writes the step lines.
struct InitA : IVInit {
    VRoutine Init() override {
        // Start-up ends in Succeed even after a failure, so the Failed state can only be observed
        // while later modules are being started.
        Note(VantorMain::InitState() == ExecState::Failed ? "InitA called after a failure" : "InitA called");
        return TwoSteps("InitA");
    }
};
struct InitB : IVInit {
    VRoutine Init() override {
        Note("InitB called");
        return TwoSteps("InitB");
    }
};
// Throws before any routine exists, unlike InitThatThrowsInside, whose routine is returned
// normally and fails on its second step. Start-up treats the two differently.
struct InitThatThrowsWhenCalled : IVInit {
    VRoutine Init() override { throw std::runtime_error("Init call"); }
};
VRoutine StartsThenThrows() {
    Note("inside step 1");
    co_yield nullptr;
    throw std::runtime_error("inside");
}
struct InitThatThrowsInside : IVInit {
    VRoutine Init() override { return StartsThenThrows(); }
};

using Registrar = void (*)();
// Registrar is a plain function pointer, so the lambda cannot capture the name and reads it from a
// static instead. There is one such static for each T, set by the first call, so a type must be
// used with the same name throughout.
template <class T>
Registrar Module(const char* name) {
    static const char* n = name;
    return [] { VantorModules::Register<T>(n); };
}

// Modules must be registered before Init, which is why RunStartUp takes them as a list and makes
// both calls itself.
class StartUp : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        journal.clear();
    }
    // Runs the start-up over these modules; returns how many times OnInitComplete was raised.
    int RunStartUp(const std::vector<Registrar>& modules) {
        for (Registrar r : modules) r();
        // Shared because the handler stays registered after this function returns; a reference to
        // a local would then dangle.
        auto completions = std::make_shared<int>(0);
        VantorMain::OnInitComplete.Add([completions] { ++*completions; });
        VantorMain::Init();
        // The limit of 30 frames, half a second, keeps a start-up that never completes from
        // hanging the test.
        for (int i = 0; i < 30 && !VantorMain::InitComplete(); ++i) engine->Frame(1.0f / 60);
        // Further frames after completion give a wrong second OnInitComplete the chance to be
        // counted.
        Run(0.1);
        return *completions;
    }
};
}  // namespace

TEST_F(StartUp, ModulesInOrderAndWhereStartUpGoesOnAfterAFailure) {
    // In the second case A is created, Bad throws and B is skipped, leaving one essential, yet
    // InitA still starts and sees the Failed state. A throw from the Init call goes further and
    // leaves the journal empty. Every case still ends in Succeed with one completion.
    struct Case {
        const char* name;
        std::vector<Registrar> modules;
        std::vector<std::string> journal;
        size_t essentials;
    } cases[] = {
        {"all succeed",
         {Module<EssentialA>("A"), Module<EssentialB>("B"), Module<InitA>("InitA"), Module<InitB>("InitB")},
         {"A created", "B created", "InitA called", "InitA step 1", "InitA step 2", "InitB called", "InitB step 1",
          "InitB step 2"},
         2},
        {"an essential cannot be made: later essentials are not, init modules still start",
         {Module<EssentialA>("A"), Module<EssentialThatCannotBeMade>("Bad"), Module<EssentialB>("B"),
          Module<InitA>("InitA")},
         {"A created", "InitA called after a failure", "InitA step 1", "InitA step 2"},
         1},
        {"an Init call throws: later modules are not started",
         {Module<InitThatThrowsWhenCalled>("Bad"), Module<InitA>("InitA")},
         {},
         0},
        {"a module's routine throws: only that routine ends",
         {Module<InitThatThrowsInside>("Bad"), Module<InitA>("InitA"), Module<InitB>("InitB")},
         {"inside step 1", "InitA called after a failure", "InitA step 1", "InitA step 2", "InitB called",
          "InitB step 1", "InitB step 2"},
         0},
    };
    for (const Case& c : cases) {
        journal.clear();
        const int completions = RunStartUp(c.modules);
        EXPECT_EQ(journal, c.journal) << c.name;
        EXPECT_EQ(VantorMain::InitState(), ExecState::Succeed) << c.name;
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_EQ(VantorMain::Essentials().size(), c.essentials) << c.name;
        // The next case registers its own modules and counts its own essentials, so nothing may
        // remain from this one.
        Restart();
    }
}

namespace {
std::vector<int64_t> creationFrames;
struct Timed : IVEssential {
    Timed() { creationFrames.push_back(Time::frameCount()); }
    void OnPreContinue() override {}
    void OnPostStop() override {}
};
// A type of its own, so that two modules can be registered; the inherited constructor records the
// frame for both.
struct Timed2 : Timed {};
}  // namespace

TEST_F(StartUp, OneEssentialPerFrameAndTheMainThreadRecorded) {
    // SetUp clears the journal but not this list.
    creationFrames.clear();
    std::vector<int64_t>& frames = creationFrames;
    EXPECT_FALSE(VantorMain::MainThreadId());
    RunStartUp({Module<Timed>("T1"), Module<Timed2>("T2")});
    ASSERT_EQ(frames.size(), 2u);
    // If the first essential is made on frame n, the second must come on frame n + 1: neither the
    // same frame nor a gap.
    EXPECT_EQ(frames[1] - frames[0], 1);
    EXPECT_EQ(VantorMain::MainThreadId(), std::this_thread::get_id());
}

TEST_F(StartUp, InitDoesNothingWhileRunningOrAfterSuccess) {
    VantorModules::Register<EssentialA>("A");
    VantorMain::Init();
    EXPECT_EQ(VantorMain::InitState(), ExecState::Processing);
    // Called while the first start-up is still processing, and again below after it has succeeded.
    // Had either call started over, the journal would hold a second "A created".
    VantorMain::Init();
    for (int i = 0; i < 10; ++i) engine->Frame(1.0f / 60);
    ASSERT_TRUE(VantorMain::InitComplete());
    VantorMain::Init();
    for (int i = 0; i < 10; ++i) engine->Frame(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"A created"}));
}

TEST_F(StartUp, StopAndContinueAreAbsorbedByTheFlagInHandlerAndEssentialOrder) {
    enum Event { FocusLost, FocusBack, Pause, Resume, Quit };
    // The orders mirror each other: on a stop the handlers run before the essentials, on a
    // continue after them. The essentials themselves keep their registration order both ways.
    const std::vector<std::string> stop{"stop handler", "A stop", "B stop"};
    const std::vector<std::string> resume{"A continue", "B continue", "continue handler"};
    auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // Focus and pause share one stopped flag. For Pause, FocusLost, Resume, FocusBack, the first
    // event writes the stop lines, the second changes nothing, the third writes the continue lines
    // and the fourth changes nothing. Quit writes the stop lines only if the game was not already
    // stopped, but ends running in both cases.
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::vector<std::string> journal;
        bool running;
    } cases[] = {
        {"focus lost", {FocusLost}, stop, true},
        {"focus lost twice", {FocusLost, FocusLost}, stop, true},
        {"pause that also loses focus", {Pause, FocusLost}, stop, true},
        {"resume without a stop", {Resume, FocusBack}, {}, true},
        {"stop then continue", {FocusLost, FocusBack}, join({stop, resume}), true},
        {"pause and focus, then both back", {Pause, FocusLost, Resume, FocusBack}, join({stop, resume}), true},
        {"quit while stopped", {FocusLost, Quit}, stop, false},
        {"quit", {Quit}, stop, false},
    };
    for (const Case& c : cases) {
        RunStartUp({Module<EssentialA>("A"), Module<EssentialB>("B")});
        VantorMain::OnGameStop.Add([] { Note("stop handler"); });
        VantorMain::OnGameContinue.Add([] { Note("continue handler"); });
        // Drops the "created" lines of the start-up, so that only the events are compared.
        journal.clear();
        for (Event e : c.events) {
            switch (e) {
                case FocusLost: engine->ApplicationFocus(false); break;
                case FocusBack: engine->ApplicationFocus(true); break;
                case Pause: engine->ApplicationPause(true); break;
                case Resume: engine->ApplicationPause(false); break;
                case Quit: engine->ApplicationQuit(); break;
            }
        }
        EXPECT_EQ(journal, c.journal) << c.name;
        EXPECT_EQ(VantorMain::ApplicationRunning(), c.running) << c.name;
        Restart();
    }
}

// The thrower stands between A and B, and the throwing handler before the second one, so each
// failure has something after it that must still run. The failing parts write no line themselves,
// which is why the journal shows only their neighbours.
TEST_F(StartUp, AFailingEssentialOrHandlerDoesNotStopTheNextOne) {
    RunStartUp({Module<EssentialA>("A"), Module<EssentialThatFailsToStop>("Bad"), Module<EssentialB>("B")});
    VantorMain::OnGameStop.Add([] { throw std::runtime_error("handler"); });
    VantorMain::OnGameStop.Add([] { Note("second handler"); });
    journal.clear();
    engine->ApplicationPause(true);
    engine->ApplicationPause(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"second handler", "A stop", "B stop", "A continue", "B continue"}));
}

// The game's engine host: the root object "Vantor" is found or made, kept across scene loads, and its
// component ticks the SDK.
TEST_F(StartUp, EngineHostIsFoundOrMadeAndSurvivesSceneLoads) {
    struct Case {
        const char* name;
        bool objectExists;
        bool hasComponent;
    } cases[] = {{"none", false, false}, {"object only", true, false}, {"object and host", true, true}};
    for (const Case& c : cases) {
        ProcessReset::Run();  // a process whose host is not installed yet
        // The old engine is destroyed first; a plain assignment would build the new one while the
        // old still existed.
        engine.reset();
        engine = std::make_unique<Engine>();
        RegisterPlatformComponents();
        VantorEngineHost::RegisterComponents();
        // Kept to compare identity later: Install has to reuse an object or component that is
        // already there, not add another beside it.
        VantorHostComponent* existing = nullptr;
        GameObject* object = nullptr;
        if (c.objectExists) {
            object = &engine->scene().CreateObject("Vantor");
            if (c.hasComponent) existing = &object->AddComponent<VantorHostComponent>();
        }
        EXPECT_FALSE(VantorMain::HasInstance()) << c.name;
        VantorEngineHost::Install();
        EXPECT_TRUE(VantorMain::HasInstance()) << c.name;
        EXPECT_TRUE(VantorMain::ApplicationRunning()) << c.name;
        GameObject* found = engine->scene().FindRoot("Vantor");
        ASSERT_NE(found, nullptr) << c.name;
        if (object) EXPECT_EQ(found, object) << c.name;
        if (existing) EXPECT_EQ(found->GetComponent<VantorHostComponent>(), existing) << c.name;
        int ticks = 0;
        VantorMain::OnUpdate.Add([&] { ++ticks; });
        // Frames run only after the unload, so the ticks prove that the component still works and
        // not merely that its object exists. Two frames must give exactly 2; a second host ticking
        // beside the first would give more.
        engine->scene().UnloadAllButPersistent();
        engine->Frame(1.0f / 60);
        engine->Frame(1.0f / 60);
        EXPECT_EQ(engine->scene().FindRoot("Vantor"), found) << c.name;
        EXPECT_EQ(ticks, 2) << c.name;
    }
}
