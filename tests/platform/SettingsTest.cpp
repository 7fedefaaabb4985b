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
    Write(fs::path(dir) / "settings.json", R"({"A": 1, "B": true, "C": [1], "D": 99999999999, "E": "x"})");
    Settings s = Settings::Open(dir);
    EXPECT_EQ(s.GetInt("A"), 1);
    EXPECT_EQ(s.GetString("E"), "x");
    EXPECT_FALSE(s.HasKey("B"));
    EXPECT_FALSE(s.HasKey("D"));
    EXPECT_EQ(Lines(Log::Level::Warning).size(), 3u);
}
}  // namespace
