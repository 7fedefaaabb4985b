#pragma once
#include <memory>
#include <string>

#include "platform/ConsentService.h"

// How the local consent service behaves; read from the services file.
struct LocalConsentConfig {
    bool inEea = false;       // the player counts as in the European Economic Area (the form is required)
    std::string updateError;  // non-empty: the information update fails with this text
    std::string formError;    // non-empty: loading the form fails with this text
};

// The desktop stand-in for the consent service. The player's answer is kept in <dir>/consent.json (in
// memory without a directory). Until answered, consent is required for a player in the EEA (configured,
// or simulated for this device when its hashed id is among the request's test devices) and not required
// otherwise. The form is a canvas "ConsentForm" with "consentButton", "doNotConsentButton" (both answer
// it) and "closeButton" (leaves it unanswered).
class LocalConsentService final : public ConsentService {
public:
    explicit LocalConsentService(std::string dir = {}, LocalConsentConfig config = {});
    ~LocalConsentService() override;

    void Update(const ConsentRequestParameters& parameters, Done done) override;
    ConsentStatus Status() const override;
    bool ConsentGiven() const override;
    void LoadForm(Done loaded) override;
    void ShowForm(Done dismissed) override;

    // This device's id in the form the request's test-device list uses.
    static std::string HashedDeviceId();

    static constexpr const char* kFileName = "consent.json";
    static constexpr const char* kFormName = "ConsentForm";

private:
    struct State;
    std::shared_ptr<State> state_;
};
