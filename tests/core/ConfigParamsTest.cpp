/*
 * Checks the stored game parameters and the rule for when the rating prompt opens, which depends
 * on a list of maps, a waiting time and a rated flag. Settings, ConfigParams and Clock are reached
 * through static calls and shared, so a test has to put its settings in place before the first
 * ConfigParams::Get() that should see them.
 */
#include "EngineFixture.h"
#include "core/ConfigParams.h"
#include "core/RatePrompt.h"
#include "platform/Clock.h"
#include "platform/ProcessReset.h"
#include "platform/Settings.h"

namespace {
using Params = EngineFixture;

TEST_F(Params, DefaultsThenStoredValues) {
    auto& p = ConfigParams::Get();
    EXPECT_EQ(p.showTutPanel.GetValue(), 1);
    EXPECT_FALSE(p.adsGetSkin.GetBool());
    EXPECT_EQ(p.showGetSkinEndMap.GetValue(), 1);
    EXPECT_EQ(p.hoursToRateAgain.GetValue(), 12);
    EXPECT_EQ(p.levelRate.GetValue(), ",9,22,37,51,69,83,98,");
}

TEST_F(Params, SetValueIsSeenAtOnceAndSurvivesARestart) {
    const std::string dir = MakeTempDir();
    Settings::SetCurrent(Settings::Open(dir));
    // Both new values differ from the defaults, so a value lost on the way to disk would be
    // noticed after the restart.
    ConfigParams::Get().adsGetSkin.SetValue(1);
    ConfigParams::Get().levelRate.SetValue(",5,");
    EXPECT_TRUE(ConfigParams::Get().adsGetSkin.GetBool());
    engine.ApplicationQuit();

    ProcessReset::Run();
    // Opened on the same directory before ConfigParams is used again, since parameters take their
    // stored values when they are created.
    Settings::SetCurrent(Settings::Open(dir));
    EXPECT_EQ(ConfigParams::Get().adsGetSkin.GetValue(), 1);
    EXPECT_EQ(ConfigParams::Get().levelRate.GetValue(), ",5,");
}

TEST_F(Params, ReadOnceAtCreation) {
    // Written before the first Get(); reading 3 instead of the default 12 proves that it came from
    // the settings.
    Settings::Current().SetInt("HOURS_TO_RATE_AGAIN", 3);
    EXPECT_EQ(ConfigParams::Get().hoursToRateAgain.GetValue(), 3);
    Settings::Current().SetInt("HOURS_TO_RATE_AGAIN", 5);  // not through SetValue: unseen
    EXPECT_EQ(ConfigParams::Get().hoursToRateAgain.GetValue(), 3);
}

struct ListCase {
    const char* levelRate;
    int map;
    bool listed;
};
class RateList : public ::testing::TestWithParam<ListCase> {};

// A map is listed when its number stands between two commas: 2 is not found in ",22,", and 9 is
// not found in "9,22", which has no comma in front.
TEST_P(RateList, CommaWrappedNumbers) {
    EXPECT_EQ(RatePrompt::IsMapListed(GetParam().levelRate, GetParam().map), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(Lists, RateList,
                         ::testing::Values(ListCase{",9,22,37,51,69,83,98,", 9, true},
                                           ListCase{",9,22,37,51,69,83,98,", 98, true},
                                           ListCase{",9,22,37,51,69,83,98,", 19, false},
                                           ListCase{",9,22,37,51,69,83,98,", 2, false},
                                           ListCase{"", 9, false}, ListCase{",", 9, false},
                                           ListCase{"9,22", 9, false}));

using RateRule = EngineFixture;

TEST_F(RateRule, FirstEligibleWinPromptsThenWaitsThenNeverAfterRating) {
    EXPECT_FALSE(RatePrompt::ShouldOpen(10));  // not listed
    // Thirteen hours is one more than the default wait of 12, so the first listed win prompts at
    // once.
    EXPECT_TRUE(RatePrompt::ShouldOpen(9));    // no stored time: 13 h ago is stored
    EXPECT_EQ((Clock::Now() - RatePrompt::GetTimeToPopup()).TotalHours(), 13);

    RatePrompt::SetTimeToPopup(Clock::Now());  // "later"
    Clock::AdvanceSeconds(11.9 * 3600);
    EXPECT_FALSE(RatePrompt::ShouldOpen(9));
    // Brings the total to 12 hours exactly, which is already enough.
    Clock::AdvanceSeconds(0.1 * 3600);
    EXPECT_TRUE(RatePrompt::ShouldOpen(9));

    RatePrompt::SetRated(true);
    // Far beyond the wait, so only the rated flag can keep the prompt shut.
    Clock::AdvanceSeconds(1000 * 3600);
    EXPECT_FALSE(RatePrompt::ShouldOpen(9));
}

// Text that cannot be read as a time does not block the prompt: it opens, a readable time replaces
// the text, and exactly one warning is logged.
TEST_F(RateRule, UnreadableStoredTimeStartsTheWaitAfresh) {
    Settings::Current().SetString(RatePrompt::kTimeKey, "not a date");
    EXPECT_TRUE(RatePrompt::ShouldOpen(22));
    EXPECT_TRUE(DateTime::FromBinaryText(Settings::Current().GetString(RatePrompt::kTimeKey)));
    EXPECT_EQ(Lines(Log::Level::Warning).size(), 1u);
}
}  // namespace
