/*
 * Runs coroutines as frame-based routines tied to an owning object. An awaiter's await_suspend
 * writes into the shared RoutineState what the routine waits for and stamps the moment.
 * ResumeFrameWaits and ResumeEndOfFrame then walk running_ and call Step on the routines whose
 * wait is over. Stopping is mostly a flag or a vanished owner that is noticed at the next visit,
 * and Finish is the one place here that destroys a coroutine frame.
 */
#include "platform/Routine.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

void Routine::promise_type::unhandled_exception() {
    // Game logic reports failures through its own channels; an exception ends only this routine.
    try {
        // Rethrown to learn its type. Both handlers swallow it, so the coroutine goes on to its
        // final suspension and Step finishes it like any other.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

// The frame and pass stamps let ResumeFrameWaits tell a wait that began just now from an older
// one.
void Routines::MarkSuspended(RoutineState& s) {
    const TimeState& t = Engine::Current().time();
    s.suspendFrame = t.frameCount;
    s.suspendPass = Engine::Current().routines().pass_;
}

template <RoutineState::Wait W>
void routine_detail::TimedWait<W>::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& s = *h.promise().state;
    const TimeState& t = Engine::Current().time();
    s.wait = W;
    // At time 12.0 a wait of 0.5 seconds ends once the chosen clock reaches 12.5.
    s.until = (W == RoutineState::Wait::Seconds ? t.time : t.realtime) + seconds;
    Routines::MarkSuspended(s);
}
// The template's body is visible only here, so both kinds are instantiated for the other files to
// link against.
template struct routine_detail::TimedWait<RoutineState::Wait::Seconds>;
template struct routine_detail::TimedWait<RoutineState::Wait::Realtime>;

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    h.promise().state->wait = RoutineState::Wait::NextFrame;
    Routines::MarkSuspended(*h.promise().state);
}

void EndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    h.promise().state->wait = RoutineState::Wait::EndOfFrame;
    Routines::MarkSuspended(*h.promise().state);
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    auto& s = *h.promise().state;
    s.wait = RoutineState::Wait::Until;
    // The predicate moves into the state, where Finish can release it. It is first called in a
    // later frame, not at the await itself.
    s.predicate = std::move(predicate);
    Routines::MarkSuspended(s);
}

// Returning false resumes the parent immediately. If the parent's owner has gone, it stays
// suspended with no wait set, and the next pass finishes it; its frame cannot be destroyed here
// because the Step that resumed it still uses the handle.
bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    auto& ps = *parent.promise().state;
    Routines& routines = Engine::Current().routines();
    auto child_state = routines.Launch(ps.owner, ps.ownerComponent, child);
    Routines::MarkSuspended(ps);
    // The parent's own end (its object hidden during this step) takes effect here, at its suspension point.
    if (routines.OwnerGone(ps)) return true;
    if (!child_state || child_state->done) return false;  // finished at once: carry on without waiting
    ps.wait = RoutineState::Wait::Child;
    ps.child = child_state;
    return true;
}

// An inactive owner only causes a warning here; Launch then finds the owner gone and finishes the
// routine without running it.
RoutineHandle Routines::Start(GameObject& owner, Routine routine, Component* ownerComponent) {
    if (!owner.activeInHierarchy() && !owner.IsDestroying())
        Log::Warning("routine not started: object '" + owner.name() + "' is inactive");
    auto state = Launch(Ref<GameObject>(&owner), Ref<Component>(ownerComponent), routine);
    return RoutineHandle(state);
}

std::shared_ptr<RoutineState> Routines::Launch(Ref<GameObject> owner, Ref<Component> ownerComponent, Routine& routine) {
    if (!routine.handle_) return nullptr;
    auto handle = routine.handle_;
    // The state takes over the coroutine handle, leaving the Routine empty so that it cannot be
    // launched twice.
    routine.handle_ = {};
    auto state = handle.promise().state;
    state->handle = handle;
    state->owner = owner;
    state->ownerComponent = ownerComponent;
    if (OwnerGone(*state)) {
        Finish(*state);
        return state;
    }
    // Listed before its first step, so a StopAllOwnedBy call made during that step reaches it too.
    running_.push_back(state);
    // Runs at once up to its first suspension, as a caller expects.
    Step(*state);
    return state;
}

bool Routines::OwnerGone(const RoutineState& s) const {
    GameObject* o = s.owner.Get();
    if (!o || o->IsDestroying() || !o->activeInHierarchy()) return true;
    // An empty reference means that no component was named, while a set one whose target has
    // vanished ends the routine. A component that is merely disabled does not.
    if (s.ownerComponent != Ref<Component>()) {
        Component* c = s.ownerComponent.Get();
        if (!c || c->IsDestroying()) return true;
    }
    return s.stopRequested;
}

void Routines::Finish(RoutineState& s) {
    if (s.done) return;
    // Set before anything is released: destroying the frame runs the destructors of its locals,
    // and a nested call must return at once. The caller has to hold its own shared_ptr, or the
    // state could vanish with the frame.
    s.done = true;
    s.predicate = nullptr;
    s.async.reset();
    // A routine awaited by this one ends with it.
    if (s.child) s.child->stopRequested = true;
    s.child.reset();
    if (s.handle) {
        auto h = s.handle;
        s.handle = {};
        h.destroy();  // drops the promise's reference to this state
    }
}

bool Routines::Step(RoutineState& s) {
    if (s.done) return false;
    if (OwnerGone(s)) {
        Finish(s);
        return false;
    }
    // Reset so that an old wait does not linger; the next awaiter sets its own.
    s.wait = RoutineState::Wait::None;
    s.handle.resume();
    if (s.handle.done()) {
        Finish(s);
        return false;
    }
    return true;
}

void Routines::ResumeFrameWaits() {
    ++pass_;
    const TimeState& t = Engine::Current().time();
    // The count is fixed before the loop, so routines started during this pass are left for a
    // later one.
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        // Copy: a resumed routine may start others and grow the list.
        std::shared_ptr<RoutineState> s = running_[i];
        if (s->done) continue;
        if (OwnerGone(*s)) {
            Finish(*s);
            continue;
        }
        // Every wait lasts at least until the next frame, so a zero wait still yields.
        if (s->suspendPass >= pass_ || s->suspendFrame >= t.frameCount) continue;
        bool ready = false;
        switch (s->wait) {
            case RoutineState::Wait::None:
            case RoutineState::Wait::NextFrame: ready = true; break;
            case RoutineState::Wait::Seconds: ready = t.time >= s->until; break;
            case RoutineState::Wait::Realtime: ready = t.realtime >= s->until; break;
            case RoutineState::Wait::Until: ready = s->predicate && s->predicate(); break;
            case RoutineState::Wait::Async: ready = !s->async || s->async->isDone(); break;
            // A parent stands before its child in running_, so it sees a child that ends in this
            // pass only at the next one.
            case RoutineState::Wait::Child: ready = !s->child || s->child->done; break;
            case RoutineState::Wait::EndOfFrame: break;
        }
        if (ready) Step(*s);
    }
    // Removal waits until the loop is over, because erasing earlier would shift the indexes.
    std::erase_if(running_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

// No stamp is checked here, so a routine that began its wait in this frame resumes in the same
// frame. One that awaits the end of frame again is not revisited until the next call.
void Routines::ResumeEndOfFrame() {
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineState> s = running_[i];
        if (s->done) continue;
        if (OwnerGone(*s)) {
            Finish(*s);
            continue;
        }
        if (s->wait == RoutineState::Wait::EndOfFrame) Step(*s);
    }
    std::erase_if(running_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

void Routines::StopAllOwnedBy(const GameObject& owner) {
    // Only marks them, since the caller may itself be one of these routines and its frame must not
    // be destroyed while it runs.
    for (auto& s : running_)
        if (s->owner.Get() == &owner) s->stopRequested = true;
}

void Routines::Clear() {
    // The list is moved out first, so a routine started by a destructor during Finish goes into
    // running_ and not into the vector being walked.
    auto all = std::move(running_);
    running_.clear();
    for (auto& s : all) Finish(*s);
}
