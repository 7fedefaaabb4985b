#pragma once
#include <string>
#include <vector>

#include "platform/Vec.h"

// The primary pointer (the mouse on the desktop, the finger on a phone). The front end queues raw
// events at any time; the engine latches them once per frame so every reader in a frame sees the same state.
// Positions are screen pixels with the origin at the bottom left.
class Input {
public:
    enum class EventKind { Down, Move, Up };
    struct PointerEvent {
        EventKind kind;
        Vector2 position;
    };

    // Front end side.
    void QueuePointer(EventKind kind, Vector2 position) { queued_.push_back({kind, position}); }
    void QueueText(const std::string& text) { queuedText_ += text; }
    void QueueKey(int key) { queuedKeys_.push_back(key); }

    // Engine side: applies the queued events for this frame.
    void Latch();

    // Game side.
    bool pointerDown() const { return down_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }
    Vector2 pointerPosition() const { return position_; }
    Vector2 pointerDelta() const { return position_ - lastPosition_; }
    const std::string& text() const { return text_; }
    const std::vector<int>& keys() const { return keys_; }

    // Keys the interface understands.
    static constexpr int kKeyBackspace = 8;
    static constexpr int kKeyReturn = 13;
    static constexpr int kKeyEscape = 27;

    // Static access to the running engine's input.
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    static Vector2 PointerPosition();

private:
    std::vector<PointerEvent> queued_;
    std::string queuedText_, text_;
    std::vector<int> queuedKeys_, keys_;
    bool down_ = false, held_ = false, up_ = false;
    Vector2 position_{}, lastPosition_{};
};
