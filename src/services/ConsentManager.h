#pragma once
#include <functional>
#include <optional>
#include <string>

enum class ConsentStatus;

// Asks the consent service whether the player's consent for personalised ads is known, shows its form
// when required, and hands on one answer. What the answer is when the service cannot tell is steered
// remotely by the digits of "GDPR_GOOGLE". A plain singleton, made on first use.
class ConsentManager {
public:
    static ConsentManager& Instance();

    // Starts the flow; onConsentValidated runs once with the answer (not at all if the service never
    // answers). The game stands still (time scale 0) while the form is on screen.
    void ShowConsentForm(std::function<void(bool)> onConsentValidated);

    static int GDPR_GOOGLE();
    static void SetGDPR_GOOGLE(int value);
    // The answer when the information update fails: the units digit is not 0.
    static bool FAIL_CONSENT();
    // When the form fails to load or show: the tens digit is not 0.
    static bool FAIL_FORM();
    // When the status stays unknown or required: the thousands digit is not 0.
    static bool CONSENT_UNKNOWN();
    // The whole value 2000000: the form is shown even when not required.
    static bool FormForced();

    static constexpr const char* kKey = "GDPR_GOOGLE";
    static constexpr int kDefault = 1000000;

private:
    ConsentManager() = default;
    void OnInfoUpdated(const std::optional<std::string>& error);
    void LoadForm();
    void OnFormDismissed(const std::optional<std::string>& error);
    void ReportStatus(ConsentStatus status);
    void Answer(bool consent);

    std::function<void(bool)> onConsentValidated;
    float lastTimeScale = 1;
    // Each flow counts; answers of an earlier flow are ignored.
    int flow_ = 0;
};
