#include <gtest/gtest.h>

#include <vector>

#include "platform/Input.h"
#include "render/KeyInput.h"

namespace {

SDL_KeyboardEvent Press(SDL_Keycode sym) {
    SDL_KeyboardEvent key{};
    key.type = SDL_KEYDOWN;
    key.keysym.sym = sym;
    return key;
}

// The keys the game understands reach it from either front end; any other is left to the front end.
TEST(KeyInput, TheGamesKeysAreQueuedAndOthersLeft) {
    struct Case {
        SDL_Keycode sym;
        std::vector<int> queued;
    };
    const Case cases[] = {
        {SDLK_BACKSPACE, {Input::kKeyBackspace}}, {SDLK_RETURN, {Input::kKeyReturn}},
        {SDLK_KP_ENTER, {Input::kKeyReturn}},     {SDLK_ESCAPE, {Input::kKeyEscape}},
        {SDLK_F1, {}},                            {SDLK_a, {}},
    };
    for (const Case& c : cases) {
        Input input;
        EXPECT_EQ(KeyInput::Queue(input, Press(c.sym)), !c.queued.empty()) << SDL_GetKeyName(c.sym);
        input.Latch();
        EXPECT_EQ(input.keys(), c.queued) << SDL_GetKeyName(c.sym);
    }
}

}  // namespace
