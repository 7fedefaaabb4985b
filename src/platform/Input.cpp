#include "platform/Input.h"

#include "platform/Engine.h"

void Input::Latch() {
    down_ = up_ = false;
    lastPosition_ = position_;
    // A press and release inside one frame still count as both; a second press waits for the next frame
    // so a quick double tap is seen as two taps, and so does a move after a press, so the frame of the
    // press sees where the finger went down.
    size_t used = 0;
    for (; used < queued_.size(); ++used) {
        const PointerEvent& e = queued_[used];
        if (e.kind == EventKind::Down && (down_ || up_)) break;
        if (e.kind == EventKind::Move && down_) break;
        position_ = e.position;
        if (e.kind == EventKind::Down) {
            down_ = true;
            held_ = true;
            lastPosition_ = position_;
        } else if (e.kind == EventKind::Up) {
            if (!held_) continue;
            up_ = true;
            held_ = false;
        }
    }
    queued_.erase(queued_.begin(), queued_.begin() + static_cast<long>(used));
    text_.swap(queuedText_);
    queuedText_.clear();
    keys_.swap(queuedKeys_);
    queuedKeys_.clear();
}

bool Input::GetPointerDown() { return Engine::Current().input().pointerDown(); }
bool Input::GetPointer() { return Engine::Current().input().pointerHeld(); }
bool Input::GetPointerUp() { return Engine::Current().input().pointerUp(); }
Vector2 Input::PointerPosition() { return Engine::Current().input().pointerPosition(); }
