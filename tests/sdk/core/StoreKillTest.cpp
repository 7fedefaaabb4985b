#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "SdkTestFixture.h"
#include "platform/Random.h"
#include "sdk/core/VData.h"

namespace fs = std::filesystem;

namespace {
constexpr int kKeys = 1000;

void Fill(VData& data, int generation) {
    for (int k = 0; k < kKeys; ++k) data.Save<int32_t>("key" + std::to_string(k), generation);
    data.Save<int32_t>("generation", generation);
}

// The generation a freshly started store reads; -1 when the store is empty or mixed.
int ReadGeneration(int& keys) {
    VData fresh;  // what the next process would load
    keys = static_cast<int>(fresh.Count());
    const int generation = fresh.GetOrDefault<int32_t>("generation", -1);
    for (int k = 0; k < kKeys; ++k)
        if (fresh.GetOrDefault<int32_t>("key" + std::to_string(k), -2) != generation) return -1;
    return generation;
}
}  // namespace

class StoreKill : public SdkTest {};

// A child saves the store over and over with rising generations and is killed at a random moment; the
// store the next start reads is always one whole generation, the one before or a later one.
TEST_F(StoreKill, AProcessKilledWhileSavingLeavesTheOldOrTheNewStore) {
    // Kills are spread over about three saves, however fast this build saves.
    std::chrono::steady_clock::duration saveTime{};
    {
        auto data = VData::Instance();
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Fill(*data, 0);
            data->SaveData();
            saveTime = std::max(saveTime, std::chrono::steady_clock::now() - start);
        }
    }
    const int spreadMicros =
        static_cast<int>(3 * std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count()) + 1;
    Random::Seed(20240501);
    int last = 0;
    int changed = 0;
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            alarm(20);  // never outlive a parent that went away
            auto data = VData::Instance();
            char go = 'r';
            if (write(ready[1], &go, 1) != 1) _exit(2);
            for (int generation = last + 1;; ++generation) {
                Fill(*data, generation);
                data->SaveData();
            }
        }
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(Random::Range(0, spreadMicros)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        int keys = 0;
        const int generation = ReadGeneration(keys);
        ASSERT_EQ(keys, kKeys + 1) << "round " << round << ": the store lost members";
        ASSERT_GE(generation, last) << "round " << round << ": mixed or older content";
        if (generation > last) ++changed;
        last = generation;
    }
    for (auto& entry : fs::directory_iterator(fs::path(StoreFilePath()).parent_path()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    // Kills landed both before any save finished and after some did.
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, 200);
}
