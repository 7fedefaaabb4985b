// One physics step of a 200-piece structure through the game's components (sync, contact collection and
// delivery included) against raw Box2D stepping an identical world in the same run. Each benchmark
// iteration is a block of steps of each world; the counters are per step.
//
// Counters:
//   ratio_vs_raw_box2d  our step time / raw b2World::Step time (goal: at most 1.2)
//   allocs_per_step     heap allocations during our steps once loaded (goal: 0); Box2D's own mallocs count
//   identical           1 when both worlds still hold bit-identical positions after the run
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "platform/BoxCollider2D.h"
#include "platform/Collision2D.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"

namespace {
constexpr int kColumns = 10, kRows = 20;  // 200 pieces
constexpr float kDt = 0.02f;
constexpr int kBlock = 25;  // steps per turn (half a second of play)

// What a structure piece does with its contacts in the game: look at the largest impulse of each.
struct ImpactProbe : Behaviour {
    COMPONENT_TYPE(ImpactProbe)
    float strongest = 0;
    void Take(const Collision2D& c) {
        for (int i = 0; i < c.contactCount(); ++i) strongest = std::max(strongest, c.GetContact(i).normalImpulse);
    }
    void OnCollisionEnter2D(const Collision2D& c) override { Take(c); }
    void OnCollisionStay2D(const Collision2D& c) override { Take(c); }
};

// Pieces of the structure: pillars of alternating upright and flat planks, every pillar touching the
// next through its flat planks, so the whole structure is one pile.
struct Piece {
    Vector2 at;
    Vector2 size;
};
std::vector<Piece> Structure() {
    std::vector<Piece> out;
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            const bool flat = r % 2 == 1;
            const Vector2 size = flat ? Vector2{1.2f, 0.3f} : Vector2{0.3f, 0.9f};
            const float y = (r / 2) * 1.2f + (flat ? 1.05f : 0.45f);
            out.push_back({{c * 1.2f, y}, size});
        }
    return out;
}

b2Body* RawBox(b2World& world, b2BodyType type, Vector2 at, Vector2 size) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(at.x, at.y);
    def.angularDamping = 0.05f;
    def.allowSleep = false;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(size.x * 0.5f, size.y * 0.5f, b2Vec2(0, 0), 0);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1;
    fd.friction = 0.4f;
    body->CreateFixture(&fd);
    return body;
}

void BM_PhysicsStep(benchmark::State& state) {
    Engine engine;
    Physics2D& physics = Physics2D::Current();
    b2World raw(b2Vec2(physics.settings().gravity.x, physics.settings().gravity.y));
    const b2BodyDef anchor;
    raw.CreateBody(&anchor);  // matches the world's own anchor body for joints
    const std::vector<Piece> pieces = Structure();

    // Built inactive and then woken, as templates are, so each shape is made once at its final size.
    GameObject& ground = engine.scene().CreateObject("Ground", nullptr, false);
    ground.SetLayer(6);
    ground.transform().SetPosition({6, -0.5f});
    ground.AddComponent<BoxCollider2D>().SetSize({40, 1});
    ground.SetActive(true);
    RawBox(raw, b2_staticBody, {6, -0.5f}, {40, 1});

    GameObject& level = engine.scene().CreateObject("Structure");
    std::vector<Rigidbody2D*> ours;
    std::vector<b2Body*> theirs;
    for (const Piece& p : pieces) {
        GameObject& o = engine.scene().CreateObject("Piece", &level.transform(), false);
        o.SetLayer(8);
        o.transform().SetPosition(p.at);
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.SetUseAutoMass(true);
        rb.SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        o.AddComponent<BoxCollider2D>().SetSize(p.size);
        o.AddComponent<ImpactProbe>();
        o.SetActive(true);
        ours.push_back(&rb);
        theirs.push_back(RawBox(raw, b2_dynamicBody, p.at, p.size));
    }
    // Settle, so the steps measured are those of a standing structure under load. While it settles,
    // Box2D's pools grow in 16 KB pages as new pairs of pieces come near; that is part of loading.
    for (int i = 0; i < 500; ++i) {
        physics.FixedStep(kDt);
        raw.Step(kDt, 8, 3);
    }

    // The worlds take turns a block of steps at a time, so each runs with its own data in the caches as
    // it would in the game, where it is the only world; step by step they would keep evicting each other.
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0, rawSeconds = 0;
    long steps = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const uint64_t before = HeapAllocations();
        for (int i = 0; i < kBlock; ++i) physics.FixedStep(kDt);
        allocations += HeapAllocations() - before;
        const auto t1 = Clock::now();
        for (int i = 0; i < kBlock; ++i) raw.Step(kDt, 8, 3);
        const auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
        steps += kBlock;
    }

    bool identical = true;
    for (size_t i = 0; i < ours.size(); ++i) {
        const b2Vec2& p = theirs[i]->GetPosition();
        const Vector2 q = ours[i]->position();
        identical = identical && std::memcmp(&p.x, &q.x, sizeof(float)) == 0 && std::memcmp(&p.y, &q.y, sizeof(float)) == 0;
    }
    state.counters["ratio_vs_raw_box2d"] = oursSeconds / rawSeconds;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["step_us"] = oursSeconds / static_cast<double>(steps) * 1e6;
    state.counters["raw_step_us"] = rawSeconds / static_cast<double>(steps) * 1e6;
    state.counters["identical"] = identical ? 1 : 0;
    state.counters["pieces"] = static_cast<double>(pieces.size());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
}  // namespace

BENCHMARK_MAIN();
