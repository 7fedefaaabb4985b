/*
 * Asks for the player's consent and reports a yes or no to the caller's callback. A flow runs from
 * ShowConsentForm through the info update, then through loading and dismissing a form where the
 * status requires it or the setting forces it, and ends in Answer. Where the service fails or
 * leaves the status open, digits of the stored GDPR_GOOGLE number decide. Calls share one
 * instance, so a newer flow replaces the older one, whose late replies are dropped.
 */
#include "services/ConsentManager.h"

#include <memory>

#include "platform/ConsentService.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProcessReset.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "services/ServiceSettings.h"

namespace {
// The reset is registered once, on the first call, and destroys the instance; the next Instance
// call then makes a new one.
std::unique_ptr<ConsentManager>& Held() {
    static std::unique_ptr<ConsentManager> held;
    static const bool registered = (ProcessReset::Register([] { Held().reset(); }), true);
    (void)registered;
    return held;
}
}  // namespace

ConsentManager& ConsentManager::Instance() {
    std::unique_ptr<ConsentManager>& held = Held();
    if (!held) held.reset(new ConsentManager());
    return *held;
}

int ConsentManager::GDPR_GOOGLE() { return Settings::Current().GetInt(kKey, kDefault); }
void ConsentManager::SetGDPR_GOOGLE(int value) { Settings::Current().SetInt(kKey, value); }
// The switches are decimal digits of one number: units here, tens in FAIL_FORM, thousands in
// CONSENT_UNKNOWN. With 1010 a failed update answers no, a failed form yes and an unknown status
// yes.
bool ConsentManager::FAIL_CONSENT() { return GDPR_GOOGLE() % 10 > 0; }
bool ConsentManager::FAIL_FORM() { return GDPR_GOOGLE() % 100 > 9; }
bool ConsentManager::CONSENT_UNKNOWN() { return GDPR_GOOGLE() % 10000 >= 1000; }
bool ConsentManager::FormForced() { return GDPR_GOOGLE() == 2000000; }

void ConsentManager::ShowConsentForm(std::function<void(bool)> callback) {
    onConsentValidated = std::move(callback);
    const int flow = ++flow_;
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.debugGeography = DebugGeography::EEA;
    if (const std::string& device = ServiceSettings::Get().consentTestDeviceId; !device.empty())
        parameters.testDeviceHashedIds.push_back(device);
    ConsentService::Current().Update(parameters, [this, flow](const std::optional<std::string>& error) {
        if (flow == flow_) OnInfoUpdated(error);
    });
}

void ConsentManager::OnInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        Log::Error("OnConsentInfoUpdated === " + *error);
        Answer(FAIL_CONSENT());
        return;
    }
    const ConsentStatus status = ConsentService::Current().Status();
    if (FormForced() || status == ConsentStatus::Required)
        LoadForm();
    else
        ReportStatus(status);
}

void ConsentManager::LoadForm() {
    const int flow = flow_;
    ConsentService::Current().LoadForm([this, flow](const std::optional<std::string>& error) {
        if (flow != flow_) return;
        if (error) {
            Log::Error("OnConsentInfoUpdated === ConsentForm load error: " + *error);
            Answer(FAIL_FORM());
            return;
        }
        // Saved before the scale is zeroed, or the dismissal would restore 0 and leave the game
        // frozen.
        lastTimeScale = Time::timeScale();
        Time::SetTimeScale(0);
        ConsentService::Current().ShowForm([this, flow](const std::optional<std::string>& dismissError) {
            if (flow == flow_) OnFormDismissed(dismissError);
        });
    });
}

void ConsentManager::OnFormDismissed(const std::optional<std::string>& error) {
    // Restored before any answer is given, so the caller's callback runs with the earlier time
    // scale back in place.
    if (Engine::HasCurrent()) Time::SetTimeScale(lastTimeScale);
    if (error) {
        Log::Error("OnConsentInfoUpdated === ConsentForm load error: " + *error);
        Answer(FAIL_FORM());
        return;
    }
    ReportStatus(ConsentService::Current().Status());
}

void ConsentManager::ReportStatus(ConsentStatus status) {
    Log::Info(std::string("OnConsentInfoUpdated === ConsentStatus: ") + ConsentStatusName(status));
    switch (status) {
        // Obtained says the player answered; the answer itself may be no.
        case ConsentStatus::Obtained: Answer(ConsentService::Current().ConsentGiven()); break;
        case ConsentStatus::NotRequired: Answer(true); break;
        case ConsentStatus::Unknown:
        case ConsentStatus::Required: Answer(CONSENT_UNKNOWN()); break;
        default: Answer(false); break;
    }
}

void ConsentManager::Answer(bool consent) {
    // Exactly once per flow.
    std::function<void(bool)> callback = std::move(onConsentValidated);
    // Cleared before the call, because the callback may start a new flow and store its own
    // callback, which clearing afterwards would wipe out. The move alone is not enough, as a
    // moved-from std::function has no specified state.
    onConsentValidated = nullptr;
    if (callback) callback(consent);
}
