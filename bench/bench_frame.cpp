// One steady frame of a busy scene: 1,000 objects, 200 with Update, 50 running tweens, 50 routines and a
// channel pushed every frame. Counters: frame_us (mean wall time of Frame) and allocs_per_frame (heap
// allocations inside Frame, counted by the allocation counter; must stay 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/IColorTarget.h"
#include "platform/Subject.h"
#include "platform/Tween.h"
#include "platform/TweenSequence.h"

namespace {
// Set by BM_Frame before BuildScene runs, because Listener::Awake subscribes through it and
// Spinner::Update pushes into it.
Subject<int>* tick = nullptr;

struct Spinner : Behaviour {
    COMPONENT_TYPE(Spinner)
    float speed = 30;
    void Update() override {
        Transform& t = transform();
        t.SetLocalRotation(t.localRotation() + speed * Time::deltaTime());
        // The sign of speed doubles as the marker: BuildScene gives -30 to the first spinner
        // alone, so the channel gets one push per frame however many spinners there are.
        if (speed < 0) tick->Push(1);  // one spinner drives the channel
    }
};

struct Listener : Behaviour {
    COMPONENT_TYPE(Listener)
    int heard = 0;
    void Awake() override {
        tick->Subscribe([this](const int& v) { heard += v; }).AddTo(gameObject());
    }
};

struct Tint : Behaviour, IColorTarget {
    COMPONENT_TYPE(Tint)
    Color color;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

Routine Blink(GameObject& self, int phase) {
    while (true) {
        if (phase % 2 == 0)
            co_await NextFrame{};
        else
            co_await WaitForSeconds{0.05 * (phase % 5 + 1)};
        self.transform().SetLocalScale({1.0f + 0.01f * static_cast<float>(phase % 3), 1, 1});
    }
}

void BuildScene(Engine& engine) {
    Scene& scene = engine.scene();
    std::vector<GameObject*> objects;
    // Every tenth object is a root and the nine after it are its children, so object 37 hangs
    // under objects[30].
    for (int i = 0; i < 1000; ++i) {
        // Shallow trees, as structures and interface panels are.
        Transform* parent = i % 10 == 0 || objects.empty() ? nullptr : &objects[i - i % 10]->transform();
        std::string name = "o";
        name += std::to_string(i);
        objects.push_back(&scene.CreateObject(std::move(name), parent));
    }
    // Spinners sit on multiples of 5, tweens on 20i + 3 and routines on 20i + 11. These sets never
    // overlap, so no two of the three write the same transform; keep that when changing the
    // strides. The largest index used is 995.
    for (int i = 0; i < 200; ++i) objects[i * 5]->AddComponent<Spinner>().speed = i == 0 ? -30.0f : 30.0f;
    for (int i = 0; i < 20; ++i) objects[i * 7 + 1]->AddComponent<Listener>();
    for (int i = 0; i < 50; ++i) {
        Transform& t = objects[i * 20 + 3]->transform();
        // Fifty objects over five cases give ten tweens of each kind.
        switch (i % 5) {
            case 0:
                Tweens::LocalMove(t, {3, 1, 0}, 1.5f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tweens::Scale(t, 1.2f, 0.7f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
                break;
            case 2:
                Tweens::Rotate(t, 360, 2).SetEase(Ease::Linear).SetLoops(-1).SetIgnoreTimeScale();
                break;
            case 3:
                Tweens::ColorTo(objects[i * 20 + 3]->AddComponent<Tint>(), {1, 0, 0, 1}, 1)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            default: {
                Sequence s = Tweens::NewSequence();
                s.Append(Tweens::LocalJump(t, {1, 0, 0}, 0.5f, 2, 0.8f))
                    .AppendInterval(0.2f)
                    .AppendCallback([] {})
                    .SetLoops(-1, LoopType::Yoyo);
            }
        }
    }
    for (int i = 0; i < 50; ++i) StartRoutine(*objects[i * 20 + 11], Blink(*objects[i * 20 + 11], i));
}

// The library may call this function several times with growing iteration counts, and each call
// builds a fresh engine and scene.
void BM_Frame(benchmark::State& state) {
    // Declared before the engine so that it is destroyed after it: the listeners' subscriptions
    // are tied to game objects and refer to this channel.
    Subject<int> channel;
    tick = &channel;
    Engine engine;
    BuildScene(engine);
    // 240 frames are 4 s of scene time, well past the longest routine wait of 0.25 s, so every
    // routine has resumed many times before counting starts.
    for (int i = 0; i < 240; ++i) engine.Frame(1.0f / 60);  // pools and lists reach their steady size

    uint64_t allocs = 0;
    int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        // The counter is read before the clock starts and again after it stops, so reading it adds
        // nothing to the measured time.
        const uint64_t before = HeapAllocations();
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(1.0f / 60);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocs += HeapAllocations() - before;
        ++frames;
    }
    state.counters["frame_us"] = benchmark::Counter(seconds * 1e6 / static_cast<double>(frames));
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(frames));
    tick = nullptr;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
