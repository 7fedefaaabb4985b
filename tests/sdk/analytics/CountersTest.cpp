/*
 * Checks what the retention, play-time and resource counters and the logging facade send, by
 * taking a process through start-up, loop passes and stops on a clock the tests move. Records are
 * read back from the local server, which lists what it acknowledged. Sending runs on workers, so a
 * test waits for them, runs loop passes or flushes the queue before it reads. The server outlives
 * QuitAndRestart, so its list can span several launches.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "AnalyticsTest.h"
#include "platform/Clock.h"
#include "sdk/analytics/DWHLog.h"
#include "sdk/analytics/MessageSender.h"
#include "sdk/analytics/PlayTimeCounter.h"
#include "sdk/analytics/ResourceCounter.h"
#include "sdk/analytics/RetentionCounter.h"
#include "sdk/core/PlayerParams.h"
#include "sdk/core/VTime.h"
#include "sdk/core/VantorMain.h"

using nlohmann::json;

namespace {
struct RetentionCase {
    const char* name;
    std::vector<double> launchHours;  // launch times, hours after the first
    std::vector<int> expectedDays;    // the retention records sent, in order
    // Checked even when the last launch sends no record: NextDay ends with a second launch on day
    // 1, which adds nothing to the list but still reads 1.
    int retentionAtLastLaunch;
};

class RetentionTest : public AnalyticsTest, public ::testing::WithParamInterface<RetentionCase> {};

// Each record must have a "day": operator[] on a const json cannot insert a missing key.
std::vector<int> Days(const std::vector<json>& records) {
    std::vector<int> out;
    for (const json& r : records) out.push_back(r["day"]);
    return out;
}
}  // namespace

// Launches at 10:00 local time on 2024-05-01 and later; one record per first launch of a calendar day.
TEST_P(RetentionTest, OneRecordPerNewCalendarDay) {
    const RetentionCase& c = GetParam();
    for (size_t i = 0; i < c.launchHours.size(); ++i) {
        // The fixture's fresh process serves as the first launch, so only later ones need a
        // restart.
        if (i > 0) QuitAndRestart();
        // Set before StartSdk, because the day's record is queued during start-up. The hours count
        // from the first launch, not from the previous one: {0, 3, 24, 25} means 10:00, 13:00,
        // then 10:00 and 11:00 the next day.
        Clock::Set(StartTime().AddHours(c.launchHours[i]));
        StartSdk();
    }
    const std::vector<json> records = Records("/retention-log");
    EXPECT_EQ(Days(records), c.expectedDays);
    for (const json& r : records) {
        // Both dates stay those of the first launch in later records too: the TenDaysLater record
        // has day 10 and still "2024-05-01".
        EXPECT_EQ(r["localDate"], "2024-05-01");
        EXPECT_EQ(r["installDay"], "2024-05-01");
    }
    // ClockBeforeFirstLaunch expects 0 here: a clock set back a day does not give -1.
    EXPECT_EQ(RetentionCounter::Retention(), c.retentionAtLastLaunch);
    EXPECT_EQ(records.back()["retentionDay"], c.expectedDays.back());
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, RetentionTest,
                         ::testing::Values(RetentionCase{"FirstLaunch", {0}, {0}, 0},
                                           RetentionCase{"SameDay", {0, 3}, {0}, 0},
                                           RetentionCase{"NextDay", {0, 3, 24, 25}, {0, 1}, 1},
                                           RetentionCase{"TenDaysLater", {0, 240}, {0, 10}, 10},
                                           RetentionCase{"ClockBeforeFirstLaunch", {0, -24}, {0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsTest, RetentionRecordKeepsTheTimeOfItsLaunch) {
    StartSdk();
    // The record's stamp is in milliseconds, hence the factor of 1000.
    const int64_t launched = StartTime().ToUnixSeconds() * 1000;
    ASSERT_EQ(Records("/retention-log").size(), 1u);
    const int64_t created = Records("/retention-log")[0]["clientCreateDate"];
    EXPECT_GE(created, launched);
    EXPECT_LT(created, launched + 5000);
    Clock::Set(StartTime().AddDays(-1));
    EXPECT_EQ(RetentionCounter::Retention(), 0);
}

// 90 s of play, a long pause, 30 s more: two session records of 90 and 30 s.
TEST_F(AnalyticsTest, SessionTimeIsReportedPerStretchOfPlay) {
    StartSdk();
    // Start-up has already used part of the first stretch, and a loop pass takes one second. If 3
    // s have gone, 87 passes bring the stretch to 90.
    LoopPasses(static_cast<int>(90 - (VTime::CurrentTimeSec() - PlayTimeCounter::SessionStartTime())));
    Stop();
    // The stop hands its record to a worker; waiting here lets the send finish before the clock
    // runs on.
    WaitWorkers();
    // These 600 s fall between the stop and the continue and must show up in neither record.
    LoopPasses(600);
    Continue();
    LoopPasses(30);
    // Losing focus counts as a stop just as a pause does, so the pause that follows must not add a
    // third record.
    engine->ApplicationFocus(false);
    WaitWorkers();
    engine->ApplicationPause(true);  // the same stop: absorbed

    const std::vector<json> sessions = Records("/session-log");
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0]["sessionTime"], 90);
    EXPECT_EQ(sessions[1]["sessionTime"], 30);
    for (const json& s : sessions) {
        EXPECT_EQ(s["gameMode"], "USER_TOTAL_TIME");
        // A pause does not begin a new session: both stretches carry the same id.
        EXPECT_EQ(s["sessionId"], 1);
    }
}

// A session record that fails is dropped, not queued.
TEST_F(AnalyticsTest, AFailedSessionRecordIsDropped) {
    StartSdk();
    // Set after start-up, so that the single fault meets the session record and not a request of
    // the start-up.
    server.FaultNext(1, {.status = 500});
    Stop();
    WaitWorkers();
    EXPECT_TRUE(Records("/session-log").empty());
    // Parked gives a null json when the store has no entry, and empty() is true for that as well
    // as for an empty array.
    EXPECT_TRUE(Parked().empty());
    EXPECT_EQ(MessageSender::Instance()->WaitingCount(), 0u);
}

// The flow type is part of the key: the Source amounts 5, 7 and 1 make one record of 13, while the
// Sink amount of 4 keeps its own although the other three texts match.
TEST_F(AnalyticsTest, ResourceFlowsAreSummedPerKey) {
    auto counter = ResourceCounter::Instance();
    counter->Summarize(FlowType::Source, "reward", "win", "coin", 5);
    counter->Summarize(FlowType::Source, "reward", "win", "coin", 7);
    counter->Summarize(FlowType::Sink, "reward", "win", "coin", 4);
    counter->Summarize(FlowType::Source, "reward", "win", "coin", 1);
    counter->FlushCountMap();
    counter->FlushCountMap();  // nothing new: nothing sent
    MessageSender::Instance()->FlushQueue();

    const std::vector<json> records = Records("/resource-log");
    ASSERT_EQ(records.size(), 2u);
    std::map<std::string, int64_t> byFlow;
    for (const json& r : records) {
        EXPECT_EQ(r["itemType"], "reward");
        EXPECT_EQ(r["itemId"], "win");
        EXPECT_EQ(r["currency"], "coin");
        byFlow[r["flowType"]] = r["amount"];
    }
    EXPECT_EQ(byFlow, (std::map<std::string, int64_t>{{"Source", 13}, {"Sink", 4}}));
}

// Resource flows logged through the facade leave with the counter's 5-second flush after start-up, and
// what is left at a stop is flushed and parked with the queue.
TEST_F(AnalyticsTest, ResourceLogsLeaveWithTheFlushAndAtAStop) {
    StartSdk();
    DWHLog::Log()->ResourceLog(4, FlowType::Source, "reward", "daily", "coin", 10);
    DWHLog::Log()->ResourceLog(4, FlowType::Source, "reward", "daily", "coin", 5);
    // The level given to the call is remembered as the highest passed level.
    EXPECT_EQ(PlayerParams::MaxPassedLevel(), 4);
    // Twelve seconds, enough for the 5-second flush and the sending after it. The two amounts
    // leave as one record of 10 + 5.
    LoopPasses(12);
    ASSERT_EQ(Records("/resource-log").size(), 1u);
    EXPECT_EQ(Records("/resource-log")[0]["amount"], 15);

    DWHLog::Instance()->ResourceLog(FlowType::Sink, "shop", "skin", "coin", 300);
    // No loop pass runs between the log call and the stop, so the periodic flush cannot have taken
    // this record.
    Stop();
    ASSERT_EQ(Parked().size(), 1u);
    // "data" holds the record as JSON text inside the envelope, so it is parsed a second time.
    EXPECT_EQ(json::parse(Parked()[0]["data"].get<std::string>())["amount"], 300);
}

// A record logged before start-up is built and queued once start-up has succeeded, with the time of
// the call; the ad counts reach the next configuration request.
TEST_F(AnalyticsTest, FacadeRecordsWaitForStartUp) {
    // Read before the clock moves on 30 s, so a record stamped when it is built, not when it was
    // logged, would fail the comparison below.
    const int64_t calledAt = VTime::CurrentTimeMillis();
    DWHLog::Log()->AdsLog(6, AdType::Reward, "shop");
    DWHLog::Instance()->AdsLog(AdType::Reward, "spin");
    DWHLog::Instance()->AdsLog(AdType::Interstitial, "winPanel");
    DWHLog::Log()->LevelLog(6, TimeSpan::FromSeconds(95.7), 0, "normal", LevelStatus::Pass);
    DWHLog::Log()->InAppLog(6, "coins_100", "EUR", "4,99 €", "tx", "token", "shop");
    Clock::AdvanceSeconds(30);
    EXPECT_FALSE(VantorMain::InitComplete());
    StartSdk();
    LoopPasses(6);

    // The deferred records of one loop pass are built on parallel workers, in any order.
    std::map<std::string, json> ads;
    for (const json& r : Records("/ads-log")) ads[r["adWhere"]] = r;
    ASSERT_EQ(ads.size(), 3u);
    EXPECT_EQ(ads["shop"]["clientCreateDate"], calledAt);
    EXPECT_EQ(ads["shop"]["type"], "Reward");
    EXPECT_EQ(ads["shop"]["level"], 6);
    EXPECT_EQ(ads["winPanel"]["type"], "Interstitial");
    const std::vector<json> levels = Records("/level-log");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]["duration"], 95);
    EXPECT_EQ(levels[0]["status"], "Pass");
    ASSERT_EQ(Records("/iap-log").size(), 1u);
    EXPECT_EQ(Records("/iap-log")[0]["price"], "4.99");

    QuitAndRestart();
    // Cleared between the two processes, so that front() is the first request of the new launch.
    server.ClearRequests();
    StartSdk();
    const VantorServer::Request request = server.Requests().front();
    ASSERT_EQ(request.path, VantorServer::kGatewayPath);
    // Two rewarded ads and one interstitial: the count covers both types and survives the restart.
    EXPECT_EQ(json::parse(request.body)["NumberOfVideo"], 3);
}

// The fraction is cut towards zero, so -1.5 gives -1 and not -2. 30,000 days are 2,592,000,000 s,
// above the int maximum of 2,147,483,647, and give INT_MIN.
TEST(DWHLog, DurationsInWholeSeconds) {
    EXPECT_EQ(DWHLog::WholeSeconds(TimeSpan::FromSeconds(95.7)), 95);
    EXPECT_EQ(DWHLog::WholeSeconds(TimeSpan::FromSeconds(-1.5)), -1);
    EXPECT_EQ(DWHLog::WholeSeconds(TimeSpan::FromDays(30000)), INT_MIN);
}
