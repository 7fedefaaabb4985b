/*
 * Takes pointer scripts through their whole course: text is parsed into steps, a recorder writes
 * text that loads back as equal steps, and a player turns steps into engine input and host calls;
 * the program's command line is checked beside them. In the player test, BeforeFrame hands over
 * the steps that are due and engine.Frame then makes them visible in engine.input(), so the two
 * calls must keep that order. Parsers return false and fill an error string, which the rejection
 * tables search for a fragment.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "AppOptions.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "platform/Engine.h"
#include "platform/Screen.h"

namespace {

using K = ScriptStep::Kind;

TEST(Script, ParsesEveryStepAndSkipsComments) {
    const char* text =
        "# a comment line\n"
        "wait 3   # trailing comment\n"
        "\n"
        "down 10 20.5\n"
        "move -4 1e2\n"
        "up 960 540\n"
        "click Canvas/Map 12/playButton\n"
        "tap\n"
        "pause\n"
        "resume\n"
        "screenshot out dir/shot.png\n"
        "quit\n";
    std::vector<ScriptStep> steps;
    std::string error;
    // Must be an ASSERT, like the size check after it: the lines below index into steps, which a
    // failed parse need not have filled.
    ASSERT_TRUE(ParseScript(text, steps, error)) << error;
    // Twelve lines of text give ten steps, because the comment line and the blank line yield none.
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].kind, K::Wait);
    EXPECT_EQ(steps[0].frames, 3);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[1].kind, K::Down);
    EXPECT_FLOAT_EQ(steps[1].y, 20.5f);
    // Exponents are accepted in coordinates: 1e2 reads as 100.
    EXPECT_FLOAT_EQ(steps[2].y, 100.0f);
    EXPECT_EQ(steps[3].kind, K::Up);
    EXPECT_EQ(steps[4].kind, K::Click);
    // The argument of click and screenshot runs to the end of the line with its spaces kept, so
    // object and directory names may contain them.
    EXPECT_EQ(steps[4].text, "Canvas/Map 12/playButton");
    EXPECT_EQ(steps[5].kind, K::Tap);
    EXPECT_EQ(steps[6].kind, K::Pause);
    EXPECT_EQ(steps[7].kind, K::Resume);
    EXPECT_EQ(steps[8].text, "out dir/shot.png");
    EXPECT_EQ(steps[9].kind, K::Quit);
}

TEST(Script, RejectsBadLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* want;
    } cases[] = {
        {"wait\n", "line 1: wait needs"},
        {"wait -1\n", "line 1: wait needs"},
        {"wait 2.5\n", "line 1: wait needs"},
        {"wait 1\ndown 10\n", "line 2: down needs"},
        {"move a b\n", "line 1: move needs"},
        {"up 1 2 3\n", "line 1: up needs"},
        {"up nan 2\n", "line 1: up needs"},
        {"click\n", "line 1: click needs"},
        {"tap now\n", "line 1: tap takes no argument"},
        {"jump 1 2\n", "line 1: unknown step 'jump'"},
        {"screenshot   \n", "line 1: screenshot needs"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(ParseScript(c.text, steps, error)) << c.text;
        EXPECT_NE(error.find(c.want), std::string::npos) << c.text << " gave: " << error;
    }
}

// The recorder is given absolute frame numbers but writes the gaps between them as waits. Frames
// 5, 9 and 20 become waits of 5, 4 and 11, which with three pointer steps, a pause and a quit make
// the eight steps expected; the comment adds none.
TEST(Script, RecordingReadsBackAsTheSameSteps) {
    // Named for this process: another run of the tests on the machine (another build) writes its own.
    auto file = std::filesystem::temp_directory_path() / ("zorbel_record_test_" + std::to_string(getpid()) + ".txt");
    ScriptRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file.string(), error)) << error;
    recorder.Comment("recorded at 1280x720");
    recorder.SetFrame(5);
    recorder.Pointer(K::Down, 123.456789f, 1079.5f);
    recorder.Pointer(K::Move, 0.1f, 0.2f);  // same frame: no wait between
    recorder.SetFrame(9);
    recorder.Pointer(K::Up, 1919.99f, 3.0f);
    recorder.SetFrame(20);
    recorder.Simple(K::Pause);
    recorder.Simple(K::Quit);
    // Closed before loading, so that the read does not depend on what has been flushed to the
    // file.
    recorder.Close();

    std::vector<ScriptStep> steps;
    ASSERT_TRUE(LoadScript(file.string(), steps, error)) << error;
    std::filesystem::remove(file);
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].kind, K::Wait);
    EXPECT_EQ(steps[0].frames, 5);
    EXPECT_EQ(steps[1].kind, K::Down);
    // EXPECT_EQ rather than EXPECT_FLOAT_EQ, so the recorder has to write enough digits to restore
    // the same float. Six significant digits, the default of a stream, would give 123.457 and fail
    // here.
    EXPECT_EQ(steps[1].x, 123.456789f);  // exact: a replay presses the very same point
    EXPECT_EQ(steps[1].y, 1079.5f);
    EXPECT_EQ(steps[2].kind, K::Move);
    EXPECT_EQ(steps[2].x, 0.1f);
    EXPECT_EQ(steps[3].frames, 4);
    EXPECT_EQ(steps[4].x, 1919.99f);
    EXPECT_EQ(steps[5].frames, 11);
    EXPECT_EQ(steps[6].kind, K::Pause);
    EXPECT_EQ(steps[7].kind, K::Quit);
}

// A host that records what the script asked of it.
struct FakeHost : ScriptHost {
    // Two thirds of the 1920x1080 pixels that scripts are written in, so a missing or doubled
    // scaling shows up in the checked positions.
    Vector2 size{1280, 720};
    // Kept in call order; pointer steps do not appear here, since they go to the engine's input
    // instead.
    std::vector<std::string> calls;
    Vector2 ScreenSize() const override { return size; }
    bool Screenshot(const std::string& file, std::string& error) override {
        calls.push_back("screenshot " + file);
        return true;
    }
    void SetPaused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void Quit() override { calls.push_back("quit"); }
    // Knows a single path. Its centre is already in screen pixels, and the player must pass it on
    // unscaled: the test below sees (100, 200) unchanged.
    bool InterfaceCentre(const std::string& path, Vector2& centre, std::string& error) override {
        if (path != "Canvas/button") {
            error = "no object at that path";
            return false;
        }
        centre = {100, 200};
        return true;
    }
};

// A wait of N puts the next step N frames later: down runs in frame 1, "wait 2" brings move and up
// to frame 3, and "wait 1" brings the tap to frame 4. Steps with no wait between them are all
// handed over by one BeforeFrame call.
TEST(ScriptPlayer, StepsLandOnTheirFramesAtScreenScale) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(
        ParseScript("down 960 540\nwait 2\nmove 0 0\nup 1920 1080\nwait 1\ntap\nclick Canvas/button\n"
                    "click Canvas/missing\nscreenshot a.png\npause\nresume\nquit\nwait 5\n",
                    steps, error));
    Engine engine;
    FakeHost host;
    ScriptPlayer player(steps);

    player.BeforeFrame(engine, host);  // frame 1: down, then the wait starts
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(engine.input().pointerDown());
    // The script's (960, 540) scaled by two thirds.
    EXPECT_EQ(engine.input().pointerPosition(), (Vector2{640, 360}));

    player.BeforeFrame(engine, host);  // frame 2: still waiting
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(engine.input().pointerHeld());
    EXPECT_FALSE(engine.input().pointerDown());

    player.BeforeFrame(engine, host);  // frame 3: move to the top left, release at the bottom right
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(engine.input().pointerUp());
    // Move and up share the frame, and the later position is the one seen. Scripts count y
    // downwards from the top while the engine counts it upwards from the bottom, so 1920 1080
    // arrives as (1280, 0).
    EXPECT_EQ(engine.input().pointerPosition(), (Vector2{1280, 0}));

    player.BeforeFrame(engine, host);  // frame 4: tap where the pointer is, both clicks, the rest
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(engine.input().pointerDown());
    EXPECT_TRUE(engine.input().pointerUp());
    EXPECT_EQ(engine.input().pointerPosition(), (Vector2{1280, 0}));
    // No BeforeFrame is needed here: the player has already queued the click, and the engine holds
    // its press back because the tap used up this frame's.
    engine.Frame(1.0f / 60);  // the click's press waits for the next frame
    EXPECT_EQ(engine.input().pointerPosition(), (Vector2{100, 200}));

    // The click on the missing object does not stop the script; the steps after it still reach the
    // host.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"screenshot a.png", "pause", "resume", "quit"}));
    ASSERT_EQ(player.errors().size(), 1u);
    EXPECT_NE(player.errors()[0].find("line 8: click Canvas/missing: no object"), std::string::npos);
    EXPECT_TRUE(player.finished());  // quit drops what follows it
}

// Each axis is scaled by its own factor, so the picture's proportions are not kept in portrait: x
// is 480 * 1080 / 1920 = 270, and y is 270 * 1920 / 1080 = 480 from the top, which is 1440 from
// the bottom.
TEST(ScriptPlayer, ReferencePixelsMapBothWays) {
    Vector2 screen{1080, 1920};  // portrait
    Vector2 p = ScriptPlayer::ToScreen(480, 270, screen);
    EXPECT_FLOAT_EQ(p.x, 270);
    EXPECT_FLOAT_EQ(p.y, 1920 - 480);
    Vector2 back = ScriptPlayer::ToReference(p, screen);
    EXPECT_FLOAT_EQ(back.x, 480);
    EXPECT_FLOAT_EQ(back.y, 270);
}

TEST(CommandLine, ReadsEveryOption) {
    const char* argv[] = {"zorbel",       "--map",    "12",         "--mode",   "hard",
                          "--headless",   "--frames", "120",        "--script", "s.txt",
                          "--screenshot", "shot.png", "--data-dir", "d",        "--dump-settings",
                          "dump.json",    "--size",   "1080x1920",  "--safe-area", "0,110,0,60"};
    AppOptions o;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(static_cast<int>(std::size(argv)), argv, o, error)) << error;
    EXPECT_EQ(o.map, 12);
    EXPECT_TRUE(o.hardMode);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.screenshotFile, "shot.png");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.dumpSettingsFile, "dump.json");
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    // In --safe-area the second number is the top inset and the fourth the bottom one.
    EXPECT_EQ(o.safeInsets.top, 110);
    EXPECT_EQ(o.safeInsets.bottom, 60);
    // The insets become the screen's safe area, counted from its bottom left.
    Screen::SetSize(o.width, o.height);
    ApplySafeInsets(o.safeInsets, o.width, o.height);
    // The height left is 1920 - 110 - 60 = 1750, and the area starts 60 above the bottom edge.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 60, 1080, 1750}));
    ApplySafeInsets({900, 0, 900, 0}, 1080, 1920);  // wider than the screen: empty, never negative
    // Plain subtraction would give 1080 - 900 - 900 = -720.
    EXPECT_EQ(Screen::safeArea().width, 0);
    // Screen is shared by the whole process, so later tests would otherwise start with this size
    // and safe area. The checks since SetSize are EXPECTs, so a failing one still reaches this
    // line.
    Screen::Reset();
}

// An option's name is not accepted as another option's value, so "--scene --headless" lacks a
// value, while "-3" is taken as the value of --frames and then refused as a count. The last two
// cases fail for the combination of options.
TEST(CommandLine, RejectsBadArguments) {
    struct Case {
        std::vector<const char*> args;
        const char* want;
    } cases[] = {
        {{"--map", "x"}, "--map needs a map number"},
        {{"--map", "1.5"}, "--map needs a map number"},
        {{"--mode", "easy"}, "--mode is 'normal' or 'hard'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames needs a count"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--size", "100"}, "--size needs"},
        {{"--size", "8x8"}, "--size needs"},
        {{"--safe-area", "10,10,10"}, "--safe-area needs four pixel counts"},
        {{"--safe-area", "10,-1,10,10"}, "--safe-area needs four pixel counts"},
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
        {{"--headless", "--record", "r.txt"}, "--record records a desktop session"},
        {{"--map", "3", "--scene", "Samples/Showcase"}, "--map and --scene"},
    };
    for (const Case& c : cases) {
        // The parser expects the program's name first, as main receives it.
        std::vector<const char*> argv{"zorbel"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        AppOptions o;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o, error)) << c.want;
        EXPECT_NE(error.find(c.want), std::string::npos) << "got: " << error;
    }
}

}  // namespace
