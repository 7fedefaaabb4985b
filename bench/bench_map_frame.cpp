// The whole headless frame of the game on its biggest map (most physics bodies) against a raw Box2D step
// of the same world. The game's managers start headless, the map loads through the game's own flow and
// its structures settle; then the world is copied body by body into a bare b2World and both are jolted
// the same way (every dynamic body thrown up at 3 units/s), so the steps measured are those of a
// structure falling back, not of sleeping bodies. The worlds take turns a block of frames at a time.
//
// Counters:
//   ratio_vs_raw_box2d  wall time of Engine::Frame (one fixed step, every Update, routines, tweens, the
//                       HUD) / raw b2World::Step time (goal: at most 1.3)
//   frame_us, raw_step_us  the two times per frame
//   load_ms             wall time from LoadMap until the checkpoint stands in the scene (goal: at most 10)
//   map, bodies         the map measured (ZORBEL_BENCH_MAP overrides it) and its body count
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/Physics2DSettings.h"
#include "platform/PlatformComponents.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "shell/GameComponents.h"
#include "shell/LoadingPanel.h"
#include "shell/ShellStart.h"
#include "world/MapController.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kBlock = 25;  // frames per turn (half a second of play)

int CountNodes(const TemplateNode& node) {
    int n = 1;
    for (const TemplateNode& child : node.children) n += CountNodes(child);
    return n;
}

// The map whose checkpoint template has the most objects.
int BiggestMap() {
    if (const char* env = std::getenv("ZORBEL_BENCH_MAP")) return std::atoi(env);
    int best = 1, most = 0;
    for (int map = 1; map <= 215; ++map) {
        auto cp = Resources::TryLoad(MapController::CheckpointPath(map, 0));
        if (!cp) continue;
        const int n = CountNodes((*cp)->root());
        if (n > most) most = n, best = map;
    }
    return best;
}

// A body-for-body copy of the game's world, with the same shapes, materials, filters and state.
std::unique_ptr<b2World> Copy(b2World& from) {
    auto to = std::make_unique<b2World>(from.GetGravity());
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        def.enabled = b->IsEnabled();
        b2Body* copy = to->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        b2MassData mass;
        b->GetMassData(&mass);
        copy->SetMassData(&mass);
    }
    return to;
}

void Jolt(b2World& world) {
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) {
            b->SetLinearVelocity(b->GetLinearVelocity() + b2Vec2(0, 3));
            b->SetAwake(true);
        }
}

void Frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.Frame(Time::kFixedDelta);
}

void BM_MapFrame(benchmark::State& state) {
    RegisterPlatformComponents();
    RegisterGameComponents();
    Engine engine;
    Settings::Current().SetInt(LoadingPanel::kFirstTimePlayKey, 1);
    if (!StartShell()) {
        state.SkipWithError("the game's managers did not start");
        return;
    }
    engine.Frame(1.0f / 60);
    const int map = BiggestMap();
    GameManager& game = *GameManager::Instance();
    static bool ready;
    ready = false;
    auto sub = GameEvents::Get().onCheckpointReady.Subscribe([](const CheckpointReady&) { ready = true; });

    const auto loadStart = Clock::now();
    game.LoadMap(map);
    double loadMs = -1;
    for (int i = 0; i < 60 * 40 && !ready; ++i) {
        engine.Frame(1.0f / 60);
        MapController* controller = game.mapController.Get();
        if (loadMs < 0 && controller && !controller->checkpoints.empty())
            loadMs = std::chrono::duration<double, std::milli>(Clock::now() - loadStart).count();
    }
    if (!ready) {
        state.SkipWithError("the checkpoint never got ready");
        return;
    }
    Frames(engine, 120);

    b2World& world = Physics2D::Current().nativeWorld();
    std::unique_ptr<b2World> raw = Copy(world);
    const Physics2DSettings& settings = Physics2D::Current().settings();
    Jolt(world);
    Jolt(*raw);

    double oursSeconds = 0, rawSeconds = 0;
    long frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Frames(engine, kBlock);
        const auto t1 = Clock::now();
        for (int i = 0; i < kBlock; ++i)
            raw->Step(Time::kFixedDelta, settings.velocityIterations, settings.positionIterations);
        const auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
        frames += kBlock;
        // jolt again every few seconds of play, so neither world comes to rest
        if (frames % (kBlock * 8) == 0) {
            Jolt(world);
            Jolt(*raw);
        }
    }
    state.counters["ratio_vs_raw_box2d"] = oursSeconds / rawSeconds;
    state.counters["frame_us"] = oursSeconds * 1e6 / static_cast<double>(frames);
    state.counters["raw_step_us"] = rawSeconds * 1e6 / static_cast<double>(frames);
    state.counters["load_ms"] = loadMs;
    state.counters["map"] = map;
    state.counters["bodies"] = world.GetBodyCount();
}
// One run of a fixed length: the game starts once per process.
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond)->Iterations(40);
}  // namespace

BENCHMARK_MAIN();
