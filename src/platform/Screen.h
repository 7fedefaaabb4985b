#pragma once
#include "platform/Rect.h"

// The window or device screen in pixels (origin bottom left, like the pointer). The front end sets it
// whenever the window changes; headless runs keep the 1920x1080 reference size unless told otherwise.
class Screen {
public:
    static int width();
    static int height();
    // The part of the screen not covered by notches or rounded corners, in screen pixels. Follows the size
    // (the whole screen) until a front end sets it explicitly.
    static Rect safeArea();

    // Front end side. Setting the size keeps an explicitly set safe area only if it still fits.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    // Back to 1920x1080 with a full-screen safe area (between tests).
    static void Reset();

    static constexpr int kReferenceWidth = 1920;
    static constexpr int kReferenceHeight = 1080;
};
