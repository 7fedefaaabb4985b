/*
 * Turns the command line into AppOptions and safe-area insets into a screen rectangle.
 * ParseCommandLine walks the arguments once from left to right, and number texts go through the
 * strict parsers below. The first bad argument stops the walk with a message, leaving the options
 * read so far in place. Rules about combinations are tested after the walk, so the order of the
 * arguments does not matter to them.
 */
#include "AppOptions.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/Screen.h"

namespace {

// The whole text must be the number: "12x", " 12", "+12" and an empty text all fail, as does a
// value too large for a long.
bool ParseInt(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    // The split is at the first x, so "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3"
    // for the height, which ParseInt refuses.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    long lw = 0, lh = 0;
    if (!ParseInt(text.substr(0, x), lw) || !ParseInt(text.substr(x + 1), lh)) return false;
    // The range is tested on the long values, before the narrowing to int, and w and h are written
    // only when both numbers pass.
    if (lw < 16 || lh < 16 || lw > 16384 || lh > 16384) return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}

// Four pixel counts "L,T,R,B", each 0 to 16384.
bool ParseInsets(const std::string& text, SafeInsets& out) {
    // This array ties the order of the numbers in the text to the fields. Each field is stored as
    // soon as it is read, so a failure further on leaves the earlier ones changed.
    int* fields[4] = {&out.left, &out.top, &out.right, &out.bottom};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The last number runs to the end of the text. In "0,40,0,20" the ends are 1, 4, 6 and 9;
        // a fifth number would make the last piece "20,5", which ParseInt refuses.
        const size_t comma = i < 3 ? text.find(',', start) : text.size();
        if (comma == std::string::npos) return false;
        long n = 0;
        if (!ParseInt(text.substr(start, comma - start), n) || n < 0 || n > 16384) return false;
        *fields[i] = static_cast<int>(n);
        start = comma + 1;
    }
    return true;
}

}  // namespace

void ApplySafeInsets(const SafeInsets& insets, int width, int height) {
    // All-zero insets leave whatever safe area the screen already has.
    if (insets.left == 0 && insets.top == 0 && insets.right == 0 && insets.bottom == 0) return;
    // A width of 1920 with 100 left and 60 right gives 1760; a width of 120 would give -40 and is
    // raised to 0.
    const float w = static_cast<float>(std::max(0, width - insets.left - insets.right));
    const float h = static_cast<float>(std::max(0, height - insets.top - insets.bottom));
    // The screen counts from the bottom left, so the bottom inset is the safe area's y.
    Screen::SetSafeArea({static_cast<float>(std::min(insets.left, width)), static_cast<float>(std::min(insets.bottom, height)), w, h});
}

const char* UsageText() {
    return "usage: zorbel [options]\n"
           "  --map N              start map N directly (0 the demo map, negative a practice map)\n"
           "  --mode hard          play it in Hard mode (with --map)\n"
           "  --scene PATH         open one template alone (resource path, e.g. Samples/Showcase)\n"
           "  --headless           no window: fixed step of 1/60 s, off-screen rendering\n"
           "  --frames N           end the run after N frames\n"
           "  --script FILE        replay input steps from FILE\n"
           "  --record FILE        record the session's input to FILE (same format)\n"
           "  --screenshot FILE    write the last frame as PNG\n"
           "  --script-output DIR  let a script's screenshots go under DIR too (else only under the\n"
           "                       working directory or the data directory)\n"
           "  --data-dir DIR       keep settings and SDK files in DIR\n"
           "  --dump-settings FILE write every stored setting as one JSON object when the run ends\n"
           "  --size WxH           window or off-screen size in pixels (default 1280x720 / 1920x1080)\n"
           "  --safe-area L,T,R,B  simulate a notch: pixels kept free at the left, top, right and bottom\n"
           "  --help               this text\n";
}

bool ParseCommandLine(int argc, const char* const* argv, AppOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // The index is captured by reference, so taking a value also moves the loop past it.
        auto value = [&](std::string& out) {
            // A next word that starts with "--" is taken for another option, so "--scene
            // --headless" reports a missing value. A single dash passes, which is what lets "--map
            // -3" through.
            if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // The walk goes on after this, so a bad argument later on the line still makes the
            // parse fail.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--map") {
            long n = 0;
            if (!value(v)) return false;
            // Practice maps are negative and map 0 is the demo map; the game itself refuses numbers past
            // the last map.
            if (!ParseInt(v, n) || n < -100000 || n > 100000) {
                error = "--map needs a map number, not '" + v + "'";
                return false;
            }
            // The option stays empty unless it was given, which keeps map 0 apart from no map at
            // all.
            options.map = static_cast<int>(n);
        } else if (arg == "--mode") {
            if (!value(v)) return false;
            if (v == "hard") {
                options.hardMode = true;
            } else if (v == "normal") {
                // Resets the flag, so the last --mode on the line wins.
                options.hardMode = false;
            } else {
                error = "--mode is 'normal' or 'hard', not '" + v + "'";
                return false;
            }
        } else if (arg == "--frames") {
            long n = 0;
            if (!value(v)) return false;
            // Zero is accepted and ends the run at the first Tick, before any engine frame.
            if (!ParseInt(v, n) || n < 0) {
                error = "--frames needs a count of frames, not '" + v + "'";
                return false;
            }
            options.frames = n;
        } else if (arg == "--size") {
            if (!value(v)) return false;
            if (!ParseSize(v, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT (16 to 16384 each), not '" + v + "'";
                return false;
            }
        } else if (arg == "--safe-area") {
            if (!value(v)) return false;
            if (!ParseInsets(v, options.safeInsets)) {
                error = "--safe-area needs four pixel counts LEFT,TOP,RIGHT,BOTTOM, not '" + v + "'";
                return false;
            }
        } else if (arg == "--scene") {
            // The text options are stored unchecked. An empty argument is accepted here and counts
            // as not given, since GameStart tests the scene with empty().
            if (!value(options.scene)) return false;
        } else if (arg == "--script") {
            if (!value(options.scriptFile)) return false;
        } else if (arg == "--record") {
            if (!value(options.recordFile)) return false;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshotFile)) return false;
        } else if (arg == "--script-output") {
            if (!value(options.scriptOutputDir)) return false;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return false;
        } else if (arg == "--dump-settings") {
            if (!value(options.dumpSettingsFile)) return false;
        } else {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    if (options.headless && !options.recordFile.empty()) {
        error = "--record records a desktop session; a headless run has no one to record";
        return false;
    }
    // GameStart looks at the scene first, so without this test the map would be dropped silently.
    if (options.map && !options.scene.empty()) {
        error = "--map and --scene open different things; give one";
        return false;
    }
    return true;
}
