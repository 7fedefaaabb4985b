#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>

#include "AnalyticsTest.h"
#include "platform/Clock.h"
#include "sdk/analytics/DwhDefineLog.h"
#include "sdk/analytics/MessageSender.h"
#include "sdk/core/VData.h"
#include "sdk/core/VTime.h"

using nlohmann::json;

namespace {
constexpr int kRecords = 1000;

// The record number a test record carries in its "type".
int NumberOf(const VantorServer::Request& request) {
    const json envelope = json::parse(request.body, nullptr, false);
    if (!envelope.is_object() || envelope.value("MessageType", "") != "DwhDefineLog") return 0;
    return std::stoi(json::parse(envelope["data"].get<std::string>())["type"].get<std::string>());
}
}  // namespace

// 1,000 records through a warehouse that fails 30 % of requests at random (errors, dropped connections,
// slow failures, acknowledgements lost after the record was stored), with a stop and continue, a stop
// that the process does not survive (while a pass may be in flight), and a launch that picks the parked
// records up again. The warehouse drops the repeats a lost acknowledgement causes by message id, so
// each record is stored exactly once.
TEST_F(AnalyticsTest, EveryRecordArrivesThroughAFaultyWarehouse) {
    server.FaultRandomly(0.3, {{.status = 500}, {.drop = true}, {.status = 504, .delayMs = 100}, {.lostAck = true}},
                         1234);
    const auto realStart = std::chrono::steady_clock::now();
    const int64_t clockStart = VTime::CurrentTimeSec();
    StartSdk();

    int produced = 0;
    size_t mostWaiting = 0, mostParked = 0;
    int stops = 0;
    auto produce = [&] {
        // The producer keeps to a pace the queue can hold.
        for (int i = 0; i < 25 && produced < kRecords && MessageSender::Instance()->WaitingCount() < 80; ++i)
            MessageSender::Instance()->Enqueue(DwhDefineLog(std::to_string(++produced), "{}", VTime::CurrentTimeMillis()));
    };
    auto pass = [&] {
        produce();
        LoopPasses();
        mostWaiting = std::max(mostWaiting, MessageSender::Instance()->WaitingCount());
    };

    while (produced < 300) pass();
    Stop();
    ++stops;
    mostParked = std::max(mostParked, Parked().size());
    LoopPasses(20);
    Continue();

    while (produced < 600) pass();
    // A frame that may hand a pass to a worker, and the stop at once: the process then dies stopped.
    produce();
    Clock::AdvanceSeconds(1);
    engine->Frame(1.0f);
    Stop();
    ++stops;
    WaitWorkers();
    mostParked = std::max(mostParked, Parked().size());
    Restart();
    StartSdk();

    auto acknowledged = [&] {
        std::map<int, int> acks;
        for (const VantorServer::Request& r : server.AcknowledgedRecords())
            if (int n = NumberOf(r)) ++acks[n];
        return acks;
    };
    for (int i = 0; i < 4000 && (produced < kRecords || static_cast<int>(acknowledged().size()) < kRecords); ++i)
        pass();

    const std::map<int, int> acks = acknowledged();
    int duplicates = 0;
    for (auto& [n, count] : acks) duplicates += count - 1;
    EXPECT_EQ(static_cast<int>(acks.size()), kRecords);
    EXPECT_EQ(acks.begin()->first, 1);
    EXPECT_EQ(acks.rbegin()->first, kRecords);
    EXPECT_EQ(MessageSender::Instance()->WaitingCount(), 0u);
    EXPECT_LE(mostWaiting, 101u);
    EXPECT_LE(mostParked, 101u);

    // A record is sent again only after a failed attempt: once acknowledged it is never sent again.
    std::map<int, int> attempts, failedAttempts;
    std::map<int, bool> done;
    for (const VantorServer::Request& r : server.Requests()) {
        const int n = NumberOf(r);
        if (!n) continue;
        ++attempts[n];
        EXPECT_FALSE(done[n]) << "record " << n << " sent after its acknowledgement";
        if (r.answered)
            done[n] = true;
        else
            ++failedAttempts[n];
    }
    int totalAttempts = 0, totalFailed = 0;
    for (auto& [n, a] : attempts) totalAttempts += a;
    for (auto& [n, f] : failedAttempts) totalFailed += f;

    // The session records are sent once at each stop and dropped when that send fails.
    const size_t sessions = Records("/session-log").size();
    EXPECT_LE(sessions, static_cast<size_t>(stops));

    const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    std::printf("end-to-end: %d records stored of %d, %d stored twice, %zu repeats dropped by message id, %d "
                "attempts (%d failed), session records %zu of %d stops, most waiting %zu, most parked %zu, "
                "%lld s on the SDK clock, %.1f s real\n",
                static_cast<int>(acks.size()), kRecords, duplicates, server.RepeatCount(), totalAttempts, totalFailed,
                sessions, stops, mostWaiting, mostParked, static_cast<long long>(VTime::CurrentTimeSec() - clockStart),
                realSeconds);
    EXPECT_EQ(duplicates, 0);
    EXPECT_GT(server.RepeatCount(), 0u);  // lost acknowledgements did cause repeats
}
