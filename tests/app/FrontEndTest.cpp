// Runs the zorbel program itself on the sample scene and checks what it leaves behind.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "render/ImageFile.h"

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr
};

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir_ = fs::temp_directory_path() / ("zorbel_frontend_" + std::to_string(stamp));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }

    static std::string Quote(const std::string& s) {
        std::string out = "'";
        for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    // Runs the game binary with the test's assets and a fresh data directory.
    RunResult Zorbel(const std::string& args, const std::string& prefix = "") const {
        std::string log = Path("run.log");
        std::string cmd = prefix + Quote(ZORBEL_BINARY) + " --data-dir " + Quote(Path("data")) + " " + args +
                          " >" + Quote(log) + " 2>&1";
        RunResult run;
        int rc = std::system(cmd.c_str());
        run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        std::ifstream in(log);
        std::stringstream s;
        s << in.rdbuf();
        run.output = s.str();
        return run;
    }

    static ImageRGBA Load(const std::string& file) {
        ImageRGBA image;
        std::string error;
        EXPECT_TRUE(LoadPng(file, image, error)) << error;
        return image;
    }

    fs::path dir_;
};

struct Rgb {
    int r, g, b;
};

Rgb At(const ImageRGBA& image, int x, int y) {
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

// Average colour of a small square, so one stray pixel of outline does not decide.
Rgb Around(const ImageRGBA& image, int cx, int cy, int half = 6) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x, ++n) {
            Rgb c = At(image, x, y);
            r += c.r, g += c.g, b += c.b;
        }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

bool IsPlaceholder(Rgb c) {
    return c.r > 150 && c.b > 150 && c.g < 80;
}

// World point of the sample (camera at the origin, 5 units half height) to pixel from the top left of a
// 1920x1080 picture.
int PixelX(float wx) {
    return static_cast<int>(960 + wx * 108);
}
int PixelY(float wy) {
    return static_cast<int>(540 - wy * 108);
}

TEST_F(FrontEndTest, HeadlessScreenshotShowsTheSampleScene) {
    RunResult run =
        Zorbel("--headless --scene Samples/Showcase --frames 120 --screenshot " + Quote(Path("shot.png")));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << "missing art? " << run.output;

    ImageRGBA shot = Load(Path("shot.png"));
    ASSERT_EQ(shot.width, 1920);
    ASSERT_EQ(shot.height, 1080);

    // The sky behind everything is a light blue, so every sprite checked below stands out from it.
    Rgb sky = Around(shot, PixelX(-1.5f), PixelY(3.0f));
    EXPECT_GT(sky.b, 200);
    EXPECT_GT(sky.b, sky.r);

    // Wood is warm brown, stone a neutral grey; neither is the magenta of a missing picture.
    Rgb wood = Around(shot, PixelX(-6.2f) - 15, PixelY(-2.45f) + 15);
    EXPECT_GT(wood.r, wood.g + 30);
    EXPECT_GT(wood.g, wood.b + 20);
    Rgb stone = Around(shot, PixelX(-5.0f) + 20, PixelY(-2.45f) + 20);
    EXPECT_LT(std::abs(stone.r - stone.b), 40);
    EXPECT_LT(stone.b, sky.b - 40);
    for (Rgb c : {wood, stone}) EXPECT_FALSE(IsPlaceholder(c));

    // The ground's sprite shape fills below its grassy edge with earth.
    Rgb earth = Around(shot, PixelX(-8.0f), PixelY(-4.7f));
    EXPECT_GT(earth.r, earth.b + 40);

    // A flipped sprite (negative scale) draws where the unflipped one would.
    Rgb hog = Around(shot, PixelX(-0.9f), PixelY(-2.35f), 3);
    EXPECT_GT(hog.r, hog.b);  // pink, not sky

    // The interface: the green button, beside its label.
    Rgb button = Around(shot, 1310, 320, 4);
    EXPECT_GT(button.g, button.r + 40);
    EXPECT_GT(button.g, button.b + 60);

    // Three stars: one whole, one filled radially (65 % clockwise from the top, so its upper-left arm is
    // missing), one grey.
    Rgb whole = Around(shot, 1320 - 33, 519, 2), cut = Around(shot, 1500 - 33, 519, 2);
    Rgb kept = Around(shot, 1500 + 33, 519, 2);
    EXPECT_GT(whole.r, whole.b + 80);
    EXPECT_LT(cut.r - cut.b, 50);  // the cream panel behind
    EXPECT_GT(kept.r, kept.b + 80);
    Rgb grey = Around(shot, 1680, 530, 2);
    EXPECT_LT(std::abs(grey.r - grey.b), 8);
    EXPECT_LT(std::abs(grey.r - grey.g), 8);

    // The scroll view clips its list: a row below the viewport is not drawn over the panel edge.
    Rgb belowView = Around(shot, 1300, 1040, 3);
    Rgb insideView = Around(shot, 1300, 760, 3);
    EXPECT_NE(belowView.r + belowView.g + belowView.b, insideView.r + insideView.g + insideView.b);
}

TEST_F(FrontEndTest, ScriptedClickRunsTheButtonHandler) {
    Write("click.txt",
          "# press the sample's button twice, once by path and once by position\n"
          "wait 5\n"
          "click Showcase/Canvas/ShowcasePanel/clickButton\n"
          "wait 3\n"
          "down 1500 290\n"
          "wait 2\n"
          "up 1500 290\n"
          "wait 2\n"
          "screenshot clicked.png\n");
    RunResult run = Zorbel("--headless --scene Samples/Showcase --script " + Quote(Path("click.txt")) +
                               " --dump-settings " + Quote(Path("dump.json")),
                           "cd " + Quote(Path("")) + " && ");
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream dump(Path("dump.json"));
    std::stringstream text;
    text << dump.rdbuf();
    EXPECT_NE(text.str().find("\"ShowcaseClicks\": 2"), std::string::npos) << text.str();
    EXPECT_TRUE(fs::exists(Path("clicked.png")));
    // The stored settings file holds the same value for the next run.
    EXPECT_TRUE(fs::exists(Path("data/settings.json")));
}

// A headless run is a function of its input: the same script twice gives the same picture, byte for byte,
// which is what lets a recorded session replay to the same result.
TEST_F(FrontEndTest, SameScriptSameFrame) {
    Write("drag.txt",
          "wait 3\n"
          "down 1550 900\n"
          "wait 1\n"
          "move 1550 820\n"
          "wait 1\n"
          "move 1550 700\n"
          "wait 1\n"
          "up 1550 700\n"
          "wait 7\n");
    std::string pictures[2];
    for (int i = 0; i < 2; ++i) {
        RunResult run = Zorbel("--headless --scene Samples/Showcase --script " + Quote(Path("drag.txt")) +
                               " --screenshot " + Quote(Path("drag" + std::to_string(i) + ".png")));
        ASSERT_EQ(run.status, 0) << run.output;
        std::ifstream in(Path("drag" + std::to_string(i) + ".png"), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        pictures[i] = bytes.str();
    }
    ASSERT_FALSE(pictures[0].empty());
    EXPECT_TRUE(pictures[0] == pictures[1]);
    // The drag moved the list: much of the scroll view's inside differs from an undragged run's.
    ImageRGBA dragged = Load(Path("drag0.png"));
    RunResult still =
        Zorbel("--headless --scene Samples/Showcase --frames 14 --screenshot " + Quote(Path("still.png")));
    ASSERT_EQ(still.status, 0) << still.output;
    ImageRGBA before = Load(Path("still.png"));
    long changed = 0, total = 0;
    for (int y = 660; y < 960; y += 4)
        for (int x = 1240; x < 1760; x += 4, ++total) {
            Rgb p = At(before, x, y), q = At(dragged, x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
        }
    EXPECT_GT(changed, total / 10);
}

// A player with 30 Normal wins goes home -> PLAY -> the mode button -> PLAY and is in Hard map 1.
TEST_F(FrontEndTest, ThirtyNormalWinsOpenHardMapOneFromTheMenus) {
    std::filesystem::create_directories(Path("data"));
    Write("data/settings.json", "{\"KEY_FIRST_TIME_PLAY\": 1, \"KEY_DATA_MAP\": 31}");
    Write("hard.txt",
          "wait 150\n"
          "click Canvas/HomePanel/playButton\n"
          "wait 10\n"
          "click Canvas/SelectLevelPanel/modeButton\n"
          "wait 10\n"
          "click Canvas/SelectLevelPanel/playButton\n"
          "wait 300\n");
    RunResult run =
        Zorbel("--headless --script " + Quote(Path("hard.txt")) + " --dump-settings " + Quote(Path("dump.json")));
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream dump(Path("dump.json"));
    std::stringstream text;
    text << dump.rdbuf();
    EXPECT_NE(text.str().find("\"CURRENT_MODE\": 1"), std::string::npos) << text.str();
    EXPECT_NE(run.output.find("Lv_Start Level=001 Mode=Hard"), std::string::npos) << run.output;
}

TEST_F(FrontEndTest, BadRunsFailWithAReason) {
    Write("bad.txt", "wait 1\nclick Showcase/Canvas/nothingHere\n");
    Write("wait.txt", "wait 600\n");
    struct Case {
        std::string args;
        int status;
        std::string says;
    } cases[] = {
        {"--headless --scene Samples/Showcase --script " + Quote(Path("bad.txt")), 1,
         "no object at that path"},
        {"--headless --scene Samples/NoSuchScene --frames 1", 1, "Samples/NoSuchScene"},
        {"--headless --scene Samples/Showcase", 2, "needs --frames N or --script FILE"},
        {"--headless --frames x", 2, "--frames needs a count"},
        {"--headless --script " + Quote(Path("missing.txt")), 2, "cannot read script"},
        {"--headless --map 300 --frames 10", 1, "--map 300: there is no such map"},
        // Practice maps are negative; this one has no template.
        {"--headless --map -999 --script " + Quote(Path("wait.txt")), 1, "Map/Map -999 cannot be loaded"},
    };
    for (const Case& c : cases) {
        RunResult run = Zorbel(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
    }
}

// A script's screenshots land only under the working directory, the data directory or a --script-output
// directory; anything else is refused, fails the run and writes nothing.
TEST_F(FrontEndTest, ScriptScreenshotsStayInsideTheAllowedDirectories) {
    fs::create_directories(Path("cwd"));
    fs::create_directories(Path("out"));
    fs::create_directories(Path("data"));
    fs::create_directory_symlink(Path(""), Path("cwd/link"));
    const struct {
        std::string file;   // as the script names it
        std::string lands;  // where it would be written
        bool allowed;
    } cases[] = {
        {"here.png", Path("cwd/here.png"), true},
        {Path("data/shot.png"), Path("data/shot.png"), true},
        {Path("out/shot.png"), Path("out/shot.png"), true},
        {"../escape.png", Path("escape.png"), false},
        {Path("elsewhere.png"), Path("elsewhere.png"), false},
        {"link/linked.png", Path("linked.png"), false},
        {"settings.json", Path("cwd/settings.json"), false},
    };
    std::string script = "wait 2\n";
    for (const auto& c : cases) script += "screenshot " + c.file + "\n";
    Write("shots.txt", script);
    RunResult run = Zorbel("--headless --scene Samples/Showcase --script " + Quote(Path("shots.txt")) +
                               " --script-output " + Quote(Path("out")),
                           "cd " + Quote(Path("cwd")) + " && ");
    EXPECT_EQ(run.status, 1) << run.output;
    for (const auto& c : cases) {
        EXPECT_EQ(fs::exists(c.lands), c.allowed) << c.file;
        EXPECT_EQ(run.output.find("screenshot " + c.file + ": ") != std::string::npos, !c.allowed)
            << c.file << "\n"
            << run.output;
    }
}

// The window under a virtual display draws the same scene as the off-screen renderer. Skipped where no
// X server can be started (xvfb-run is in Debian's xvfb package).
TEST_F(FrontEndTest, WindowDrawsTheSceneUnderAVirtualDisplay) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run not installed";
    RunResult run = Zorbel(
        "--scene Samples/Showcase --frames 30 --size 960x540 --screenshot " + Quote(Path("window.png")),
        // The X and D-Bus client libraries keep allocations for the life of the process; leaks of our own
        // code are checked by the headless runs.
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' ");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("window: 30 frames"), std::string::npos) << run.output;
    ImageRGBA shot = Load(Path("window.png"));
    ASSERT_EQ(shot.width, 960);
    ASSERT_EQ(shot.height, 540);
    Rgb button = Around(shot, 655, 160, 2);
    EXPECT_GT(button.g, button.r + 40);
}

}  // namespace

namespace {
// Map 1 lost with every one of its five shots into the ground (the barrel dragged down), out of animals, the chooser
// closed, then Show me on the lose screen and time for the demonstration and the restart after it.
const char* kLoseThenShowMe =
    "wait 420\n"
    "down 960 800\nmove 960 760\nmove 960 720\nmove 960 680\nmove 960 640\nup 960 640\nwait 300\n"
    "down 960 800\nmove 960 760\nmove 960 720\nmove 960 680\nmove 960 640\nup 960 640\nwait 300\n"
    "down 960 800\nmove 960 760\nmove 960 720\nmove 960 680\nmove 960 640\nup 960 640\nwait 300\n"
    "down 960 800\nmove 960 760\nmove 960 720\nmove 960 680\nmove 960 640\nup 960 640\nwait 300\n"
    "down 960 800\nmove 960 760\nmove 960 720\nmove 960 680\nmove 960 640\nup 960 640\nwait 400\n"
    "click Canvas/GamePlayPanel/fastForwardButton\nwait 400\n"
    "click Canvas/ContinuePanelVer2/window/buttonX\nwait 60\n"
    "click Canvas/LosePanel/window/showMeButton\nwait 3000\n";
}  // namespace

TEST_F(FrontEndTest, HeadlessShowMeAfterALossDemonstratesTheMapAndKeepsItsStars) {
    fs::create_directories(Path("data"));
    fs::copy_file("levels/solutions/settings.json", Path("data/settings.json"));
    Write("show.txt", kLoseThenShowMe);
    RunResult run = Zorbel("--map 1 --headless --script " + Quote(Path("show.txt")) + " --dump-settings " +
                           Quote(Path("dump.json")));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& out = run.output;
    const size_t lost = out.find("Lv_Fail Level=001");
    const size_t watch = out.find("Solution_Watch Level=001 Mode=Normal");
    ASSERT_NE(lost, std::string::npos) << out;
    ASSERT_NE(watch, std::string::npos) << out;
    EXPECT_LT(lost, watch);
    EXPECT_NE(out.find("Demonstration shot 1 of"), std::string::npos) << out;
    EXPECT_NE(out.find("Demonstration of map 1 won"), std::string::npos) << out;
    // The demonstration's shots are not the player's: no shot is logged after the watch starts.
    EXPECT_EQ(out.find("InfoAnimal", watch), std::string::npos);
    std::ifstream dump(Path("dump.json"));
    std::stringstream text;
    text << dump.rdbuf();
    ASSERT_FALSE(text.str().empty());
    EXPECT_EQ(text.str().find("KEY_DATA_STAR_IN_MAP1\""), std::string::npos) << text.str();
}
