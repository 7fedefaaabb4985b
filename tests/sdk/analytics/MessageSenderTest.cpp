#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "AnalyticsTest.h"
#include "platform/Log.h"
#include "sdk/analytics/DataWrapper.h"
#include "sdk/analytics/DwhActionLog.h"
#include "sdk/analytics/DwhDefineLog.h"
#include "sdk/analytics/MessageSender.h"
#include "sdk/analytics/PlayTimeCounter.h"
#include "sdk/analytics/SdkBootstrap.h"
#include "sdk/core/VTime.h"
#include "sdk/core/VData.h"
#include "sdk/core/VSdkException.h"
#include "sdk/core/VantorConfig.h"

using nlohmann::json;

namespace {
class MessageSenderTest : public AnalyticsTest {
protected:
    // A queued record whose "type" names it, so tests can tell records apart.
    static void Queue(int number) { MessageSender::Instance()->Enqueue(DwhDefineLog(std::to_string(number), "{}", 0)); }

    std::vector<std::string> DeliveredTypes() const {
        std::vector<std::string> out;
        for (const json& r : Records("/define-log")) out.push_back(r["type"]);
        return out;
    }
    static std::vector<std::string> Numbers(int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
        return out;
    }
};
}  // namespace

TEST(DataWrapper, OnlySsAcknowledges) {
    struct Case {
        const char* body;
        bool acknowledged;
    };
    const Case cases[] = {
        {"SS", true},   {"SS\n", true}, {"\r\nSS\r\n", true}, {"S\tS", true}, {"SS\xC2\x85", true},
        {"OK", false},  {"", false},    {"ss", false},        {"SS ", false}, {"SSS", false},
        {"\"SS\"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DataWrapper::IsAcknowledged(c.body), c.acknowledged) << c.body;
}

TEST_F(MessageSenderTest, AnswersOtherThanSsAreFailures) {
    const DataWrapper envelope = DwhDefineLog("t", "{}", 0).Wrap();
    EXPECT_NO_THROW(envelope.Send());
    server.FaultNext(1, {.garbage = true});
    EXPECT_THROW(envelope.Send(), VSdkException);
    server.FaultNext(1, {.status = 500});
    EXPECT_THROW(envelope.Send(), VSdkException);
    server.FaultNext(1, {.drop = true});
    EXPECT_THROW(envelope.Send(), VSdkException);
    // The body is the envelope itself, the record travelling as text, and every retry carries the same
    // message id.
    const std::vector<VantorServer::Request> sends = server.Requests();
    ASSERT_EQ(sends.size(), 4u);
    EXPECT_EQ(envelope.MessageId.size(), 36u);
    for (const VantorServer::Request& send : sends)
        EXPECT_EQ(json::parse(send.body), json({{"MessageType", "DwhDefineLog"}, {"URL", envelope.URL},
                                               {"data", envelope.Data}, {"messageId", envelope.MessageId}}));
}

// The acknowledgement of a stored record is lost: the sender tries again with the same message id and
// the warehouse drops the repeat, also after a restart of the warehouse on the same records file.
TEST_F(MessageSenderTest, ARecordWhoseAcknowledgementWasLostIsStoredOnce) {
    const std::string records = dataDir + "/warehouse.jsonl";
    server.RecordTo(records);
    server.FaultNext(1, {.lostAck = true});
    Queue(1);
    MessageSender::Instance()->FlushQueue();
    EXPECT_EQ(MessageSender::Instance()->WaitingCount(), 0u);
    EXPECT_EQ(DeliveredTypes(), Numbers(1, 1));
    EXPECT_EQ(server.RepeatCount(), 1u);

    const std::string body = server.Requests().back().body;
    VantorServer restarted;
    ASSERT_TRUE(restarted.Start());
    restarted.RecordTo(records);
    const DataWrapper again = [&] {
        const json envelope = json::parse(body);
        return DataWrapper(envelope["MessageType"], restarted.url() + "/define-log", envelope["data"], 0,
                           envelope["messageId"]);
    }();
    EXPECT_NO_THROW(again.Send());
    EXPECT_EQ(restarted.AcknowledgedRecords().size(), 0u);
    EXPECT_EQ(restarted.RepeatCount(), 1u);
}

TEST_F(MessageSenderTest, AFullQueueKeepsTheLast101) {
    for (int i = 1; i <= 150; ++i) Queue(i);
    EXPECT_EQ(MessageSender::Instance()->WaitingCount(), 101u);
    MessageSender::Instance()->FlushQueue();
    EXPECT_EQ(DeliveredTypes(), Numbers(50, 150));
}

// With the network down a pass tries three envelopes, puts them back and slows to one pass per 30 s.
TEST_F(MessageSenderTest, ThreeFailuresInARowSlowThePasses) {
    for (int i = 1; i <= 5; ++i) Queue(i);
    auto sender = MessageSender::Instance();
    EXPECT_EQ(sender->FlushPeriod(), std::chrono::seconds(5));
    server.FaultNext(3, {.drop = true});
    sender->FlushQueue();
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_EQ(sender->WaitingCount(), 5u);
    EXPECT_EQ(sender->FlushPeriod(), std::chrono::seconds(30));

    // The three failed ones went to the back, in order: the next pass starts with 4.
    sender->FlushQueue();
    EXPECT_EQ(DeliveredTypes(), (std::vector<std::string>{"4", "5", "1", "2", "3"}));
}

TEST_F(MessageSenderTest, TwoFailuresThenASuccessKeepThePace) {
    for (int i = 1; i <= 4; ++i) Queue(i);
    server.FaultNext(2, {.status = 503});
    MessageSender::Instance()->FlushQueue();
    EXPECT_EQ(MessageSender::Instance()->FlushPeriod(), std::chrono::seconds(5));
    EXPECT_EQ(DeliveredTypes(), (std::vector<std::string>{"3", "4", "1", "2"}));
}

// The repeat action runs the passes from the action loop, every 5 s on the SDK's clock.
TEST_F(MessageSenderTest, ThePassesRunFromTheLoop) {
    StartSdk();
    Queue(1);
    LoopPasses(6);
    EXPECT_EQ(DeliveredTypes(), Numbers(1, 1));
}

// Action logs are dropped (as if sent) until an applied gateway answer enables them.
TEST_F(MessageSenderTest, ActionLogsWaitForTheRemoteSwitch) {
    const DataWrapper action = DwhActionLog("Open", 0).Wrap();
    EXPECT_NO_THROW(action.Send());
    EXPECT_EQ(server.RequestCount(), 0u);

    server.SetGatewayAnswer(
        R"({"runningABTesting":null,"configs":[{"name":"vCoreAnalyticActionLogEnable","value":true,"abTesting":false}]})");
    StartSdk();
    server.ClearRequests();
    action.Send();
    ASSERT_EQ(server.AcknowledgedRecords().size(), 1u);
    EXPECT_EQ(server.AcknowledgedRecords()[0].path, "/action-log");
}

TEST_F(MessageSenderTest, StopParksTheQueueAndTheNextLaunchLoadsIt) {
    StartSdk();
    for (int i = 1; i <= 10; ++i) Queue(i);
    Stop();
    EXPECT_EQ(MessageSender::Instance()->WaitingCount(), 0u);
    EXPECT_EQ(Parked().size(), 10u);

    QuitAndRestart();
    {
        std::ifstream file(StoreFilePath());
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_NE(text.str().find(MessageSender::kStoreKey), std::string::npos);
    }
    EXPECT_EQ(MessageSender::Instance()->WaitingCount(), 10u);
    EXPECT_FALSE(VData::Instance()->HasKey(MessageSender::kStoreKey));
    MessageSender::Instance()->FlushQueue();
    EXPECT_EQ(DeliveredTypes(), Numbers(1, 10));
}

TEST_F(MessageSenderTest, ContinueBringsTheParkedQueueBack) {
    StartSdk();
    for (int i = 1; i <= 3; ++i) Queue(i);
    Stop();
    Continue();
    EXPECT_EQ(MessageSender::Instance()->WaitingCount(), 3u);
    EXPECT_FALSE(VData::Instance()->HasKey(MessageSender::kStoreKey));
}

// While stopped, the store is the queue's home: an envelope that arrives then, or that a pass running
// across the stop puts back, is parked and written to the file, so it survives the end of the process.
TEST_F(MessageSenderTest, WhatArrivesWhileStoppedIsParkedToo) {
    StartSdk();
    Queue(1);
    // Record 1 and the stop's session record fail, answered only once the stop is done: however slow
    // this machine, record 1 is in the pass's hands across the whole stop.
    server.FaultNext(2, {.status = 500, .held = true});
    std::thread pass([] { MessageSender::Instance()->FlushQueue(); });
    while (MessageSender::Instance()->WaitingCount() > 0) std::this_thread::yield();
    Stop();  // while the pass holds record 1, which will fail
    server.ReleaseHeld();
    pass.join();
    Queue(2);
    WaitWorkers();
    EXPECT_EQ(MessageSender::Instance()->WaitingCount(), 0u);

    // The process dies while stopped: the file has both.
    Restart();
    UseServer();
    EXPECT_EQ(MessageSender::Instance()->WaitingCount(), 2u);
    MessageSender::Instance()->FlushQueue();
    EXPECT_EQ(DeliveredTypes(), Numbers(1, 2));
}

// Each parked member stands alone: a bad one costs itself, one parked for a warehouse host this build
// no longer uses goes to the configured host, one parked by an older build (no message id) gets one.
TEST_F(MessageSenderTest, ParkedRecordsAreReadOneByOne) {
    auto envelope = [](const std::string& type, const std::string& url, const char* id) {
        json j = {{"MessageType", "DwhDefineLog"}, {"URL", url}, {"data", json({{"type", type}}).dump()}};
        if (id) j["messageId"] = id;
        return j;
    };
    const std::string here = server.url() + "/define-log";
    struct Case {
        const char* name;
        json parked;
        std::vector<std::string> delivered;
    } cases[] = {
        {"not a list", json({{"not", "a list"}}), {}},
        {"bad members among good ones",
         json::array({envelope("1", here, "id-1"), json({{"MessageType", "DwhDefineLog"}}), 7,
                      json({{"MessageType", "DwhDefineLog"}, {"URL", here}, {"data", 5}}), envelope("2", here, "id-2")}),
         {"1", "2"}},
        {"an old warehouse host", json::array({envelope("3", "https://old.example.com/define-log", "id-3")}), {"3"}},
        {"no message id", json::array({envelope("4", here, nullptr)}), {"4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        VData::Instance()->Save(MessageSender::kStoreKey, VJson{c.parked.dump()});
        MessageSender::Instance()->LoadRequests();
        EXPECT_FALSE(VData::Instance()->HasKey(MessageSender::kStoreKey));
        MessageSender::Instance()->FlushQueue();
        EXPECT_EQ(DeliveredTypes(), c.delivered);
        for (const VantorServer::Request& r : server.AcknowledgedRecords()) {
            const json body = json::parse(r.body);
            EXPECT_EQ(body["URL"], here);
            const std::string type = json::parse(body["data"].get<std::string>())["type"];
            if (type == "4")
                EXPECT_EQ(body["messageId"].get<std::string>().size(), 36u);
            else
                EXPECT_EQ(body["messageId"], "id-" + type);
        }
    }
}

TEST_F(MessageSenderTest, ParkedRecordsOverTheLimitAreCutWithAWarning) {
    std::vector<std::string> warnings;
    Log::SetSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    std::vector<DataWrapper> parked;
    for (int i = 1; i <= 1000; ++i) parked.push_back(DwhDefineLog(std::to_string(i), "{}", 0).Wrap());
    VData::Instance()->Save(MessageSender::kStoreKey, VJson{DataWrapper::ToJsonList(parked)});
    MessageSender::Instance()->LoadRequests();
    Log::SetSink({});
    EXPECT_EQ(MessageSender::Instance()->WaitingCount(), 101u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("899 oldest dropped"), std::string::npos) << warnings[0];
    MessageSender::Instance()->FlushQueue();
    EXPECT_EQ(DeliveredTypes(), Numbers(900, 1000));
}

// The player's path: each step names the previous one and the whole seconds since it; a stop sends its
// step at once, a continue queues one; one session identifier per process.
TEST_F(MessageSenderTest, ActionPathAroundAStop) {
    server.SetGatewayAnswer(
        R"({"runningABTesting":null,"configs":[{"name":"vCoreAnalyticActionLogEnable","value":"true","abTesting":false}]})");
    StartSdk();
    LoopPasses(4);
    const DwhActionLog open("Open", VTime::CurrentTimeMillis());
    EXPECT_EQ(open.aFrom, "GameStart");
    EXPECT_EQ(open.aTime, VTime::CurrentTimeSec() - PlayTimeCounter::SessionStartTime());
    LoopPasses(3);
    const DwhActionLog play(std::string(60, 'p'), VTime::CurrentTimeMillis());
    EXPECT_EQ(play.aFrom, "Open");
    EXPECT_EQ(play.aTo, std::string(50, 'p'));
    EXPECT_EQ(play.aTime, 3);
    Stop();
    WaitWorkers();
    LoopPasses(2);
    Continue();
    MessageSender::Instance()->FlushQueue();

    const std::vector<json> steps = Records("/action-log");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]["aFrom"], std::string(50, 'p'));
    EXPECT_EQ(steps[0]["aTo"], "GameStop");
    EXPECT_EQ(steps[1]["aFrom"], "GameStop");
    EXPECT_EQ(steps[1]["aTo"], "GameContinue");
    EXPECT_EQ(steps[1]["aTime"], 2);
    const std::string uid = steps[0]["sessionUid"];
    EXPECT_EQ(uid.size(), 36u);
    EXPECT_EQ(steps[1]["sessionUid"], uid);
    EXPECT_EQ(open.sessionUid, uid);

    QuitAndRestart();
    EXPECT_NE(DwhActionLog::SessionGuid(), uid);
    EXPECT_EQ(DwhActionLog::LastAction(), "GameStart");
}

// A gateway and warehouse that take every request and never answer: the quit waits about 2 s for the
// sends in flight, cancels them, and what was not acknowledged is parked for the next launch.
TEST_F(MessageSenderTest, QuitIsBoundedOnAStalledNetworkAndKeepsTheRecords) {
    StartSdk();
    server.FaultRandomly(1.0, {{.delayMs = 600000}}, 1);
    for (int i = 1; i <= 5; ++i) Queue(i);
    Run(6.0, 1.0);  // the loop hands a sending pass to a worker, which stalls on record 1
    // A loaded machine may be slow to start the worker: the deadline only ends a broken run.
    const auto started = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (MessageSender::Instance()->WaitingCount() == 5 && std::chrono::steady_clock::now() < started)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(MessageSender::Instance()->WaitingCount(), 4u);
    const auto quit = std::chrono::steady_clock::now();
    engine->ApplicationQuit();
    SdkBootstrap::Shutdown();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - quit).count();
    EXPECT_LT(seconds, 3.0);
    EXPECT_GE(seconds, 1.9);  // it did wait for the network first

    server.FaultRandomly(0, {}, 0);
    Restart();
    UseServer();
    MessageSender::Instance()->FlushQueue();
    EXPECT_EQ(DeliveredTypes(), (std::vector<std::string>{"2", "3", "4", "5", "1"}));  // 1 failed: back at the end
    EXPECT_EQ(Records("/session-log").size(), 1u);  // the quit's own record, cancelled, was parked too
    EXPECT_EQ(MessageSender::Instance()->WaitingCount(), 0u);
}
