#pragma once
#include <optional>
#include <string>

// Screen edges a device keeps for itself (a notch, rounded corners), in pixels from each edge.
struct SafeInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// What the command line asks of one run of the game.
struct AppOptions {
    std::optional<int> map;        // --map N: start that map directly
    bool hardMode = false;         // --mode hard
    std::string scene;             // --scene PATH: preview one template alone
    bool headless = false;         // --headless: no window, fixed step of 1/60 s
    std::optional<long> frames;    // --frames N: end the run after N frames
    std::string scriptFile;        // --script FILE: replay input
    std::string recordFile;        // --record FILE: record input in the script format
    std::string screenshotFile;    // --screenshot FILE: the last frame as PNG
    std::string scriptOutputDir;   // --script-output DIR: a script's screenshots may also go under DIR
    std::string dataDir;           // --data-dir DIR: settings and SDK files live here
    std::string dumpSettingsFile;  // --dump-settings FILE: every stored setting as JSON at the end
    int width = 0, height = 0;     // --size WxH: window or off-screen surface size (0: the default)
    SafeInsets safeInsets;         // --safe-area L,T,R,B: a simulated notch, in pixels
    bool help = false;
};

// Fills options from argv; on a bad command line returns false and says why in error.
bool ParseCommandLine(int argc, const char* const* argv, AppOptions& options, std::string& error);

// The usage text printed by --help and after a bad command line.
const char* UsageText();

// Tells the screen its safe area for a window of that size: the whole window shrunk by the insets (an inset
// wider than the window leaves an empty safe area, never a negative one).
void ApplySafeInsets(const SafeInsets& insets, int width, int height);
