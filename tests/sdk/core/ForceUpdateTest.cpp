#include <gtest/gtest.h>

#include "SdkTestFixture.h"
#include "platform/ComponentRegistry.h"
#include "sdk/core/CorePopupForceUpdate.h"
#include "sdk/core/ForceUpdateConfig.h"
#include "sdk/core/SdkCore.h"
#include "sdk/core/VDevice.h"
#include "sdk/core/VantorMain.h"
#include "sdk/core/VantorModules.h"
#include "sdk/core/VantorSettings.h"
#include "services/VantorPopupForceUpdate.h"

TEST(CompareVersion, PartByPart) {
    struct Case {
        const char* configured;
        const char* running;
        int expected;
    } cases[] = {
        {"1.5", "1.4", 1},     {"2.0", "1.9.3", 1},  {"1.4", "1.4", 0},   {"1.2", "1.2.5", 0},
        {"1.2.5", "1.2", 0},   {"", "1.4", -1},      {"4b", "4", -1},     {"1.4", "1.4b", -1},
        {"1.10", "1.9", 1},    {"1.3", "1.10", -1},  {" 2", "2", 0},      {"1..2", "1.0.2", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CorePopupForceUpdate::CompareVersion(c.configured, c.running), c.expected)
            << c.configured << " vs " << c.running;
}

namespace {
class ForceUpdate : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        ComponentRegistry::Register<VantorPopupForceUpdate>();
    }
    // Start-up with only the hook of the popup, the holder values set as a gateway answer would.
    VantorPopupForceUpdate* StartWith(const char* minVersion, const char* targetVersion, const char* running) {
        VantorSettings settings;
        settings.version = running;
        settings.gameId = "com.zorbel.hop";
        VantorSettings::Set(settings);
        VantorConfig::InitConfig();
        auto config = VantorConfig::Instance<ForceUpdateConfig>();
        config->TrySetField("v_core_popupUpdate_minVersion_android", std::string("\"") + minVersion + "\"");
        config->TrySetField("v_core_popupUpdate_targetVersion_android", std::string("\"") + targetVersion + "\"");
        CorePopupForceUpdate::Init();
        VantorMain::Init();
        Run(0.5);
        GameObject* popup = engine->scene().FindRoot("VantorPopupForceUpdate");
        return popup ? popup->GetComponent<VantorPopupForceUpdate>() : nullptr;
    }
    static bool Shown(const Ref<GameObject>& group) { return group && group->activeSelf(); }
};
}  // namespace

TEST_F(ForceUpdate, PopupFormByVersion) {
    struct Case {
        const char* name;
        const char* minVersion;
        const char* target;
        const char* running;
        bool popup;
        bool okOnly;
    } cases[] = {
        {"below the minimum", "1.5", "", "1.4", true, true},
        {"below the target only", "", "2.0", "1.9.3", true, false},
        {"equal to the minimum", "1.4", "", "1.4", false, false},
        {"not a number", "4b", "4b", "4", false, false},
        {"nothing configured", "", "", "1.0", false, false},
    };
    for (const Case& c : cases) {
        VantorPopupForceUpdate* popup = StartWith(c.minVersion, c.target, c.running);
        ASSERT_EQ(popup != nullptr, c.popup) << c.name;
        if (popup) {
            EXPECT_EQ(Shown(popup->groupOk), c.okOnly) << c.name;
            EXPECT_EQ(Shown(popup->groupOkCancel), !c.okOnly) << c.name;
        }
        Restart();
    }
}

TEST_F(ForceUpdate, TextsFollowTheSystemLanguageOrStayAsTheTemplateHasThem) {
    struct Device : VDevice {
        std::string language;
        explicit Device(std::string l) : language(std::move(l)) {}
        std::string DeviceName() override { return "test"; }
        std::string DeviceId() override { return "id"; }
        std::string SystemLanguage() override { return language; }
        void OpenUrl(const std::string&) override {}
    };
    VDevice::Install(std::make_unique<Device>("French"));
    VantorPopupForceUpdate* french = StartWith("9", "", "1.0");
    ASSERT_TRUE(french);
    EXPECT_EQ(french->textUpdate->text(), "Mettre à jour");
    EXPECT_EQ(french->textUpdate1->text(), "Mettre à jour");
    Restart();
    VDevice::Install(std::make_unique<Device>("Klingon"));
    VantorPopupForceUpdate* unknown = StartWith("9", "", "1.0");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->textUpdate->text(), "Update");
    EXPECT_EQ(unknown->textTitle->text(), "New version available");
}

TEST_F(ForceUpdate, ButtonsOpenTheStorePageOrHideThePopup) {
    VantorPopupForceUpdate* popup = StartWith("", "9", "1.0");
    ASSERT_TRUE(popup);
    auto config = VantorConfig::Instance<ForceUpdateConfig>();
    struct Case {
        const char* configured;
        const char* opened;
    } cases[] = {
        {"", "market://details?id=com.zorbel.hop"},
        {"https://store.example/zorbel", "https://store.example/zorbel"},
        {"file:///etc/passwd", "market://details?id=com.zorbel.hop"},  // not a web or store address
    };
    for (const Case& c : cases) {
        config->TrySetField("v_core_popupUpdate_url_store_android", std::string("\"") + c.configured + "\"");
        popup->ButtonUpdate();
        ASSERT_FALSE(VDevice::OpenedUrls().empty());
        EXPECT_EQ(VDevice::OpenedUrls().back(), c.opened) << c.configured;
        EXPECT_TRUE(popup->gameObject().activeSelf());
    }
    popup->ButtonCancel();
    EXPECT_FALSE(popup->gameObject().activeSelf());
}
