#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Whether the player's consent for personalised ads is needed and known. Obtained means the player has
// answered the form (either way).
enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
const char* ConsentStatusName(ConsentStatus status);

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    // Simulated region for the listed test devices (hashed device ids, 36-character UUID texts).
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

// The consent service: an information update, then a form it may require. Each step answers once on the
// main thread, with an error text when it failed.
class ConsentService {
public:
    using Done = std::function<void(const std::optional<std::string>& error)>;
    virtual ~ConsentService() = default;

    virtual void Update(const ConsentRequestParameters& parameters, Done done) = 0;
    virtual ConsentStatus Status() const = 0;
    // With the status Obtained: whether the player's answer was yes to personalised ads.
    virtual bool ConsentGiven() const = 0;
    virtual void LoadForm(Done loaded) = 0;
    // Shows the loaded form; `dismissed` runs when the player leaves it.
    virtual void ShowForm(Done dismissed) = 0;

    static ConsentService& Current();
    static void Install(std::unique_ptr<ConsentService> service);
    static std::unique_ptr<ConsentService> MakeDefault();
};
