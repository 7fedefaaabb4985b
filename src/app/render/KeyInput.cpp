/*
 * Translates an SDL key press into the game's key codes and queues it; the result tells the caller
 * whether the key was taken.
 */
#include "render/KeyInput.h"

#include "platform/Input.h"

bool KeyInput::Queue(Input& input, const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE:
            input.QueueKey(Input::kKeyBackspace);
            return true;
        case SDLK_RETURN:
        // Keypad Enter counts as Return.
        case SDLK_KP_ENTER:
            input.QueueKey(Input::kKeyReturn);
            return true;
        case SDLK_ESCAPE:
            input.QueueKey(Input::kKeyEscape);
            return true;
        default:
            return false;
    }
}
