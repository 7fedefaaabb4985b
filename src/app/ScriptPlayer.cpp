/*
 * Feeds script steps to the engine's input queue and to the host ahead of each frame. BeforeFrame
 * carries on from where it stopped and runs steps until a wait, a quit or the end of the list, so
 * steps with no wait between them land in one frame. A step that fails is logged and kept for the
 * final report, and the script goes on.
 */
#include "ScriptPlayer.h"

#include "platform/Engine.h"
#include "platform/Log.h"

// Scales and turns y over: on a 1280x720 screen the reference point (960, 270) becomes (640, 540).
Vector2 ScriptPlayer::ToScreen(float refX, float refY, Vector2 screen) {
    return {refX * screen.x / kReferenceWidth, screen.y - refY * screen.y / kReferenceHeight};
}

// The inverse of ToScreen; neither side of the screen size may be zero.
Vector2 ScriptPlayer::ToReference(Vector2 p, Vector2 screen) {
    return {p.x * kReferenceWidth / screen.x, (screen.y - p.y) * kReferenceHeight / screen.y};
}

void ScriptPlayer::Fail(const ScriptStep& step, const std::string& why) {
    std::string line = "script line " + std::to_string(step.line) + ": " + why;
    Log::Error(line);
    errors_.push_back(line);
}

void ScriptPlayer::BeforeFrame(Engine& engine, ScriptHost& host) {
    // Tick calls this while paused too, so waits still run down and a script can reach its own
    // resume step.
    if (waitLeft_ > 0) {
        --waitLeft_;
        return;
    }
    Input& input = engine.input();
    while (next_ < steps_.size()) {
        // The index moves on before the step runs, so a failed step is not tried again.
        const ScriptStep& step = steps_[next_++];
        using K = ScriptStep::Kind;
        switch (step.kind) {
            case K::Wait:
                if (step.frames > 0) {
                    // This frame is the first of the wait.
                    waitLeft_ = step.frames - 1;
                    return;
                }
                // A wait of 0 uses up no frame.
                break;
            case K::Down:
            case K::Move:
            case K::Up: {
                // The size is asked for at each step, so a window resized during the script is
                // followed.
                pointer_ = ToScreen(step.x, step.y, host.ScreenSize());
                auto kind = step.kind == K::Down   ? Input::EventKind::Down
                            : step.kind == K::Move ? Input::EventKind::Move
                                                   : Input::EventKind::Up;
                input.QueuePointer(kind, pointer_);
                break;
            }
            case K::Tap:
                // Presses where the last pointer step or click left the pointer.
                input.QueuePointer(Input::EventKind::Down, pointer_);
                input.QueuePointer(Input::EventKind::Up, pointer_);
                break;
            case K::Click: {
                Vector2 centre;
                std::string error;
                // The object is looked up when the step is reached, so it must exist and be active
                // by then.
                if (!host.InterfaceCentre(step.text, centre, error)) {
                    Fail(step, "click " + step.text + ": " + error);
                    break;
                }
                pointer_ = centre;
                input.QueuePointer(Input::EventKind::Down, centre);
                input.QueuePointer(Input::EventKind::Up, centre);
                break;
            }
            case K::Pause:
                host.SetPaused(true);
                break;
            case K::Resume:
                host.SetPaused(false);
                break;
            case K::Screenshot: {
                std::string error;
                // Allows comes first, so a refused name never reaches the host.
                if (!output_.Allows(step.text, error) || !host.Screenshot(step.text, error))
                    Fail(step, "screenshot " + step.text + ": " + error);
                break;
            }
            case K::Quit:
                host.Quit();
                // Drops the remaining steps, so later calls find nothing to run.
                next_ = steps_.size();
                return;
        }
    }
}
