/*
 * Runs the consent manager against a fake consent service and checks the yes or no it hands to its
 * callback. A flow updates the service, opens the form when one is needed and then answers; where
 * the service cannot tell, digits of the GDPR_GOOGLE setting supply the answer. Ask() plays a
 * whole flow, closing the form with the fixture's statusAfterForm and dismissError, so a test sets
 * those two first.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "services/ConsentManager.h"

namespace {

class Consent : public ServicesFixture {
protected:
    // The answer of one flow, or none when it has not come.
    std::optional<bool> Ask() {
        // The callback writes to this local by reference, so the answer has to arrive before Ask()
        // returns.
        std::optional<bool> answer;
        ConsentManager::Instance().ShowConsentForm([&answer](bool consent) {
            EXPECT_FALSE(answer.has_value()) << "answered twice";
            answer = consent;
        });
        // Pending only when a form was opened; the other flows have already answered by now.
        if (fakes.consent->pendingDismiss) fakes.consent->Dismiss(statusAfterForm, dismissError);
        return answer;
    }

    ConsentStatus statusAfterForm = ConsentStatus::Obtained;
    std::optional<std::string> dismissError;
};

// Counted from the right, the units digit answers for a failed update, the tens digit for a form
// that fails to load or show, and the thousands digit for an unknown or undecided status. So
// 1001000 says yes to an unknown status and 1000000 says no. A leading 2 opens the form even when
// none is required. Once the status is Obtained, the player's own answer wins: 1001111 with a
// refusal still gives no.
TEST_F(Consent, TheDigitsChooseTheAnswerWhenTheServiceCannotTell) {
    enum class Failure { None, Update, FormLoad, FormShow };
    const struct {
        const char* name;
        int setting;
        Failure failure;
        // afterForm is left as {} where no form opens or showing it fails.
        ConsentStatus status, afterForm;
        bool answer;
        int forms;
        bool given = true;  // the player's yes or no, once obtained
    } cases[] = {
        {"update fails, units digit 1", 1, Failure::Update, ConsentStatus::Required, {}, true, 0},
        {"update fails, default", 1000000, Failure::Update, ConsentStatus::Required, {}, false, 0},
        {"form fails to load, tens digit 1", 10, Failure::FormLoad, ConsentStatus::Required, {}, true, 0},
        {"form fails to load, tens digit 0", 1000001, Failure::FormLoad, ConsentStatus::Required, {}, false, 0},
        {"form fails to show, tens digit 1", 1000010, Failure::FormShow, ConsentStatus::Required, {}, true, 1},
        {"dismissed undecided, thousands digit 1", 1001000, Failure::None, ConsentStatus::Required,
         ConsentStatus::Required, true, 1},
        {"dismissed undecided, default", 1000000, Failure::None, ConsentStatus::Required, ConsentStatus::Required,
         false, 1},
        {"answered in the form", 1000000, Failure::None, ConsentStatus::Required, ConsentStatus::Obtained, true, 1},
        {"refused in the form", 1001111, Failure::None, ConsentStatus::Required, ConsentStatus::Obtained, false, 1,
         false},
        {"refused before", 1001111, Failure::None, ConsentStatus::Obtained, {}, false, 0, false},
        {"not required", 1000000, Failure::None, ConsentStatus::NotRequired, {}, true, 0},
        {"already obtained", 1000000, Failure::None, ConsentStatus::Obtained, {}, true, 0},
        {"unknown, thousands digit 1", 1001000, Failure::None, ConsentStatus::Unknown, {}, true, 0},
        {"unknown, default", 1000000, Failure::None, ConsentStatus::Unknown, {}, false, 0},
        {"form forced while not required", 2000000, Failure::None, ConsentStatus::NotRequired,
         ConsentStatus::NotRequired, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConsentManager::SetGDPR_GOOGLE(c.setting);
        FakeConsent& service = *fakes.consent;
        service.status = c.status;
        service.given = c.given;
        // One fake serves the whole table, so each error is set back to none unless the row asks
        // for it.
        service.updateError = c.failure == Failure::Update ? std::optional<std::string>("offline") : std::nullopt;
        service.formError = c.failure == Failure::FormLoad ? std::optional<std::string>("no form") : std::nullopt;
        dismissError = c.failure == Failure::FormShow ? std::optional<std::string>("cannot show") : std::nullopt;
        statusAfterForm = c.afterForm;
        // The fake's count runs on over the rows, so only the difference belongs to this one.
        const int formsBefore = service.formsShown;
        EXPECT_EQ(Ask(), c.answer);
        EXPECT_EQ(service.formsShown - formsBefore, c.forms);
    }
}

TEST_F(Consent, AsksForTheTestDeviceInTheEeaAsAnAdult) {
    // The answer itself is of no interest here; the call only makes the manager send its request.
    Ask();
    const ConsentRequestParameters& request = fakes.consent->lastRequest;
    EXPECT_EQ(request.debugGeography, DebugGeography::EEA);
    EXPECT_EQ(request.testDeviceHashedIds, std::vector<std::string>{"5B1E0C3A-7D2F-4E6B-9A8C-0F1D2E3C4B5A"});
    EXPECT_FALSE(request.tagForUnderAgeOfConsent);
}

// Starts the flow without Ask(), which would close the form at once. The scale of 1.5 shows that
// the earlier value comes back and not simply 1.
TEST_F(Consent, TheGameStandsStillWhileTheFormIsOpen) {
    fakes.consent->status = ConsentStatus::Required;
    Time::SetTimeScale(1.5f);
    std::optional<bool> answer;
    ConsentManager::Instance().ShowConsentForm([&answer](bool consent) { answer = consent; });
    ASSERT_TRUE(fakes.consent->pendingDismiss);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(answer);
    fakes.consent->Dismiss(ConsentStatus::Obtained);
    EXPECT_EQ(Time::timeScale(), 1.5f);
    EXPECT_EQ(answer, true);
}

TEST_F(Consent, TheSettingIsStoredWithItsDefault) {
    EXPECT_EQ(ConsentManager::GDPR_GOOGLE(), 1000000);
    ConsentManager::SetGDPR_GOOGLE(1011);
    EXPECT_EQ(Settings::Current().GetInt("GDPR_GOOGLE"), 1011);
    // In 1011 the units, tens and thousands digits are all 1, so all three flags read true.
    EXPECT_TRUE(ConsentManager::FAIL_CONSENT() && ConsentManager::FAIL_FORM() && ConsentManager::CONSENT_UNKNOWN());
}

}  // namespace
