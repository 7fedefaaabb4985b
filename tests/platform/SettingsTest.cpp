#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "platform/Settings.h"

namespace fs = std::filesystem;

namespace {
using StoredSettings = EngineFixture;

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

TEST_F(StoredSettings, TypesDefaultsAndKeys) {
    Settings s;
    EXPECT_EQ(s.GetInt("COIN_IN_GAME", 7), 7);
    s.SetInt("COIN_IN_GAME", 250);
    s.SetFloat("MUSIC", 0.5f);
    s.SetString("LEVEL_RATE", ",9,22,");
    EXPECT_EQ(s.GetInt("COIN_IN_GAME"), 250);
    EXPECT_FLOAT_EQ(s.GetFloat("MUSIC"), 0.5f);
    EXPECT_EQ(s.GetString("LEVEL_RATE"), ",9,22,");
    // A key read as another type gives the default.
    EXPECT_EQ(s.GetInt("MUSIC", -1), -1);
    EXPECT_EQ(s.GetString("COIN_IN_GAME", "none"), "none");
    EXPECT_TRUE(s.HasKey("MUSIC"));
    s.DeleteKey("MUSIC");
    EXPECT_FALSE(s.HasKey("MUSIC"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("COIN_IN_GAME"));
    EXPECT_TRUE(s.inMemory());
    EXPECT_TRUE(s.Save());
}

TEST_F(StoredSettings, SurviveARestart) {
    const std::string dir = MakeTempDir() + "/data";  // created on open
    {
        Settings s = Settings::Open(dir);
        s.SetInt("KEY_DATA_MAP", 12);
        s.SetFloat("ROTATE_INPUT", 7.25f);
        s.SetString("KEY_DATA_ID_SKIN_OWNEDRabbit", ",normal,summer,");
        s.SetFloat("WHOLE", 3.0f);
        ASSERT_TRUE(s.Save());
    }
    EXPECT_FALSE(fs::exists(dir + "/settings.json.tmp"));
    Settings again = Settings::Open(dir);
    EXPECT_EQ(again.GetInt("KEY_DATA_MAP"), 12);
    EXPECT_FLOAT_EQ(again.GetFloat("ROTATE_INPUT"), 7.25f);
    EXPECT_FLOAT_EQ(again.GetFloat("WHOLE"), 3.0f);  // still a float, not an int
    EXPECT_EQ(again.GetString("KEY_DATA_ID_SKIN_OWNEDRabbit"), ",normal,summer,");
    EXPECT_TRUE(Lines(Log::Level::Warning).empty());
}

TEST_F(StoredSettings, QuitFlushesTheCurrentStore) {
    const std::string dir = MakeTempDir();
    Settings::SetCurrent(Settings::Open(dir));
    Settings::Current().SetInt("SpinInGame", 3);
    engine.ApplicationQuit();
    EXPECT_EQ(Settings::Open(dir).GetInt("SpinInGame"), 3);
}

struct CorruptCase {
    const char* name;
    const char* text;
};

class CorruptSettings : public EngineFixture, public ::testing::WithParamInterface<CorruptCase> {};

// An unreadable file is kept beside, a warning names it, and the game starts from defaults.
TEST_P(CorruptSettings, MovedAsideAndDefaultsUsed) {
    const std::string dir = MakeTempDir();
    const fs::path file = fs::path(dir) / "settings.json";
    Write(file, GetParam().text);
    Settings s = Settings::Open(dir);
    EXPECT_FALSE(s.HasKey("COIN_IN_GAME"));
    EXPECT_FALSE(fs::exists(file));
    std::vector<fs::path> aside;
    for (auto& e : fs::directory_iterator(dir)) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(aside[0].filename().string().find("settings.json.corrupt-"), std::string::npos);
    EXPECT_EQ(Read(aside[0]), GetParam().text);
    ASSERT_EQ(Lines(Log::Level::Warning).size(), 1u);
    EXPECT_NE(Lines(Log::Level::Warning)[0].find(aside[0].string()), std::string::npos);
    // Saving writes a fresh file and leaves the old one alone.
    s.SetInt("COIN_IN_GAME", 1);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(Settings::Open(dir).GetInt("COIN_IN_GAME"), 1);
    EXPECT_EQ(Read(aside[0]), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Files, CorruptSettings,
                         ::testing::Values(CorruptCase{"truncated", "{\"COIN_IN_GAME\": 12, \"MUS"},
                                           CorruptCase{"not_json", "hello"}, CorruptCase{"empty", ""},
                                           CorruptCase{"not_an_object", "[1, 2, 3]"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredSettings, ForeignValuesAreSkippedWithAWarning) {
    const std::string dir = MakeTempDir();
    Write(
        fs::path(dir) / "settings.json",
        R"({"A": 1, "B": true, "C": [1], "D": 99999999999, "E": "x", "F": 18446744073709551615, "G": 1e300})");
    Settings s = Settings::Open(dir);
    EXPECT_EQ(s.GetInt("A"), 1);
    EXPECT_EQ(s.GetString("E"), "x");
    for (const char* key : {"B", "C", "D", "F", "G"}) EXPECT_FALSE(s.HasKey(key)) << key;
    EXPECT_EQ(Lines(Log::Level::Warning).size(), 5u);
}

// Each save keeps the version it replaces as the last good copy.
TEST_F(StoredSettings, ASaveKeepsTheVersionItReplaces) {
    const std::string dir = MakeTempDir();
    const fs::path copy = fs::path(dir) / "settings.json.last-good";
    Settings s = Settings::Open(dir);
    s.SetInt("COIN_IN_GAME", 1);
    ASSERT_TRUE(s.Save());
    EXPECT_FALSE(fs::exists(copy));  // nothing was replaced yet
    s.SetInt("COIN_IN_GAME", 2);
    ASSERT_TRUE(s.Save());
    EXPECT_NE(Read(copy).find("\"COIN_IN_GAME\": 1"), std::string::npos);
    // A fresh start keeps the file it read as the copy at its first save.
    Settings again = Settings::Open(dir);
    again.SetInt("COIN_IN_GAME", 3);
    ASSERT_TRUE(again.Save());
    EXPECT_NE(Read(copy).find("\"COIN_IN_GAME\": 2"), std::string::npos);
    EXPECT_TRUE(Lines(Log::Level::Warning).empty());
}

// A damaged or oversized file is moved aside; progress comes back from the last good copy, and only when
// that cannot be read either does the game start from defaults (the bad copy is kept too).
TEST_F(StoredSettings, DamageIsRepairedFromTheLastGoodCopy) {
    const std::string huge =
        "{\"COIN_IN_GAME\": 5, \"PAD\": \"" + std::string(Settings::kMaxFileBytes, 'x') + "\"}";
    const struct {
        const char* name;
        std::string file;
        const char* copy;  // null: no copy on disk
        int coins;         // after the start; -1: defaults
        const char* aside;
    } cases[] = {
        {"damaged, copy good", "{\"COIN_IN_GAME\": 9, \"MU", R"({"COIN_IN_GAME": 7})", 7,
         "settings.json.corrupt-"},
        {"too large, copy good", huge, R"({"COIN_IN_GAME": 7})", 7, "settings.json.too-large-"},
        {"damaged, no copy", "\x01\x02", nullptr, -1, "settings.json.corrupt-"},
        {"damaged, copy damaged", "[]", "{\"COIN", -1, "settings.json.corrupt-"},
        {"too large, copy too large", huge, huge.c_str(), -1, "settings.json.too-large-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = MakeTempDir();
        const fs::path file = fs::path(dir) / "settings.json";
        Write(file, c.file);
        if (c.copy) Write(fs::path(dir) / "settings.json.last-good", c.copy);
        const size_t warningsBefore = Lines(Log::Level::Warning).size();
        Settings s = Settings::Open(dir);
        EXPECT_EQ(s.GetInt("COIN_IN_GAME", -1), c.coins);
        const auto warnings = Lines(Log::Level::Warning);
        ASSERT_EQ(warnings.size(), warningsBefore + 1);
        EXPECT_NE(
            warnings.back().find(c.coins >= 0 ? "restored the last good copy" : "starting from defaults"),
            std::string::npos)
            << warnings.back();
        // Nothing is lost: every file that was there is still there under some name.
        size_t kept = 0;
        bool movedAside = false;
        for (auto& e : fs::directory_iterator(dir)) {
            const std::string text = Read(e.path());
            kept += text == c.file || (c.copy && text == c.copy);
            movedAside |= e.path().filename().string().rfind(c.aside, 0) == 0 && text == c.file;
        }
        EXPECT_TRUE(movedAside);
        EXPECT_EQ(kept, c.copy ? 2u : 1u);
        // The next save writes the file again, and the start after it reads it.
        s.SetInt("SpinInGame", 1);
        ASSERT_TRUE(s.Save());
        EXPECT_EQ(Settings::Open(dir).GetInt("COIN_IN_GAME", -1), c.coins);
    }
}

TEST_F(StoredSettings, SettingsPastTheLimitAreNotSaved) {
    const std::string dir = MakeTempDir();
    Settings s = Settings::Open(dir);
    s.SetInt("COIN_IN_GAME", 4);
    ASSERT_TRUE(s.Save());
    s.SetString("HUGE", std::string(Settings::kMaxFileBytes, 'x'));
    EXPECT_FALSE(s.Save());
    ASSERT_EQ(Lines(Log::Level::Error).size(), 1u);
    EXPECT_NE(Lines(Log::Level::Error)[0].find("limit"), std::string::npos);
    Settings again = Settings::Open(dir);
    EXPECT_EQ(again.GetInt("COIN_IN_GAME"), 4);
    EXPECT_FALSE(again.HasKey("HUGE"));
}
}  // namespace
