/*
 * Tests the analytics manager from two sides: the events it sends to a fake service, and the way a
 * map of remote values turns into stored settings. The manager is created through Started(), so
 * whatever its start should see, such as the service's status, the remote config or earlier
 * settings, has to be in place before that call. The remote tests change or drop one entry of
 * FullRemoteSet(), pass the map to ApplyRemoteValues and compare the returned count with the
 * stored keys, the loaded callback and the log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ServicesFixture.h"
#include "animals/TypeBird.h"
#include "core/ConfigParams.h"
#include "core/EarnSourceFrom.h"
#include "core/GameManager.h"
#include "platform/LocalRemoteConfig.h"
#include "platform/Settings.h"
#include "powerups/TypeOfPowerup.h"
#include "services/AnalyticsManager.h"

namespace {

using RewardFor = AnalyticsManager::RewardFor;

class Analytics : public ServicesFixture {
protected:
    // One frame is enough for the start to finish here: the tests read analyticsReady and the
    // fetched settings directly after this call. Only a reference is returned; the manager belongs
    // to its own Instance().
    AnalyticsManager& Started() {
        AnalyticsManager* analytics = AnalyticsManager::Instance();
        Frames(1);
        return *analytics;
    }
};

TEST(FormatLevel, PadsToThreeDigitsAndCapsAt999) {
    // Negative levels get the same two zeros as a single digit, placed before the minus sign, so
    // the text can grow past three characters: -12 gives 00-12. At the other end 1200 is cut to
    // 999.
    const std::pair<int, const char*> cases[] = {{7, "007"},   {0, "000"},   {9, "009"},   {10, "010"},
                                                 {42, "042"},  {99, "099"},  {100, "100"}, {215, "215"},
                                                 {999, "999"}, {1200, "999"}, {-3, "00-3"}, {-12, "00-12"}};
    for (const auto& [level, text] : cases) EXPECT_EQ(AnalyticsManager::FormatLevel(level), text) << level;
}

// The fake records an event as one line, its name followed by key=value pairs, so comparing
// strings also fixes the order of the parameters. Starts up to map 10 send a second event with the
// plain map number in its name, and map 11 sends just the first. The practice map -1 falls under
// that limit too.
TEST_F(Analytics, EventsCarryTheirParametersInOrder) {
    AnalyticsManager& a = Started();
    // Stops the test early, because the gated events would be dropped and the table would fail row
    // by row for the wrong reason.
    ASSERT_TRUE(a.analyticsReady);
    const struct {
        const char* name;
        std::function<void()> log;
        std::vector<std::string> events;
    } cases[] = {
        {"start of map 3", [&] { a.LogLevelStart(3); }, {"Lv_Start Level=003 Mode=Normal", "Lv_Start_3 Mode=Normal"}},
        {"start of map 10", [&] { a.LogLevelStart(10); }, {"Lv_Start Level=010 Mode=Normal", "Lv_Start_10 Mode=Normal"}},
        {"start of map 11", [&] { a.LogLevelStart(11); }, {"Lv_Start Level=011 Mode=Normal"}},
        {"a practice map", [&] { a.LogLevelStart(-1); }, {"Lv_Start Level=00-1 Mode=Normal", "Lv_Start_-1 Mode=Normal"}},
        {"an animal", [&] { a.LogInfoAnimal(5, "Rabbit", 2, 37, true); },
         {"InfoAnimal Level=005 TypeAnimal=Rabbit IndexAnimal=002 AngleRelease=037 UseSkill=true Mode=Normal"}},
        {"a win", [&] { a.LogLevelWin(12, 3); }, {"Lv_Win Level=012 Star=003"}},
        {"a loss", [&] { a.LogLevelFail(12, 0); }, {"Lv_Fail Level=012 Star=000"}},
        {"a replay", [&] { a.LogLevelReplay(4); }, {"Lv_Replay Level=004 Mode=Normal"}},
        {"a powerup by video", [&] { a.LogWatchAdsClaimPowerup(TypeOfPowerup::TNT, EarnSourceFrom::InShop); },
         {"LogWatchAdsClaimPowerup TypeOfPowerup=TNT EarnSourceFrom=InShop"}},
        {"an extra animal", [&] { a.LogMoreAnimalWhenLose(8, TypeBird::Gorillaaa); },
         {"LogMoreAnimalWhenLose Level=008 TypeAnimal=Gorillaaa"}},
        {"a reward request", [&] { a.LogRewardRequest(4, RewardFor::WaitchAdsClaimPowerup); },
         {"Ads_Reward RewardFor=WaitchAdsClaimPowerup Level=004"}},
        {"spin clicks", [&] { a.LogTotalSpinClick(9); }, {"LogTrackTotalSpinClick TotalClickSpin=9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the analytics list is emptied for each row. The attribution list keeps growing, and
        // the last check of this test depends on that.
        fakes.analytics->events.clear();
        c.log();
        EXPECT_EQ(fakes.analytics->events, c.events);
    }
    // The last row logged the spin clicks. Its number must travel as a 64-bit integer, which the
    // recorded line cannot show, since TotalClickSpin=9 reads the same for a text.
    EXPECT_TRUE(std::holds_alternative<int64_t>(fakes.analytics->parameters.back()[0].value));
    // The win is the one row that reaches attribution, and it does so with the unpadded level 12,
    // not 012. As the list was never cleared, this also proves that the other rows sent nothing
    // there.
    EXPECT_EQ(fakes.attribution->events, std::vector<std::string>{"af_level_achieved af_level=12 af_score=3"});
}

// LogLevelStart and LogComic1 wait for the service and leave no event here, while click rate,
// loading and skipped training go out regardless. A win is split: its Lv_Win event is held back,
// but the attribution event is still sent.
TEST_F(Analytics, BeforeTheServiceIsReadyOnlyTheUngatedEventsGoOut) {
    // Has to be set before Started(), since the dependency check runs during the manager's start.
    fakes.analytics->dependencies = DependencyStatus::UnavailableMissing;
    AnalyticsManager& a = Started();
    EXPECT_FALSE(a.analyticsReady);
    ASSERT_EQ(Lines(Log::Level::Error).size(), 1u);
    EXPECT_NE(Lines(Log::Level::Error)[0].find("UnavailableMissing"), std::string::npos);

    a.LogLevelStart(3);
    a.LogComic1();
    a.LogClickRate();
    a.LogStartLoading();
    a.LogEndLoading();
    a.LogSkipTraining();
    a.LogLevelWin(12, 3);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ClickRate", "LogTrackStartLoading1a", "LogTrackEndLoading1a",
                                                      "SkipTraining"}));
    EXPECT_EQ(fakes.attribution->events, std::vector<std::string>{"af_level_achieved af_level=12 af_score=3"});
}

TEST_F(Analytics, AServiceFailureNeverEscapesTheFrame) {
    AnalyticsManager& a = Started();
    // Switched on after the start, so that only the log calls below meet the failure and not the
    // start itself.
    fakes.analytics->throws = true;
    EXPECT_NO_THROW(a.LogClickRate());
    EXPECT_TRUE(Lines(Log::Level::Error).empty());  // the ungated ones drop it silently
    EXPECT_NO_THROW(a.LogLevelStart(3));
    // Two lines from a single call: a start on map 3 sends two events, as the table of events
    // above shows.
    EXPECT_EQ(Lines(Log::Level::Error).size(), 2u);  // the gated ones report it
}

// A full set of remote values, each different from its default.
std::map<std::string, std::string> FullRemoteSet() {
    // The map sorts its entries by key, so the order written here does not steer anything; the
    // manager follows its own order, and the expected counts below rest on that. A complete pass
    // returns 23 for these 22 entries, so the count must not be taken for the size of the map.
    return {{"GDPR_GOOGLE", "1001000"},
            {"MIN_LEVEL_NOT_SHOWINTERTITIAL", "8"},
            {"MIN_LEVEL_NOT_BANNER", "4"},
            {"TIME_SHOWREWARD_NOT_SHOWINTERTITIAL", "30"},
            {"TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL", "45"},
            {"SHOW_BANNER_INGAME", "0"},
            {"TIME_FREE_SPIN", "12"},
            {"ACTIVE_TUT_NOT_USE_SKILL", "0"},
            {"PULL_BACK_TO_CONTROL", "1"},
            {"REMOTE_CAN_SELECT_CHAR_IF_LOSE", "0"},
            {"SET_FREE_CLOSE_PANEL", "1"},
            {"ROTATE_INPUT", "7.5"},
            {"SPEED_INPUT", "20"},
            {"MAX_LEVEL_NOT_SHOW_BUTTON_IN_WIN", "6"},
            {"TIME_SCALE_IN_GAMEPLAY", "1.25"},
            {"ADS_GET_SKIN", "1"},
            {"HOURS_TO_RATE_AGAIN", "24"},
            {"OPEN_ADS_ENABLE", "0"},
            {"TIME_PAUSE_SHOW_ADS", "30"},
            {"LEVEL_RATE", ",5,10,"},
            {"DEVICE_CHEAT", "abc"},
            {"MAX_MAP_CAN_PLAY_OFFLINE", "4"}};
}

// A missing key or a text that does not parse ends the pass: values before it stay stored, and
// those after it are not looked at even if they are valid. ROTATE_INPUT comes twelfth, so the text
// 7,5 gives a count of 11.
TEST_F(Analytics, RemoteValuesApplyInOrderAndStopAtTheFirstGap) {
    const struct {
        const char* name;
        const char* key;     // changed in the full set; null: left as is
        const char* value;   // null: removed
        int applied;
    } cases[] = {
        {"the full set", nullptr, nullptr, 23},
        {"SHOW_BANNER_INGAME missing", "SHOW_BANNER_INGAME", nullptr, 5},
        {"the first key missing", "GDPR_GOOGLE", nullptr, 0},
        {"a float with a decimal comma", "ROTATE_INPUT", "7,5", 11},
        {"a float that is not a number", "TIME_SCALE_IN_GAMEPLAY", "fast", 14},
        {"an integer that is not one", "HOURS_TO_RATE_AGAIN", "12h", 16},
        {"the last key missing", "MAX_MAP_CAN_PLAY_OFFLINE", nullptr, 22},
    };
    AnalyticsManager& a = Started();
    int loaded = 0;
    a.onRemoteConfigLoaded = [&loaded] { ++loaded; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the HasKey checks would find keys that an earlier row had stored.
        Settings::Current().DeleteAll();
        auto values = FullRemoteSet();
        if (c.key && c.value) values[c.key] = c.value;
        if (c.key && !c.value) values.erase(c.key);
        const int loadedBefore = loaded;
        EXPECT_EQ(a.ApplyRemoteValues(values), c.applied);
        // The loaded callback runs once, and only for a pass that reaches the end.
        EXPECT_EQ(loaded - loadedBefore, c.applied == 23 ? 1 : 0);
        Settings& s = Settings::Current();
        // A key is stored exactly when the pass got past its place in the order: third, sixth,
        // twelfth and last for these four. With SHOW_BANNER_INGAME missing the count is 5, so the
        // first of them is there and the other three are not.
        EXPECT_EQ(s.HasKey("MIN_LEVEL_NOT_BANNER"), c.applied >= 3);
        EXPECT_EQ(s.HasKey("SHOW_BANNER_INGAME"), c.applied >= 6);
        EXPECT_EQ(s.HasKey("ROTATE_INPUT"), c.applied >= 12);
        EXPECT_EQ(s.HasKey("MAX_MAP_CAN_PLAY_OFFLINE"), c.applied >= 23);
    }
}

TEST_F(Analytics, AFullSetLandsInTheStoredSettings) {
    AnalyticsManager& a = Started();
    ASSERT_EQ(a.ApplyRemoteValues(FullRemoteSet()), 23);
    Settings& s = Settings::Current();
    EXPECT_EQ(s.GetInt("GDPR_GOOGLE"), 1001000);
    EXPECT_EQ(s.GetInt("TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL"), 45);
    // The remote key REMOTE_CAN_SELECT_CHAR_IF_LOSE is stored under this shorter name. Its value
    // is 0, so the default of -1 is needed to tell a stored 0 from a key that was never written.
    EXPECT_EQ(s.GetInt("CAN_SELECT_CHAR_IF_LOSE", -1), 0);
    EXPECT_FLOAT_EQ(s.GetFloat("ROTATE_INPUT"), 7.5f);
    EXPECT_FLOAT_EQ(s.GetFloat("TIME_SCALE_IN_GAMEPLAY"), 1.25f);
    // Read through ConfigParams instead of the raw key, which shows that the applied values also
    // reach the parameters the game works with.
    EXPECT_EQ(ConfigParams::Get().hoursToRateAgain.GetValue(), 24);
    EXPECT_EQ(ConfigParams::Get().levelRate.GetValue(), ",5,10,");
    EXPECT_EQ(s.GetString("DEVICE_CHEAT"), "abc");
    EXPECT_EQ(s.GetInt("MAX_MAP_CAN_PLAY_OFFLINE"), 4);
    // This line closes a full pass. The failed fetch test below relies on its absence.
    EXPECT_EQ(Lines(Log::Level::Info).back(), "Log complete");
}

// A value outside its key's range is refused with a warning: the stored value stays and the keys after it
// still apply. Integers are checked before any narrowing, floats for NaN and infinities, texts for size.
TEST_F(Analytics, RemoteValuesOutsideTheirRangeKeepTheStoredOne) {
    enum Form { Int, Float, Text };
    // One character over the accepted size. The last row drops one with substr(1), and the
    // remaining 16384 pass.
    const std::string longText(16385, 'x');
    // Accepted rows stand beside refused ones to mark the edges: 0 is fine for TIME_FREE_SPIN but
    // not for TIME_SCALE_IN_GAMEPLAY, and GDPR_GOOGLE takes 2000000 but not 10000000.
    const struct {
        const char* key;
        Form form;
        std::string value;
        bool refused;
    } cases[] = {
        {"TIME_FREE_SPIN", Int, "-1", true},
        {"TIME_FREE_SPIN", Int, "8761", true},
        {"TIME_FREE_SPIN", Int, "0", false},
        {"HOURS_TO_RATE_AGAIN", Int, "2147483647", true},
        {"MAX_MAP_CAN_PLAY_OFFLINE", Int, "4294967297", true},  // would wrap to 1 in 32 bits
        {"MAX_MAP_CAN_PLAY_OFFLINE", Int, "-9223372036854775808", true},
        {"MAX_MAP_CAN_PLAY_OFFLINE", Int, "99999999999999999999", true},  // past 64 bits
        {"SHOW_BANNER_INGAME", Int, "2", true},
        {"GDPR_GOOGLE", Int, "2000000", false},
        {"GDPR_GOOGLE", Int, "10000000", true},
        {"TIME_SCALE_IN_GAMEPLAY", Float, "nan", true},
        {"TIME_SCALE_IN_GAMEPLAY", Float, "inf", true},
        {"TIME_SCALE_IN_GAMEPLAY", Float, "-inf", true},
        {"TIME_SCALE_IN_GAMEPLAY", Float, "1e30", true},
        {"TIME_SCALE_IN_GAMEPLAY", Float, "1e400", true},  // past double
        {"TIME_SCALE_IN_GAMEPLAY", Float, "-1", true},
        {"TIME_SCALE_IN_GAMEPLAY", Float, "0", true},
        {"TIME_SCALE_IN_GAMEPLAY", Float, "10", false},
        {"ROTATE_INPUT", Float, "-7", true},
        {"DEVICE_CHEAT", Text, longText, true},
        {"DEVICE_CHEAT", Text, longText.substr(1), false},
    };
    AnalyticsManager& a = Started();
    int loaded = 0;
    a.onRemoteConfigLoaded = [&loaded] { ++loaded; };
    Settings& s = Settings::Current();
    for (const auto& c : cases) {
        // The cut to 30 characters keeps the very long text out of the failure message.
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.substr(0, 30));
        // Also removes the 4 that the previous row stored for MAX_MAP_CAN_PLAY_OFFLINE, which
        // would otherwise satisfy the check on the last key without a new write.
        s.DeleteAll();
        // What an earlier fetch left.
        if (c.form == Int) s.SetInt(c.key, 3);
        // The seeds 3, 1.5 and "earlier" are values that no row sends, so a kept value cannot be
        // mistaken for a written one.
        if (c.form == Float) s.SetFloat(c.key, 1.5f);
        if (c.form == Text) s.SetString(c.key, "earlier");
        auto values = FullRemoteSet();
        values[c.key] = c.value;
        const size_t warningsBefore = Lines(Log::Level::Warning).size();
        const int loadedBefore = loaded;
        // A refused value is skipped and costs one in the count, 22 instead of 23, but the pass
        // goes on and still reports itself as loaded. This differs from a text that does not
        // parse, which ends the pass.
        EXPECT_EQ(a.ApplyRemoteValues(values), c.refused ? 22 : 23);
        EXPECT_EQ(loaded - loadedBefore, 1);
        // The last key in the order proves that the pass got to its end. It must hold 4 unless it
        // is itself the refused one, in which case the seeded 3 remains.
        EXPECT_EQ(s.GetInt("MAX_MAP_CAN_PLAY_OFFLINE") == 4,
                  std::string(c.key) != "MAX_MAP_CAN_PLAY_OFFLINE" || !c.refused);
        const auto warnings = Lines(Log::Level::Warning);
        // An ASSERT, because warnings.back() below needs at least one line to exist.
        ASSERT_EQ(warnings.size(), warningsBefore + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_NE(warnings.back().find(c.key), std::string::npos);
            if (c.form == Int) EXPECT_EQ(s.GetInt(c.key), 3);
            if (c.form == Float) EXPECT_FLOAT_EQ(s.GetFloat(c.key), 1.5f);
            if (c.form == Text) EXPECT_EQ(s.GetString(c.key), "earlier");
        } else {
            // Only accepted rows get here, so std::stoi cannot overflow on the values past 32 or
            // 64 bits.
            if (c.form == Int) EXPECT_EQ(s.GetInt(c.key), std::stoi(c.value));
            if (c.form == Float) EXPECT_FLOAT_EQ(s.GetFloat(c.key), std::stof(c.value));
            if (c.form == Text) EXPECT_EQ(s.GetString(c.key), c.value);
        }
    }
}

// Numbers may be plain or quoted in the file: MIN_LEVEL_NOT_BANNER is the text "3" and is stored
// as 3. The fourth key is missing, so the pass ends after these three.
TEST_F(Analytics, TheStartFetchesAndAppliesTheRemoteFile) {
    const std::string dir = MakeTempDir();
    {
        // The inner block closes the stream, which puts the text on disk before the fetch reads
        // it.
        std::ofstream file(dir + "/" + LocalRemoteConfig::kFileName);
        file << R"({"GDPR_GOOGLE": 1000001, "MIN_LEVEL_NOT_SHOWINTERTITIAL": 9, "MIN_LEVEL_NOT_BANNER": "3"})";
    }
    RemoteConfigService::Install(std::make_unique<LocalRemoteConfig>(dir));
    Started();
    Settings& s = Settings::Current();
    EXPECT_EQ(s.GetInt("GDPR_GOOGLE"), 1000001);
    EXPECT_EQ(s.GetInt("MIN_LEVEL_NOT_SHOWINTERTITIAL"), 9);
    EXPECT_EQ(s.GetInt("MIN_LEVEL_NOT_BANNER"), 3);
    EXPECT_FALSE(s.HasKey("SHOW_BANNER_INGAME"));
}

TEST_F(Analytics, AFailedFetchLeavesTheSettingsAlone) {
    const std::string dir = MakeTempDir();
    {
        std::ofstream file(dir + "/" + LocalRemoteConfig::kFileName);
        file << "{ not json";
    }
    RemoteConfigService::Install(std::make_unique<LocalRemoteConfig>(dir));
    // Stands for an earlier fetch; the broken file must not replace or clear it.
    Settings::Current().SetInt("GDPR_GOOGLE", 7);
    Started();
    EXPECT_EQ(Settings::Current().GetInt("GDPR_GOOGLE"), 7);
    const auto info = Lines(Log::Level::Info);
    // The start logs the failure as information and never gets as far as applying values, hence no
    // closing line.
    EXPECT_NE(std::find(info.begin(), info.end(), "Fetch failed for unknown reason"), info.end());
    EXPECT_EQ(std::find(info.begin(), info.end(), "Log complete"), info.end());
}

}  // namespace
