#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SdkTestFixture.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "sdk/core/PlayerParams.h"
#include "sdk/core/VData.h"
#include "sdk/core/VDeviceInfo.h"
#include "sdk/core/VGuid.h"
#include "sdk/core/VTime.h"
#include "sdk/core/VantorMain.h"
#include "sdk/core/VantorModules.h"
#include "sdk/core/VantorSettings.h"

namespace fs = std::filesystem;

namespace {
class DataStore : public SdkTest {
protected:
    void WriteStoreFile(const std::string& text) {
        fs::create_directories(fs::path(StoreFilePath()).parent_path());
        std::ofstream(StoreFilePath(), std::ios::binary) << text;
    }
    std::string ReadStoreFile() {
        std::ifstream in(StoreFilePath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A stop written through the start-up's store essential, as the game does it.
    void StopAndStart() {
        engine->ApplicationPause(true);
        engine->ApplicationPause(false);
    }
    void StartWithStore() {
        VantorModules::Register<VData>("VData");
        VantorMain::Init();
        for (int i = 0; i < 10 && !VantorMain::InitComplete(); ++i) engine->Frame(1.0f / 60);
    }
};
}  // namespace

TEST_F(DataStore, FileHoldsEachValuesJsonAsAText) {
    auto data = VData::Instance();
    data->Save<int32_t>("int", 3);
    data->Save<int64_t>("long", 5'000'000'000);
    data->Save<std::string>("text", "hi \"there\"");
    data->Save<DateTime>("local", DateTime::FromParts(2024, 5, 1, 10, 20, 30, DateTimeKind::Local).Add(TimeSpan(1234500)));
    data->Save<DateTime>("utc", DateTime::FromParts(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc));
    data->Save<VJson>("list", VJson{R"([ {"a": 1} ])"});
    data->Save<VJson>("none", VJson{});
    data->SaveData();
    EXPECT_EQ(ReadStoreFile(),
              R"({"int":"3","list":"[{\"a\":1}]","local":"\"2024-05-01T10:20:30.12345+02:00\"",)"
              R"("long":"5000000000","none":"null","text":"\"hi \\\"there\\\"\"","utc":"\"2024-05-01T08:00:00Z\""})");

    Restart();
    data = VData::Instance();
    EXPECT_EQ(data->GetOrDefault<int32_t>("int", 0), 3);
    EXPECT_EQ(data->GetOrDefault<int64_t>("long", 0), 5'000'000'000);
    EXPECT_EQ(data->GetOrDefault<std::string>("text", ""), "hi \"there\"");
    EXPECT_EQ(data->GetOrDefault<DateTime>("local", DateTime()).Ticks(),
              DateTime::FromParts(2024, 5, 1, 10, 20, 30).Ticks() + 1234500);
    EXPECT_EQ(data->GetOrDefault<DateTime>("utc", DateTime()).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(data->GetOrDefault<VJson>("list", VJson{}).text, R"([{"a":1}])");
    EXPECT_TRUE(data->HasKey("none"));
    EXPECT_EQ(data->GetOrDefault<VJson>("none", VJson{"{}"}).text, "{}");  // null is no object
}

TEST_F(DataStore, ReadsOfAStoredTextThatIsNotTheAskedKind) {
    auto data = VData::Instance();
    data->Save<std::string>("k", "abc");  // stored as "\"abc\"", not an integer
    EXPECT_EQ(data->GetOrDefault<int32_t>("k", 7), 7);
    EXPECT_EQ(data->GetText("k"), "\"abc\"");
    EXPECT_EQ(data->GetOrSet<int32_t>("k", 7), 7);
    EXPECT_EQ(data->GetText("k"), "7");
    EXPECT_EQ(data->GetOrSet<int32_t>("k", 9), 7);  // present and decodable: kept

    data->Save<std::string>("k", "abc");
    bool sawValue = true;
    int32_t seen = -1;
    EXPECT_EQ(data->Compute<int32_t>("k", [&](bool has, int32_t current) {
        sawValue = has;
        seen = current;
        return 1;
    }),
              1);
    EXPECT_FALSE(sawValue);
    EXPECT_EQ(seen, 0);

    data->Save<std::string>("k", "abc");
    auto undecodable = data->ComputeIfPresent<int32_t>("k", [](int32_t v) { return v + 1; });
    EXPECT_EQ(undecodable, std::make_pair(true, 0));
    EXPECT_FALSE(data->HasKey("k"));
}

TEST_F(DataStore, ComputeAndComputeIfPresentCases) {
    auto data = VData::Instance();
    bool called = false;
    auto absent = data->ComputeIfPresent<int32_t>("missing", [&](int32_t v) {
        called = true;
        return v;
    });
    EXPECT_EQ(absent, std::make_pair(false, 0));
    EXPECT_FALSE(called);
    EXPECT_FALSE(data->HasKey("missing"));

    data->Save<int32_t>("n", 4);
    auto present = data->ComputeIfPresent<int32_t>("n", [](int32_t v) { return v * 10; });
    EXPECT_EQ(present, std::make_pair(true, 4));  // the value as it was
    EXPECT_EQ(data->GetOrDefault<int32_t>("n", 0), 40);

    // An object result of none removes the key.
    data->Save<VJson>("obj", VJson{"[1]"});
    data->Compute<VJson>("obj", [](bool, const VJson&) -> std::optional<VJson> { return std::nullopt; });
    EXPECT_FALSE(data->HasKey("obj"));

    // A callback that throws releases the key and leaves the value.
    EXPECT_THROW(data->Compute<int32_t>("n", [](bool, int32_t) -> int32_t { throw std::runtime_error("x"); }),
                 std::runtime_error);
    std::thread([&] { data->Save<int32_t>("n", 41); }).join();
    EXPECT_EQ(data->GetOrDefault<int32_t>("n", 0), 41);
}

TEST_F(DataStore, LoadingBadFiles) {
    struct Case {
        const char* name;
        const char* file;
        std::vector<std::string> keys;
        bool movedAside;
    } cases[] = {
        {"not JSON", "{\"a\": \"1\", trunc", {}, true},
        {"an array", "[\"a\", \"b\"]", {}, true},
        {"null members dropped", R"({"a":"1","b":null,"c":"\"x\""})", {"a", "c"}, false},
        {"members that are not texts dropped", R"({"a":"1","b":2,"c":{"d":"e"}})", {"a"}, false},
        {"empty file", "", {}, false},
    };
    for (const Case& c : cases) {
        WriteStoreFile(c.file);
        auto data = VData::Instance();
        EXPECT_EQ(data->Count(), c.keys.size()) << c.name;
        for (const std::string& k : c.keys) EXPECT_TRUE(data->HasKey(k)) << c.name << " " << k;
        bool aside = false;
        for (auto& entry : fs::directory_iterator(fs::path(StoreFilePath()).parent_path()))
            if (entry.path().filename().string().rfind("Data.txt.corrupt-", 0) == 0) {
                aside = true;
                std::ifstream in(entry.path());
                std::stringstream kept;
                kept << in.rdbuf();
                EXPECT_EQ(kept.str(), c.file) << c.name << ": the old content is kept";
                fs::remove(entry.path());
            }
        EXPECT_EQ(aside, c.movedAside) << c.name;
        // The next stop writes a good store over it.
        data->Save<int32_t>("fresh", 1);
        data->SaveData();
        EXPECT_TRUE(nlohmann::json::parse(ReadStoreFile()).is_object()) << c.name;
        Restart();
    }
}

TEST_F(DataStore, SessionIdCountsProcessesAndTheStopWritesTheFile) {
    StartWithStore();
    EXPECT_EQ(PlayerParams::SessionId(), 1);
    EXPECT_EQ(PlayerParams::SessionId(), 1);  // remembered for the process
    StopAndStart();
    Restart();
    StartWithStore();
    EXPECT_EQ(PlayerParams::SessionId(), 2);
    StopAndStart();
    EXPECT_EQ(nlohmann::json::parse(ReadStoreFile())["Session_Count"], "2");
}

TEST_F(DataStore, ValuesSavedAfterTheLastStopAreLostWithTheProcess) {
    StartWithStore();
    VData::Instance()->Save<int32_t>("kept", 1);
    StopAndStart();
    VData::Instance()->Save<int32_t>("lost", 2);
    Restart();
    EXPECT_TRUE(VData::Instance()->HasKey("kept"));
    EXPECT_FALSE(VData::Instance()->HasKey("lost"));
}

TEST_F(DataStore, AFailedWriteKeepsTheOldFileAndTheMemory) {
    auto data = VData::Instance();
    data->Save<int32_t>("v", 1);
    data->SaveData();
    fs::create_directories(StoreFilePath() + ".tmp");  // the temporary file cannot be made
    data->Save<int32_t>("v", 2);
    data->SaveData();
    EXPECT_EQ(ReadStoreFile(), R"({"v":"1"})");
    EXPECT_EQ(data->GetOrDefault<int32_t>("v", 0), 2);
}

TEST_F(DataStore, MaxPassedLevelOnlyRises) {
    PlayerParams::SetMaxPassedLevel(5);
    PlayerParams::SetMaxPassedLevel(3);
    EXPECT_EQ(PlayerParams::MaxPassedLevel(), 5);
    PlayerParams::SetMaxPassedLevel(8);
    EXPECT_EQ(PlayerParams::MaxPassedLevel(), 8);
}

TEST_F(DataStore, FilePaths) {
    EXPECT_EQ(VFile(VData::DataFile).GetFilePath(), StoreFilePath());
    EXPECT_TRUE(fs::is_directory(fs::path(StoreFilePath()).parent_path()));
    EXPECT_EQ(VFile("Sdk/Other.txt").GetFilePath(), (fs::path(dataDir) / "data" / "Sdk" / "Other.txt").string());
}

TEST_F(DataStore, DeviceInfoAndTheFirstLaunchKeptAcrossRuns) {
    VantorSettings settings;
    settings.gameId = "Com.Zorbel.HOP";
    settings.productName = "Zorbel Hop";
    settings.version = "1.2.3-Beta";
    VantorSettings::Set(settings);
    EXPECT_EQ(VDeviceInfo::GameId(), "com.zorbel.hop");
    EXPECT_EQ(VDeviceInfo::GameName(), "zorbel hop");
    EXPECT_EQ(VDeviceInfo::AppVersion(), "1.2.3-beta");
    EXPECT_EQ(VDeviceInfo::Platform(), "android");
    EXPECT_EQ(VDeviceInfo::SdkCoreVersion(), "2.2.4");
    const std::string deviceId = VDeviceInfo::DeviceId();
    EXPECT_FALSE(deviceId.empty());
    const int64_t first = VDeviceInfo::FirstLogInMillis();
    EXPECT_EQ(first, VTime::CurrentTimeMillis());
    EXPECT_EQ(PlayerParams::AccountID(), deviceId);
    VData::Instance()->SaveData();

    Restart();
    Clock::Advance(TimeSpan::FromDays(3));
    EXPECT_EQ(VDeviceInfo::FirstLogInMillis(), first);
    EXPECT_EQ(VDeviceInfo::DeviceId(), deviceId);
    EXPECT_EQ(PlayerParams::FirstLoginDate(), VDeviceInfo::FirstLogInDateTime());
    EXPECT_EQ(VTime::DateToString(PlayerParams::FirstLoginDate()), "2024-05-01");
}

// Identifiers that must differ between installs come from the system's entropy, never from the game's
// seeded random source, which every fresh process starts at the same seed.
TEST_F(DataStore, TwoFreshInstallsGetDistinctIds) {
    const std::string device = VDeviceInfo::DeviceId();
    const std::string account = PlayerParams::AccountID();
    const std::string guid = VGuid::NewGuid();
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    Restart();
    EXPECT_NE(VDeviceInfo::DeviceId(), device);
    EXPECT_NE(PlayerParams::AccountID(), account);
    EXPECT_NE(VGuid::NewGuid(), guid);
    EXPECT_EQ(VDeviceInfo::DeviceId().size(), 36u);
}

// The store holds device and account ids: it is private to the user, as the settings are.
TEST_F(DataStore, TheFileIsPrivate) {
    VData::Instance()->Save<int32_t>("v", 1);
    VData::Instance()->SaveData();
    EXPECT_EQ(fs::status(StoreFilePath()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DataStore, AnOversizedFileIsMovedAsideUnread) {
    std::string huge = "{\"a\":\"";
    huge.append(VData::kMaxFileBytes, '1');
    huge += "\"}";
    WriteStoreFile(huge);
    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) errors.push_back(line);
    });
    EXPECT_EQ(VData::Instance()->Count(), 0u);
    Log::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("over the limit"), std::string::npos) << errors[0];
    EXPECT_FALSE(fs::exists(StoreFilePath()));
    int aside = 0;
    for (auto& entry : fs::directory_iterator(fs::path(StoreFilePath()).parent_path()))
        if (entry.path().filename().string().rfind("Data.txt.corrupt-", 0) == 0) {
            ++aside;
            EXPECT_EQ(fs::file_size(entry.path()), huge.size());
        }
    EXPECT_EQ(aside, 1);
}

TEST_F(DataStore, SaveWhileOtherThreadsUpdateWritesWholeMembers) {
    auto data = VData::Instance();
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int t = 0; t < 3; ++t)
        writers.emplace_back([&, t] {
            for (int i = 0; !stop; ++i) data->Save<int32_t>("w" + std::to_string(t) + "_" + std::to_string(i % 50), i);
        });
    for (int i = 0; i < 20; ++i) {
        data->SaveData();
        nlohmann::json file = nlohmann::json::parse(ReadStoreFile());
        for (auto& [key, value] : file.items()) EXPECT_TRUE(nlohmann::json::parse(value.get<std::string>()).is_number());
    }
    stop = true;
    for (auto& w : writers) w.join();
}

TEST(VCodec, IntegerTexts) {
    struct Case {
        const char* json;
        std::optional<int32_t> value;
    } cases[] = {
        {"3", 3},          {"-17", -17},         {"0", 0},   {" 42 ", 42},        {"2147483647", 2147483647},
        {"2147483648", {}}, {"007", {}},         {"3.0", {}}, {"\"3\"", {}},      {"", {}},
        {"-", {}},         {"1e2", {}},          {"null", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(VCodec<int32_t>::Decode(c.json), c.value) << c.json;
    EXPECT_EQ(VCodec<int64_t>::Decode("2147483648"), 2147483648LL);
}
