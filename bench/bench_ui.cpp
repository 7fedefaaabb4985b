// Steady frames of a busy interface: a canvas of 300 pictures and labels in panels, a scroll view of 60
// grid items sized by a fitter, a world and an interface skeleton looping, and music playing through a
// mixer group. BM_InterfaceIdle runs frames with no touch, BM_InterfaceDrag with a finger dragging the
// list every frame. Counters: frame_us (mean wall time of Frame) and allocs_per_frame (heap allocations
// inside Frame, counted by the allocation counter; goal 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "AllocationCounter.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/ContentSizeFitter.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/ScrollRect.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Text.h"

namespace {
namespace fs = std::filesystem;

// Skeleton data and a mixer in a scratch assets folder.
std::string WriteAssets() {
    const fs::path root = fs::temp_directory_path() / "zorbel-bench-ui";
    fs::create_directories(root / "Resources" / "Skin");
    fs::create_directories(root / "Resources" / "Audio");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before anything loads it.
    std::ofstream(root / "Resources" / "Skin" / "hero.json")
        << R"({"skins": ["normal"], "animations": {"idle": {"duration": 0.5}}, "bones": [{"name": "root"}]})";
    std::ofstream(root / "Resources" / "Audio" / "Mixer.json")
        << R"({"parameters": {"Music": -6}, "groups": {"Master": {}, "Music": {"parent": "Master", "volume": "Music"}}})";
    return root.string();
}

// Creates a child of parent with its layout fully set. It returns the transform so that callers
// can chain gameObject() and add components.
RectTransform& Rect(Scene& scene, const std::string& name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 pivot, Vector2 size, Vector2 position) {
    GameObject& o = scene.CreateObject(name, &parent.transform());
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

// Needs Resources to point at the scratch assets already, because the skeletons and the mixer
// group are named by paths inside that folder.
void BuildScene(Engine& engine) {
    engine.SetPointerModule(std::make_unique<EventSystem>());
    Scene& scene = engine.scene();
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(0.5f);
    // Ten panels of 15 items, each item with one picture and one label, give the 300 pictures and
    // labels; the panels add a background picture each.
    for (int p = 0; p < 10; ++p) {
        GameObject& panel = Rect(scene, "Panel" + std::to_string(p), canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {}).gameObject();
        panel.AddComponent<Image>();
        for (int i = 0; i < 15; ++i) {
            // Items 10 to 14 reuse the anchors of items 0 to 4 and differ by their vertical
            // offset: item 12 is anchored at x = 0.2 like item 2, but sits at 120 instead of 20.
            GameObject& item = Rect(scene, "b" + std::to_string(i), panel, {0.1f * (i % 10), 0.5f}, {0.1f * (i % 10), 0.5f},
                                    {0.5f, 0.5f}, {80, 80}, {40, 10.0f * i}).gameObject();
            item.AddComponent<Image>().SetFillAmount(0.5f);
            item.AddComponent<Button>();
            Rect(scene, "label", item, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}).gameObject().AddComponent<Text>().SetText("99");
        }
    }
    GameObject& view = Rect(scene, "list", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 600}, {}).gameObject();
    view.AddComponent<Image>();
    RectTransform& viewport = Rect(scene, "viewport", view, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    viewport.gameObject().AddComponent<Image>();
    RectTransform& content = Rect(scene, "content", viewport.gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {}, {});
    // The grid and the fitter share the content object: the grid arranges the 60 buttons in 180 by
    // 100 cells, which is why they are created below without a size of their own, and the fitter
    // takes the content's height from the preferred size.
    auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({180, 100});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    content.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 60; ++i)
        Rect(scene, std::to_string(i), content.gameObject(), {}, {}, {0.5f, 0.5f}, {}, {}).gameObject().AddComponent<Button>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.horizontal = false;
    // The listener makes scrolling deliver its event to a real receiver, and DoNotOptimize keeps
    // the compiler from dropping the otherwise unused value.
    scroll.onValueChanged.AddListener([](Vector2 v) { benchmark::DoNotOptimize(v); });

    // The world skeleton and the interface one load the same data file and loop the same
    // animation, so both kinds of skeleton component are updated every frame.
    GameObject& hero = scene.CreateObject("Hero");
    auto& world = hero.AddComponent<SkeletonAnimation>();
    world.SetSkeletonDataAsset("Skin/hero");
    world.Initialize(true);
    world.state().SetAnimation(0, "idle", true);
    auto& ui = Rect(scene, "preview", canvas, {}, {}, {0.5f, 0.5f}, {200, 200}, {}).gameObject().AddComponent<SkeletonGraphic>();
    ui.SetSkeletonDataAsset("Skin/hero");
    ui.Initialize(true);
    ui.state().SetAnimation(0, "idle", true);

    auto& music = scene.CreateObject("music").AddComponent<AudioSource>();
    // The part before # is the mixer file written by WriteAssets, and the part after it is a group
    // in that file.
    music.SetOutputAudioMixerGroup("Audio/Mixer#Music");
    music.SetClip("Audio/Theme");
    music.SetLoop(true);
    music.Play();
}

void Measure(benchmark::State& state, bool drag) {
    const std::string saved = Resources::Root();
    const std::string scratch = WriteAssets();
    Resources::SetRoot(scratch);
    // Declared before the engine, so it is destroyed after it: the scratch folder stays in place
    // for as long as the engine lives. The previous root is put back for the next benchmark in the
    // process.
    struct Cleanup {
        std::string saved, scratch;
        ~Cleanup() {
            Resources::SetRoot(saved);
            std::error_code ec;
            // The overload with an error code reports a failed removal there instead of throwing
            // from a destructor.
            fs::remove_all(scratch, ec);
        }
    } cleanup{saved, scratch};
    Engine engine;
    BuildScene(engine);
    const Vector2 centre{960, 540};
    // Pressed once and never released, so the warm-up and all measured frames belong to one
    // continuous drag.
    if (drag) engine.input().QueuePointer(Input::EventKind::Down, centre);
    int64_t frame = 0;
    // Warm-up and measurement share this step and its frame counter, so the finger moves on
    // without a jump between them.
    auto step = [&] {
        // Up and down 200 px, 5 px a frame.
        if (drag) {
            // A triangle wave with a period of 80 frames: frame 30 gives 150 px, frame 40 the peak
            // of 200, frame 60 gives 100 and frame 80 is back at 0.
            const int phase = static_cast<int>(frame % 80);
            const float y = 5.0f * static_cast<float>(phase < 40 ? phase : 80 - phase);
            engine.input().QueuePointer(Input::EventKind::Move, centre + Vector2{0, y});
        }
        engine.Frame(1.0f / 60);
        ++frame;
    };
    // 240 frames are exactly three drag periods, so measuring starts with the finger back at the
    // centre.
    for (int i = 0; i < 240; ++i) step();  // lists and caches reach their steady size

    uint64_t allocs = 0;
    int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        // The allocation count and the time cover the whole step, which in drag mode includes
        // queuing the move event as well as running the frame.
        const uint64_t before = HeapAllocations();
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocs += HeapAllocations() - before;
        ++frames;
    }
    // Both counters are means over the measured frames alone; the warm-up frames count only in
    // frame, not in frames.
    state.counters["frame_us"] = benchmark::Counter(seconds * 1e6 / static_cast<double>(frames));
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(frames));
}

void BM_InterfaceIdle(benchmark::State& state) { Measure(state, false); }
void BM_InterfaceDrag(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_InterfaceIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InterfaceDrag)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
