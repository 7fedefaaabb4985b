#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>
#include <tuple>

#include "SdkTestFixture.h"
#include "devserver/VantorServer.h"
#include "sdk/core/ActionLogConfig.h"
#include "sdk/core/ForceUpdateConfig.h"
#include "sdk/core/PlayerParams.h"
#include "sdk/core/SdkCore.h"
#include "sdk/core/VAction.h"
#include "sdk/core/VData.h"
#include "sdk/core/VDeviceInfo.h"
#include "sdk/core/VantorConfig.h"
#include "sdk/core/VantorMain.h"
#include "sdk/core/VantorSettings.h"

namespace {
const char* kFirstAnswer = R"({"runningABTesting":"test_1","configs":[
    {"name":"vCoreAnalyticActionLogEnable","value":true,"abTesting":false},
    {"name":"a","value":1,"abTesting":true},
    {"name":"b","value":"x","abTesting":true},
    {"name":"v_core_popupUpdate_url_store_android","value":"https://store.example/zorbel","abTesting":false}]})";

class RemoteConfig : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        ASSERT_TRUE(server.Start());
    }
    // The SDK start-up as the game runs it, against the fixture gateway (or an address with nothing on it).
    void StartSdk(bool gatewayUp = true) {
        VantorSettings settings;
        settings.gatewayHost = gatewayUp ? server.url() : "http://127.0.0.1:1";
        settings.gameId = "Com.Zorbel.Hop";
        VantorSettings::Set(settings);
        RegisterSdkCoreModules();
        updates = std::make_shared<int>(0);
        auto count = updates;
        VantorConfig::OnUpdateFromNet.Add([count] { ++*count; });
        VantorMain::Init();
        VAction::InitVAction();
    }
    void FinishStartUp() {
        for (int i = 0; i < 30 && !VantorMain::InitComplete(); ++i) LoopPasses(1);
        ASSERT_TRUE(VantorMain::InitComplete());
        LoopPasses(2);  // the announcement goes through the queue to the main thread
    }
    nlohmann::ordered_json GatewayRequest(size_t index = 0) {
        std::vector<VantorServer::Request> seen;
        for (auto& r : server.Requests())
            if (r.path == VantorServer::kGatewayPath) seen.push_back(r);
        EXPECT_GT(seen.size(), index);
        if (seen.size() <= index) return nullptr;
        EXPECT_EQ(seen[index].headers["Game-Id"], "com.zorbel.hop");
        return nlohmann::ordered_json::parse(seen[index].body);
    }

    VantorServer server;
    std::shared_ptr<int> updates;
};
}  // namespace

TEST_F(RemoteConfig, WithoutAGoodAnswerStartUpGoesOnWithTheDefaults) {
    struct Case {
        const char* name;
        bool gatewayUp;
        std::string answer;
        int status;
    } cases[] = {
        {"no network", false, "", 200},
        {"server error", true, "{}", 500},
        {"not JSON", true, "<html>", 200},
        {"null", true, "null", 200},
        {"configs not a list", true, R"({"configs":5})", 200},
    };
    for (const Case& c : cases) {
        server.SetGatewayAnswer(c.answer, c.status);
        StartSdk(c.gatewayUp);
        FinishStartUp();
        EXPECT_EQ(VantorConfig::UpdateFromNet(), ExecState::Failed) << c.name;
        EXPECT_FALSE(VantorConfig::Instance<ActionLogConfig>()->vCoreAnalyticActionLogEnable()) << c.name;
        EXPECT_EQ(VantorConfig::Instance<ForceUpdateConfig>()->v_core_popupUpdate_minVersion_android(), "") << c.name;
        EXPECT_EQ(*updates, 0) << c.name;
        EXPECT_FALSE(VData::Instance()->HasKey(VantorConfig::kStoreKey)) << c.name;
        EXPECT_EQ(PlayerParams::AbTestingVariable(), "") << c.name;
        Restart();
    }
}

TEST_F(RemoteConfig, AnAnswerIsAppliedStoredAndReappliedAtTheNextLaunchBeforeItsRequest) {
    PlayerParams::SetInterstitialAdCount(1);
    PlayerParams::SetRewardAdCount(2);
    PlayerParams::SetMaxPassedLevel(7);
    server.SetGatewayAnswer(kFirstAnswer);
    StartSdk();
    FinishStartUp();
    EXPECT_EQ(VantorConfig::UpdateFromNet(), ExecState::Succeed);
    EXPECT_TRUE(VantorConfig::Instance<ActionLogConfig>()->vCoreAnalyticActionLogEnable());
    EXPECT_EQ(VantorConfig::Instance<ForceUpdateConfig>()->v_core_popupUpdate_url_store_android(),
              "https://store.example/zorbel");
    EXPECT_EQ(*updates, 1);
    EXPECT_EQ(PlayerParams::AbTestingVariable(), "test_1");
    EXPECT_EQ(PlayerParams::AbTestingValue(), "a:1_b:x");

    nlohmann::ordered_json first = GatewayRequest();
    std::vector<std::string> members;
    for (auto& [k, v] : first.items()) members.push_back(k);
    EXPECT_EQ(members, (std::vector<std::string>{"NumberOfVideo", "Level", "createdDate", "runningABTesting", "properties",
                                                 "abTestingConfigs"}));
    EXPECT_EQ(first["NumberOfVideo"], 3);
    EXPECT_EQ(first["Level"], 7);
    EXPECT_EQ(first["createdDate"], VDeviceInfo::FirstLogInMillis() / 1000);
    EXPECT_TRUE(first["runningABTesting"].is_null());
    EXPECT_EQ(first["properties"].dump(),
              R"([{"name":"deviceName","value":")" + VDeviceInfo::DeviceName() +
                  R"("},{"name":"numberOfVideos","value":"3"},{"name":"platform","value":"android"},)"
                  R"({"name":"appversion","value":"1.0.0"},{"name":"level","value":"7"}])");
    EXPECT_EQ(first["abTestingConfigs"].dump(), "[]");

    engine->ApplicationPause(true);  // the stop writes the stored answer to the file
    Restart();
    server.ClearRequests();
    server.SetGatewayAnswer(R"({"runningABTesting":"test_2","configs":[]})");
    StartSdk();
    for (int i = 0; i < 10; ++i) engine->Frame(1.0f / 60);  // start-up reaches the module; no loop pass yet
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(VantorConfig::Instance<ActionLogConfig>()->vCoreAnalyticActionLogEnable());
    EXPECT_EQ(VantorConfig::RunningAbTesting(), "test_1");
    FinishStartUp();
    nlohmann::ordered_json second = GatewayRequest();
    EXPECT_EQ(second["runningABTesting"], "test_1");
    EXPECT_EQ(second["abTestingConfigs"].dump(), R"([{"name":"a","value":1},{"name":"b","value":"x"}])");
    // An empty list changes no field and empties the A/B list.
    EXPECT_TRUE(VantorConfig::Instance<ActionLogConfig>()->vCoreAnalyticActionLogEnable());
    EXPECT_TRUE(VantorConfig::TestingConfigs().empty());
    EXPECT_EQ(VantorConfig::RunningAbTesting(), "test_2");
}

TEST_F(RemoteConfig, FieldNamesMatchExactlyAndValuesConvertToTheFieldsKind) {
    struct Case {
        const char* name;
        const char* value;
        bool expected;
    } cases[] = {
        {"vCoreAnalyticActionLogEnable", "true", true},
        {"vcoreanalyticactionlogenable", "true", false},
        {"vCoreAnalyticActionLogEnable", "\"TRUE\"", true},
        {"vCoreAnalyticActionLogEnable", "1", true},
        {"vCoreAnalyticActionLogEnable", "\"yes\"", false},
        {"vCoreAnalyticActionLogEnable", "[true]", false},
    };
    for (const Case& c : cases) {
        VantorConfig::InitConfig();
        ReceiveConfigObject object;
        object.Name = c.name;
        object.Value = c.value;
        VantorConfig::UpdateFromReceivedConfigObjList({object});
        EXPECT_EQ(VantorConfig::Instance<ActionLogConfig>()->vCoreAnalyticActionLogEnable(), c.expected)
            << c.name << " = " << c.value;
        Restart();
    }
    // Text fields take numbers and booleans in their plain form.
    VantorConfig::InitConfig();
    ReceiveConfigObject number;
    number.Name = "v_core_popupUpdate_minVersion_android";
    number.Value = "2";
    VantorConfig::UpdateFromReceivedConfigObjList({number});
    EXPECT_EQ(VantorConfig::Instance<ForceUpdateConfig>()->v_core_popupUpdate_minVersion_android(), "2");
}

namespace {
struct NotAHolder : VantorConfig {
    NotAHolder() { DeclareText("x", "default"); }
    std::string x() const { return GetText("x"); }
};
}  // namespace

namespace {
// A game's own settings holder, with fields of every number kind.
struct GameTuning : VantorConfig {
    GameTuning() {
        DeclareInt32("lives", 3);
        DeclareInt64("bigCount", 0);
        DeclareFloat("speed", 1.0f);
        DeclareDouble("ratio", 0.5);
    }
    int32_t lives() const { return GetInt32("lives"); }
    int64_t bigCount() const { return GetInt64("bigCount"); }
    float speed() const { return GetFloat("speed"); }
    double ratio() const { return GetDouble("ratio"); }
};
}  // namespace

TEST_F(RemoteConfig, AGameRegistersItsOwnHolderWithNumberFields) {
    VantorConfig::Register<GameTuning>();
    struct Case {
        const char* name;
        const char* value;
        bool applied;
    } cases[] = {
        {"lives", "5", true},           {"lives", "\" 7 \"", true},   {"lives", "2.0", true},
        {"lives", "2.5", false},        {"lives", "2147483648", false}, {"lives", "-2147483648", true},
        {"lives", "\"many\"", false}, {"lives", "true", false},       {"bigCount", "9007199254740993", true},
        {"bigCount", "9223372036854775807", true}, {"bigCount", "9223372036854775808", false},
        {"bigCount", "1e19", false},    {"speed", "2.25", true},         {"speed", "\"0.5\"", true},
        {"speed", "1e39", false},       {"speed", "\"nan\"", false},   {"ratio", "1e300", true},
        {"ratio", "\"inf\"", false},
    };
    for (const Case& c : cases) {
        auto tuning = VantorConfig::Instance<GameTuning>();
        const auto values = [&] { return std::tuple(tuning->lives(), tuning->bigCount(), tuning->speed(), tuning->ratio()); };
        const auto before = values();
        ReceiveConfigObject object;
        object.Name = c.name;
        object.Value = c.value;
        VantorConfig::UpdateFromReceivedConfigObjList({object});
        const std::string field = c.name;
        const nlohmann::json value = nlohmann::json::parse(c.value);
        auto number = [&] { return value.is_string() ? std::stod(value.get<std::string>()) : value.get<double>(); };
        if (!c.applied) {
            EXPECT_TRUE(values() == before) << c.name << " = " << c.value;
        } else if (field == "lives") {
            EXPECT_EQ(tuning->lives(), static_cast<int32_t>(number())) << c.value;
        } else if (field == "bigCount") {
            EXPECT_EQ(tuning->bigCount(), value.get<int64_t>()) << c.value;
        } else if (field == "speed") {
            EXPECT_FLOAT_EQ(tuning->speed(), static_cast<float>(number())) << c.value;
        } else {
            EXPECT_DOUBLE_EQ(tuning->ratio(), number()) << c.value;
        }
    }
    // The stored answer reaches the holder at the next launch, before the gateway is asked.
    VData::Instance()->Save(VantorConfig::kStoreKey,
                            VJson{R"({"runningABTesting":null,"configs":[{"name":"lives","value":9,"abTesting":false}]})"});
    VData::Instance()->SaveData();
    Restart();
    VantorConfig::Register<GameTuning>();
    EXPECT_EQ(VantorConfig::Instance<GameTuning>()->lives(), 9);
    // A holder added after the start takes the stored answer at once.
    Restart();
    VantorConfig::InitConfig();
    VantorConfig::Register<GameTuning>();
    EXPECT_EQ(VantorConfig::Instance<GameTuning>()->lives(), 9);
}

TEST_F(RemoteConfig, AClassThatIsNotAHolderGetsAFreshDefaultEachTime) {
    auto a = VantorConfig::Instance<NotAHolder>();
    a->TrySetField("x", "\"changed\"");
    auto b = VantorConfig::Instance<NotAHolder>();
    EXPECT_NE(a, b);
    EXPECT_EQ(b->x(), "default");
    EXPECT_EQ(VantorConfig::Instance<ActionLogConfig>(), VantorConfig::Instance<ActionLogConfig>());
}

TEST_F(RemoteConfig, ABValueBuiltOnceAfterValuesArrive) {
    VantorConfig::InitConfig();
    EXPECT_EQ(PlayerParams::AbTestingValue(), "");  // nothing remembered yet
    ReceiveConfigObject a, b, c;
    a.Name = "a", a.Value = "1", a.AbTesting = true;
    b.Name = "b", b.Value = "\"x\"", b.AbTesting = true;
    c.Name = "c", c.Value = "true", c.AbTesting = false;
    VantorConfig::UpdateFromReceivedConfigObjList({a, c, b});
    EXPECT_EQ(PlayerParams::AbTestingValue(), "a:1_b:x");
    VantorConfig::UpdateFromReceivedConfigObjList({});
    EXPECT_EQ(PlayerParams::AbTestingValue(), "a:1_b:x");  // once per process
}
