/*
 * Keeps the screen size and an optional safe area in file-level variables shared by the static
 * methods. Until a safe area is set, it is computed from the current size on each call.
 */
#include "platform/Screen.h"

#include <algorithm>

#include "platform/ProcessReset.h"

#include "platform/ProcessReset.h"

namespace {
int screenWidth = Screen::kReferenceWidth;
int screenHeight = Screen::kReferenceHeight;
bool safeAreaSet = false;
Rect explicitSafeArea;

// A test that resizes the screen must not leak the size into the next test.
void RegisterReset() {
    static const bool registered = (ProcessReset::Register(&Screen::Reset), true);
    (void)registered;
}
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

Rect Screen::safeArea() {
    if (!safeAreaSet) return {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    return explicitSafeArea;
}

void Screen::SetSize(int width, int height) {
    RegisterReset();
    ProcessReset::Register(&Screen::Reset);
    // At least one pixel per side, so a size of 0 becomes 1.
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
    if (safeAreaSet) {
        Rect full{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
        // An area reaching x = 1900 is cut by a resize to 1280 wide, so it is dropped and the
        // whole screen counts again.
        if (full.Intersect(explicitSafeArea) != explicitSafeArea) safeAreaSet = false;
    }
}

void Screen::SetSafeArea(Rect area) {
    RegisterReset();
    ProcessReset::Register(&Screen::Reset);
    // The area is clipped to the current size, so a new size has to be set first.
    Rect full{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    explicitSafeArea = full.Intersect(area);
    safeAreaSet = true;
}

void Screen::Reset() {
    screenWidth = kReferenceWidth;
    screenHeight = kReferenceHeight;
    safeAreaSet = false;
    explicitSafeArea = {};
}
