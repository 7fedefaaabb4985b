#pragma once
#include <SDL.h>

class Input;

// The keys the game reads, from an SDL key press (both front ends): Backspace and Return for text
// fields, Esc as the back key. False for any other key, which the front end may use itself.
class KeyInput {
public:
    static bool Queue(Input& input, const SDL_KeyboardEvent& key);
};
