/*
 * Checks the numbered unique id, the stored device identifier and the callbacks of the install
 * referrer. The first two keep their state in the settings, while the referrer test installs a
 * service with a fixed answer for each row.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/Device.h"
#include "platform/InstallReferrer.h"
#include "platform/Settings.h"
#include "services/AndroidReferrer.h"
#include "services/VantorChecking.h"

namespace {

class DeviceUtilities : public ServicesFixture {};

// The id is the device identifier followed by a counter from the settings, which goes up before it
// is used: the first call gives 0f0f1 and leaves 1 stored. The identifier is written beforehand to
// make the text predictable.
TEST_F(DeviceUtilities, UniqueIdCountsUpOnEachCall) {
    Settings::Current().SetString(Device::kIdentifierKey, "0f0f");
    EXPECT_EQ(VantorChecking::GetUniqueID(), "0f0f1");
    EXPECT_EQ(VantorChecking::GetUniqueID(), "0f0f2");
    EXPECT_EQ(Settings::Current().GetInt("KEY_DATA_ADS_VANTOR"), 2);
}

TEST_F(DeviceUtilities, TheDeviceIdentifierIsMadeOnceAndKept) {
    const std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    EXPECT_EQ(Settings::Current().GetString(Device::kIdentifierKey), id);
}

// Code 0 with a referrer calls success, and code 0 with an empty one calls neither callback. The
// error codes call fail with the message, or with "Unknown" when there is none, and the message
// line is then left out of the log.
TEST_F(DeviceUtilities, InstallReferrerAnswers) {
    const struct {
        const char* name;
        InstallReferrerAnswer answer;
        std::vector<std::string> success, fail, errors;
    } cases[] = {
        {"a referrer", {0, "utm_source=shop", ""}, {"utm_source=shop"}, {}, {}},
        {"no referrer", {0, "", ""}, {}, {}, {}},
        {"an error with a message",
         {InstallReferrerAnswer::kDeveloperError, "", "bad call"},
         {},
         {"bad call"},
         {"Error occurred!", "Exception message: bad call", "Response code: 3"}},
        {"an error without one",
         {InstallReferrerAnswer::kFeatureNotSupported, "", ""},
         {},
         {"Unknown"},
         {"Error occurred!", "Response code: 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstallReferrerService::Install(std::make_unique<FixedInstallReferrer>(c.answer));
        // The log runs on over the rows, so only lines added after this point are compared.
        const size_t errorsBefore = Lines(Log::Level::Error).size();
        std::vector<std::string> success, fail;
        AndroidReferrer::GetInstallReferrer([&](const std::string& r) { success.push_back(r); },
                                            [&](const std::string& e) { fail.push_back(e); });
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(fail, c.fail);
        const auto errors = Lines(Log::Level::Error);
        EXPECT_EQ(std::vector<std::string>(errors.begin() + static_cast<long>(errorsBefore), errors.end()), c.errors);
    }
}

}  // namespace
