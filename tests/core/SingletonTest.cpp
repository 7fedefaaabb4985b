/*
 * Checks the lifetime rules of singletons, delayed calls tied to a guard object, and the enum
 * helpers. Instance uses a copy found in the scene or else creates a persistent one, and remembers
 * the result. Once that instance has been destroyed, the type gives null and is not created again.
 * The delay tests run frames with time stopped, a destroyed guard or a stopped handle, and count
 * the callbacks.
 */
#include "EngineFixture.h"
#include "core/KCouroutine.h"
#include "core/KEnum.h"
#include "core/SingletonDontDestroy.h"

namespace {
struct DemoManager : SingletonDontDestroy<DemoManager> {
    COMPONENT_TYPE(DemoManager)
    int awakes = 0;
    void Awake() override { ++awakes; }
};

using Singleton = EngineFixture;

// Compared as whole log lines, with the component type's name filled in.
const std::string kQuitWarning =
    "[Singleton] Instance 'DemoManager' already destroyed on application quit. Won't create again - "
    "returning null.";
const std::string kTwoError =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
    "scene "
    "might fix it.";

TEST_F(Singleton, CreatedOnFirstUseAndKeptAcrossSceneLoads) {
    DemoManager* m = DemoManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name(), "[singleton]DemoManager");
    EXPECT_EQ(m->awakes, 1);
    scene().CreateObject("level");
    // Removes the level object but not the singleton, which was made persistent on creation.
    scene().UnloadAllButPersistent();
    Frames(1);
    EXPECT_EQ(DemoManager::Instance(), m);
    EXPECT_EQ(scene().FindRoot("level"), nullptr);
}

TEST_F(Singleton, SceneCopyIsUsedAsFoundAndNotKeptAcrossLoads) {
    DemoManager& placed = scene().CreateObject("GameManager").AddComponent<DemoManager>();
    EXPECT_EQ(DemoManager::Instance(), &placed);
    // The placed copy was used, and no second object was created next to it.
    EXPECT_EQ(scene().ObjectCount(), 1u);
    scene().UnloadAllButPersistent();
    Frames(1);
    EXPECT_EQ(DemoManager::Instance(), nullptr);  // the instance was destroyed with its scene
}

TEST_F(Singleton, DestroyedAtQuitGivesNoneWithTheWarningEachTime) {
    DemoManager* m = DemoManager::Instance();
    Destroy(m->gameObject());
    Frames(1);
    EXPECT_EQ(DemoManager::Instance(), nullptr);
    EXPECT_EQ(DemoManager::Instance(), nullptr);
    // Two calls, two lines: the warning is not limited to the first.
    EXPECT_EQ(Lines(Log::Level::Warning), (std::vector<std::string>{kQuitWarning, kQuitWarning}));
    EXPECT_EQ(scene().ObjectCount(), 0u);  // and nothing was made again
}

TEST_F(Singleton, TwoCopiesLogTheErrorAndTheFirstFoundIsUsed) {
    DemoManager& first = scene().CreateObject("a").AddComponent<DemoManager>();
    scene().CreateObject("b").AddComponent<DemoManager>();
    // Creation order decides here: the object made first wins.
    EXPECT_EQ(DemoManager::Instance(), &first);
    EXPECT_EQ(Lines(Log::Level::Error), std::vector<std::string>{kTwoError});
    EXPECT_EQ(DemoManager::Instance(), &first);  // looked up once
    EXPECT_EQ(Lines(Log::Level::Error).size(), 1u);
}

TEST_F(Singleton, AStrayCopyRemovingItselfDoesNotEndTheType) {
    DemoManager* m = DemoManager::Instance();
    DemoManager& stray = scene().CreateObject("stray").AddComponent<DemoManager>();
    // Only the end of the remembered instance closes the type. If any copy did so, the next
    // Instance call would return null.
    Destroy(stray.gameObject());
    Frames(1);
    EXPECT_EQ(DemoManager::Instance(), m);
}

struct DelayCase {
    bool realTime;
    bool calledWhilePaused;
};
class Delays : public EngineFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(Delays, TimeScaleZero) {
    GameObject& guard = scene().CreateObject("guard");
    int calls = 0;
    auto call = [&calls] { ++calls; };
    if (GetParam().realTime)
        KCouroutine::DelayByRealTime(0.5f, guard, call);
    else
        KCouroutine::DelayByTime(0.5f, guard, call);
    // Set after the delay has started, so a call already waiting is affected as well.
    Time::SetTimeScale(0);
    // 60 frames are one second of real time, past the 0.5 s delay, while game time has not moved.
    Frames(60);
    EXPECT_EQ(calls, GetParam().calledWhilePaused ? 1 : 0);
    Time::SetTimeScale(1);
    // 31 frames are 0.52 s, enough for the game-time delay to finish. The real-time one has
    // already fired and must not fire again, so both cases end at 1.
    Frames(31);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Delays, ::testing::Values(DelayCase{false, false}, DelayCase{true, true}),
                         [](const auto& info) { return info.param.realTime ? "RealTime" : "GameTime"; });

using DelayedCalls = EngineFixture;

TEST_F(DelayedCalls, DestroyedGuardNeverCallsBack) {
    GameObject& guard = scene().CreateObject("guard");
    int calls = 0;
    KCouroutine::DelayByTime(0.2f, guard, [&] { ++calls; });
    KCouroutine::DelayByRealTime(0.2f, guard, [&] { ++calls; });
    // A null guard is accepted, but its callback does not run either.
    KCouroutine::DelayByTime(0.2f, nullptr, [&] { ++calls; });
    // Lets the delays get under way before the guard goes; two frames are far less than 0.2 s.
    Frames(2);
    Destroy(guard);
    Frames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCalls, StoppedThroughItsHandle) {
    GameObject& guard = scene().CreateObject("guard");
    int calls = 0;
    RoutineHandle h = KCouroutine::DelayByTime(0.2f, guard, [&] { ++calls; });
    h.Stop();
    Frames(30);
    EXPECT_EQ(calls, 0);
}

struct Late : Behaviour {
    COMPONENT_TYPE(Late)
    std::vector<std::string>* log = nullptr;
    void Update() override {
        // The log is empty only in the first Update, so a single delayed call is started over the
        // two frames.
        if (log->empty()) KCouroutine::DelayOneFrame([this] { log->push_back("end of frame"); });
        log->push_back("Update");
    }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

TEST_F(DelayedCalls, DelayOneFrameRunsAtTheEndOfTheCurrentFrame) {
    std::vector<std::string> log;
    // The log pointer is set before any frame runs, since Update uses it without a check.
    scene().CreateObject("o").AddComponent<Late>().log = &log;
    Frames(2);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Update", "LateUpdate", "end of frame", "Update", "LateUpdate"}));
}

enum class Fruit : int { Apple, Pear, Plum };
}  // namespace

// A specialization has to stand in a namespace enclosing its primary template, so the unnamed
// namespace is closed before it and reopened after.
template <>
struct EnumTraits<Fruit> {
    static constexpr std::array values{Fruit::Apple, Fruit::Pear, Fruit::Plum};
    // Same order as the values above, since a name is matched to its value by position.
    static constexpr std::array<const char*, 3> names{"Apple", "Pear", "Plum"};
};

namespace {
using Enums = EngineFixture;

TEST_F(Enums, RandomValueCoversEveryValueAndReplaysWithTheSeed) {
    std::vector<Fruit> first;
    int seen[3] = {};
    for (int i = 0; i < 300; ++i) {
        const Fruit f = KEnum::RandomValue<Fruit>();
        ++seen[static_cast<int>(f)];
        if (i < 10) first.push_back(f);
    }
    // Each value is expected about 100 times in 300 draws, so 50 leaves a wide margin.
    for (int n : seen) EXPECT_GT(n, 50);
    // Starts the sequence over; the first ten draws repeat only because the test began from this
    // same seed.
    Random::Seed(Random::kDefaultSeed);
    for (Fruit f : first) EXPECT_EQ(KEnum::RandomValue<Fruit>(), f);
}

TEST_F(Enums, NamesBothWays) {
    EXPECT_STREQ(KEnum::Name(Fruit::Pear), "Pear");
    // A value outside the enum gives an empty string, not a null pointer.
    EXPECT_STREQ(KEnum::Name(static_cast<Fruit>(9)), "");
    Fruit f = Fruit::Apple;
    EXPECT_TRUE(KEnum::Parse("Plum", f));
    EXPECT_EQ(f, Fruit::Plum);
    // Parsing is case-sensitive, and a failed parse leaves the output as it was, here Plum.
    EXPECT_FALSE(KEnum::Parse("plum", f));
    EXPECT_EQ(f, Fruit::Plum);
}
}  // namespace
