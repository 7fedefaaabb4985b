#pragma once
#include <memory>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/TweenManager.h"

// One running game: the scene, time, input, routines, tweens and the modules (physics, interface events).
// There is one current engine per process; tests make a fresh one per test.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame. The order below is the contract every component relies on:
    //  1. time: unscaled delta = real seconds capped at 1/3 s (or the fixed frame delta), scaled delta = unscaled * timeScale;
    //  2. Start for every component enabled since the last frame;
    //  3. fixed steps of 0.02 s fed by the scaled delta: pending Starts, FixedUpdate, physics step,
    //     the contact and trigger calls of that step (at most Time::kMaxStepsPerFrame steps);
    //  4. input latched, then the interface pointer events it causes;
    //  5. Start for components created since step 2, then Update;
    //  6. routines resumed (next frame, scaled and real-time waits, WaitUntil, finished loads);
    //  7. tweens advanced (scaled or unscaled each);
    //  8. LateUpdate (the front end renders after Frame returns);
    //  9. end-of-frame routines, then deferred destruction.
    void Frame(float realSeconds) {
        AdvanceTime(realSeconds);       // 1
        RunPendingStarts();             // 2
        RunFixedSteps();                // 3
        DispatchInput();                // 4
        RunPendingStarts();             // 5
        RunUpdate();                    //   5
        routines_.ResumeFrameWaits();   // 6
        tweens_.Advance(time_);         // 7
        RunLateUpdate();                // 8
        routines_.ResumeEndOfFrame();   // 9
        FlushDestroyed();               //   9
    }

    Scene& scene() { return *scene_; }
    TimeState& time() { return time_; }
    Input& input() { return input_; }
    Routines& routines() { return routines_; }
    TweenManager& tweens() { return tweens_; }

    // Modules run at their places in the frame; the engine owns them.
    void SetPhysics(std::unique_ptr<EngineModule> physics) { physics_ = std::move(physics); }
    EngineModule* physics() const { return physics_.get(); }
    void SetPointerModule(std::unique_ptr<EngineModule> pointer) { pointer_ = std::move(pointer); }
    EngineModule* pointerModule() const { return pointer_.get(); }

    // Application events from the front end, delivered to every component.
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);
    void ApplicationQuit();
    bool quitting() const { return quitting_; }

    // Deferred destruction (end of frame) and the immediate form.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);

    // Life-cycle bookkeeping used by GameObject and Component.
    void QueueStart(Component& c);

private:
    void AdvanceTime(float realSeconds);
    void RunPendingStarts();
    void RunFixedSteps();
    void DispatchInput();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void DestroyTree(GameObject& object);
    static void MarkDestroying(GameObject& object);
    void DestroyComponentNow(Component& c);
    template <class F>
    void ForEachComponent(F&& f);
    static void RunLoop(std::vector<Ref<Component>>& list, Component::Hook hook);

    std::unique_ptr<Scene> scene_;
    TimeState time_;
    Input input_;
    Routines routines_;
    TweenManager tweens_;
    std::unique_ptr<EngineModule> physics_;
    std::unique_ptr<EngineModule> pointer_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Ref<GameObject>> destroyScratch_;
    std::vector<Ref<Component>> componentScratch_;
    bool quitting_ = false;
    Engine* previous_ = nullptr;
};

// Short forms used throughout the game.
inline void Destroy(GameObject& object) { Engine::Current().Destroy(object); }
inline void Destroy(Component& component) { Engine::Current().Destroy(component); }
inline void DestroyImmediate(GameObject& object) { Engine::Current().DestroyImmediate(object); }
RoutineHandle StartRoutine(GameObject& owner, Routine routine);
RoutineHandle StartRoutine(Component& owner, Routine routine);
