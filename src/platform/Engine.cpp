/*
 * Runs the parts of a frame: clock, first Starts, fixed steps, input, update loops and deferred
 * destruction. A component enters through QueueStart, gets its Start in RunPendingStarts, and only
 * then joins the update lists for the hooks it wants. The lists hold Refs that are checked before
 * use, since any callback may destroy objects. Destroy only marks and queues; FlushDestroyed does
 * the teardown at the end of the frame.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/Log.h"
#include "platform/Settings.h"

namespace {
Engine* current = nullptr;
}

// The engine that was current is remembered and put back by the destructor, so nested engines must
// be destroyed in reverse order of creation.
Engine::Engine() : scene_(std::make_unique<Scene>()), previous_(current) { current = this; }

Engine::~Engine() {
    routines_.Clear();
    tweens_.Clear();
    // Components may reach for the engine while being torn down, so it stays current until the scene is gone.
    scene_.reset();
    physics_.reset();
    pointer_.reset();
    current = previous_;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::AdvanceTime(float realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    // Realtime takes the full elapsed time while the frame delta is capped: a stall of 2 s adds 2
    // s here but only kMaxDelta to unscaledTime.
    time_.realtime += realSeconds;
    time_.unscaledDeltaTime = time_.fixedFrameDelta > 0 ? time_.fixedFrameDelta : std::min(realSeconds, Time::kMaxDelta);
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
}

void Engine::QueueStart(Component& c) {
    // The two flags keep a component to one queue entry and one Start, however often it is
    // enabled.
    if (c.startQueued_ || c.started_) return;
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
}

void Engine::RunPendingStarts() {
    // Index loop: a Start may create objects whose components queue here too; they start in this pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].Get();
        if (!c) continue;
        // Cleared before the checks, so a component that is disabled now can queue again later.
        c->startQueued_ = false;
        if (!c->isActiveAndEnabled() || c->started_) continue;  // queued again at its next OnEnable
        c->started_ = true;
        c->Start();
        // Start may have destroyed its own component, and c must not be touched then.
        if (!pendingStarts_[i]) continue;
        if (c->WantsHook(Component::kFixedUpdate)) fixedUpdaters_.emplace_back(c);
        if (c->WantsHook(Component::kUpdate)) updaters_.emplace_back(c);
        if (c->WantsHook(Component::kLateUpdate)) lateUpdaters_.emplace_back(c);
    }
    pendingStarts_.clear();
}

void Engine::RunLoop(std::vector<Ref<Component>>& list, Component::Hook hook) {
    const size_t n = list.size();
    // Dead entries are only noted during the pass and erased after it, so the indexes stay valid
    // while hooks run.
    bool holes = false;
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i].Get();
        if (!c || !c->WantsHook(hook)) {
            holes = true;
            continue;
        }
        // A disabled component is skipped but keeps its entry, because Start, which adds it to the
        // lists, does not run again.
        if (!c->isActiveAndEnabled()) continue;
        switch (hook) {
            case Component::kFixedUpdate: c->FixedUpdate(); break;
            case Component::kUpdate: c->Update(); break;
            case Component::kLateUpdate: c->LateUpdate(); break;
            default: break;  // contact hooks are the physics module's
        }
    }
    if (holes)
        std::erase_if(list, [hook](const Ref<Component>& r) {
            Component* c = r.Get();
            return !c || !c->WantsHook(hook);
        });
}

void Engine::RunFixedSteps() {
    // Left-over time carries into the next frame: with an empty accumulator, 0.05 s gives two
    // steps of 0.02 s and leaves 0.01 s, provided the step limit is not reached.
    time_.fixedAccumulator += time_.deltaTime;
    int steps = 0;
    // A small epsilon keeps 1/60 s frames from drifting a step late through rounding.
    while (time_.fixedAccumulator + 1e-9 >= Time::kFixedDelta && steps < Time::kMaxStepsPerFrame) {
        time_.fixedAccumulator -= Time::kFixedDelta;
        ++steps;
        // Repeated in each step, so objects made by one step get their Start before the next
        // step's FixedUpdate.
        RunPendingStarts();
        RunLoop(fixedUpdaters_, Component::kFixedUpdate);
        if (physics_) physics_->FixedStep(Time::kFixedDelta);
    }
    if (steps == Time::kMaxStepsPerFrame) time_.fixedAccumulator = 0;  // drop what we cannot catch up
}

void Engine::DispatchInput() {
    input_.Latch();
    if (pointer_) pointer_->PointerEvents(input_);
}

void Engine::RunUpdate() { RunLoop(updaters_, Component::kUpdate); }
void Engine::RunLateUpdate() { RunLoop(lateUpdaters_, Component::kLateUpdate); }

template <class F>
void Engine::ForEachComponent(F&& f) {
    // Collected as Refs before the first call, because a handler may create or destroy objects and
    // change the tree being walked.
    std::vector<Ref<Component>> all;
    for (GameObject* root : scene_->Roots())
        for (Component* c : root->GetComponentsInChildren<Component>(true)) all.emplace_back(c);
    // Activity is tested at each component's turn, since an earlier handler may have changed it.
    // Only the object has to be active; a disabled component on it is still told.
    for (auto& r : all)
        if (Component* c = r.Get(); c && c->gameObject().activeInHierarchy()) f(*c);
}

void Engine::ApplicationPause(bool paused) {
    ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
    // The store's normal flush points: settings written without an explicit save survive a kill in the background.
    if (paused) Settings::Current().Save();
}

void Engine::ApplicationFocus(bool focused) {
    ForEachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::ApplicationQuit() {
    if (quitting_) return;
    // Set before the handlers run, so a handler that asks to quit again does not start a second
    // round.
    quitting_ = true;
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
    Settings::Current().Save();
}

void Engine::Destroy(GameObject& object) {
    if (object.destroying_) return;
    // Marked at once, so nothing visits it for the rest of the frame; removed at its end.
    MarkDestroying(object);
    destroyQueue_.emplace_back(&object);
}

void Engine::MarkDestroying(GameObject& object) {
    // The whole subtree is marked but only its root is queued. A later Destroy on a child returns
    // early, and the child goes with DestroyTree.
    object.destroying_ = true;
    for (Transform* child : object.transform().children_) MarkDestroying(child->gameObject());
}

void Engine::Destroy(Component& component) {
    // A Transform cannot be removed alone: the object's place in the tree hangs on it, and
    // teardown reads it.
    if (component.destroying_ || dynamic_cast<Transform*>(&component)) return;
    component.destroying_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Engine::DestroyImmediate(GameObject& object) {
    DestroyTree(object);
    scene_->Compact();
}

void Engine::DestroyComponentNow(Component& c) {
    c.destroying_ = true;
    // OnDisable is paired with an earlier OnEnable. The flag is cleared before the call, so a
    // callback that leads back here cannot run it twice.
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awakened_) c.OnDestroy();
}

void Engine::DestroyTree(GameObject& object) {
    // Callbacks of the children may destroy this object too; the Ref shows whether it still exists
    // after each one.
    Ref<GameObject> self(&object);
    object.destroying_ = true;
    // Children first.
    while (self && !object.transform().children_.empty()) {
        // The child unlinks itself from children_ near the end of its own DestroyTree, which is
        // what brings this loop to an end.
        Transform* child = object.transform().children_.back();
        DestroyTree(child->gameObject());
    }
    if (!self) return;
    // Two passes, so every component here has had its OnDisable before the first OnDestroy runs
    // and can still reach its siblings.
    for (size_t i = object.components_.size(); i-- > 0;) {
        Component& c = *object.components_[i];
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            c.OnDisable();
        }
    }
    for (size_t i = object.components_.size(); i-- > 0;) {
        Component& c = *object.components_[i];
        c.destroying_ = true;
        if (c.awakened_) c.OnDestroy();
    }
    object.subscriptions_.clear();
    routines_.StopAllOwnedBy(object);
    if (Transform* parent = object.transform().parent_) std::erase(parent->children_, object.transform_);
    object.transform().parent_ = nullptr;
    scene_->Remove(object);
}

void Engine::FlushDestroyed() {
    // Destruction callbacks may destroy more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Swapped with kept buffers so a steady frame reuses their capacity.
        componentScratch_.swap(componentDestroyQueue_);
        for (auto& r : componentScratch_) {
            Component* c = r.Get();
            if (!c) continue;
            GameObject& owner = c->gameObject();
            DestroyComponentNow(*c);
            // Erasing the unique_ptr frees the component, so c is dangling from here on. The owner
            // was fetched beforehand for this.
            std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        componentScratch_.clear();
        // The queue is now the empty scratch buffer, so requests made by callbacks collect there
        // for the next round instead of growing the list being walked.
        destroyScratch_.swap(destroyQueue_);
        for (auto& r : destroyScratch_)
            if (GameObject* o = r.Get()) DestroyTree(*o);
        destroyScratch_.clear();
    }
    scene_->Compact();
}

RoutineHandle StartRoutine(GameObject& owner, Routine routine) {
    return Engine::Current().routines().Start(owner, std::move(routine));
}

// Registered under the component's game object, the same key DestroyTree uses to stop routines.
RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return Engine::Current().routines().Start(owner.gameObject(), std::move(routine), &owner);
}
