/*
 * Keeps the player's consent answer, reads it back at construction and draws the form that changes
 * it. A caller runs Update to settle the region, reads Status, then calls LoadForm before
 * ShowForm; a button click ends in Leave, which stores an answer if one was given, destroys the
 * form and runs the dismissal callback. These steps share one State object, in which a recorded
 * answer outranks the region. Update and LoadForm call back before they return, while ShowForm
 * holds its callback until a click unless it refuses at once.
 */
#include "platform/LocalConsentService.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/DataFile.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ServiceOverlay.h"
#include "platform/Text.h"

namespace {
// Takes the basis as an argument so one text can give two different 64-bit hashes. The
// multiplication wraps modulo 2^64, and an empty text returns the basis itself.
uint64_t Fnv1a(const std::string& text, uint64_t basis) {
    uint64_t hash = basis;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}
}  // namespace

// Shared ownership lets the form's buttons hold weak references to this object instead of a bare
// pointer.
struct LocalConsentService::State : std::enable_shared_from_this<State> {
    std::string path;
    LocalConsentConfig config;
    bool updated = false;
    bool eea = false;
    bool answered = false;
    bool personalised = false;
    bool formLoaded = false;
    Ref<GameObject> form;
    Done dismissed;

    void ReadAnswer() {
        if (path.empty()) return;
        std::string error;
        std::optional<std::string> text = DataFile::Read(path, &error);
        if (!text) {
            // An empty error means there is simply no file yet, which is normal before the first
            // answer and is not reported.
            if (!error.empty()) Log::Warning("consent answer not read: " + error);
            return;
        }
        // Parsing with exceptions off turns broken text into a discarded value, which the
        // is_object test below refuses.
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        // Only the service's own form counts: "answered" true, and "personalisedAds" (false when left
        // out) true or false.
        const auto flag = [&json](const char* key, bool absent) -> std::optional<bool> {
            auto it = json.find(key);
            if (it == json.end()) return absent;
            if (!it->is_boolean()) return std::nullopt;
            return it->get<bool>();
        };
        const std::optional<bool> ads = json.is_object() ? flag("personalisedAds", false) : std::nullopt;
        // A missing, false or non-boolean "answered" all fail here. For example, {"answered":
        // true} is accepted as a refusal of personalised ads, while adding "personalisedAds":
        // "yes" makes the whole file count as no answer.
        if (!json.is_object() || flag("answered", false) != true || !ads) {
            Log::Warning(path + ": not a consent answer; the player is asked again");
            return;
        }
        answered = true;
        personalised = *ads;
    }

    void WriteAnswer() {
        if (path.empty()) return;
        const nlohmann::json json = {{"answered", true},
                                     {"personalisedAds", personalised},
                                     {"time", Clock::UtcNow().ToString()}};
        std::string error;
        if (!DataFile::WriteAtomically(path, json.dump(2) + "\n", &error))
            Log::Warning("the consent answer is not kept: " + error);
    }

    // An empty answer closes the form and leaves any earlier answer as it was, on disk too. The
    // callback gets no error in either case, so the caller learns the outcome from Status and
    // ConsentGiven.
    void Leave(std::optional<bool> answer) {
        if (answer) {
            answered = true;
            personalised = *answer;
            WriteAnswer();
        }
        if (GameObject* o = form.Get()) Destroy(*o);
        form = nullptr;
        // The callback is moved out and the members are cleared first, so it can load and show
        // another form without its new callback being wiped afterwards.
        Done done = std::move(dismissed);
        dismissed = nullptr;
        if (done) done(std::nullopt);
    }

    void Open() {
        GameObject& root = ServiceOverlay::CreateCanvas(kFormName, 1000);
        ServiceOverlay::Panel(root, "background", {0, 0}, {1, 1}, {0, 0, 0, 0.7f}, true);
        GameObject& card = ServiceOverlay::Panel(root, "card", {0.25f, 0.15f}, {0.75f, 0.85f}, {1, 1, 1, 1}, true);
        ServiceOverlay::Label(card, "title", "Your privacy", {0.05f, 0.8f}, {0.95f, 0.95f}, 64).SetColor({0.1f, 0.1f, 0.1f, 1});
        ServiceOverlay::Label(card, "body",
                              "We and our ad partners would like to use your device's identifier to show ads "
                              "that suit you and to measure them. You can change your choice later.",
                              {0.08f, 0.4f}, {0.92f, 0.78f}, 36)
            .SetColor({0.2f, 0.2f, 0.2f, 1});
        // A click that comes after the service is gone finds nothing to lock and does nothing;
        // otherwise the lock keeps the state alive until Leave has finished.
        auto weak = weak_from_this();
        ServiceOverlay::LabelledButton(card, "consentButton", "Consent", {0.08f, 0.08f}, {0.46f, 0.28f}, [weak] {
            if (auto self = weak.lock()) self->Leave(true);
        });
        ServiceOverlay::LabelledButton(card, "doNotConsentButton", "Do not consent", {0.54f, 0.08f}, {0.92f, 0.28f},
                                       [weak] {
                                           if (auto self = weak.lock()) self->Leave(false);
                                       });
        ServiceOverlay::LabelledButton(card, "closeButton", "X", {0.88f, 0.88f}, {0.98f, 0.98f}, [weak] {
            if (auto self = weak.lock()) self->Leave(std::nullopt);
        });
        // While this is set, ShowForm refuses a second form; Leave clears it.
        form = &root;
    }
};

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

LocalConsentService::LocalConsentService(std::string dir, LocalConsentConfig config)
    : state_(std::make_shared<State>()) {
    // The path has to be in place before ReadAnswer, which does nothing without one.
    state_->path = DataFile::In(dir, kFileName);
    state_->config = std::move(config);
    state_->ReadAnswer();
}

LocalConsentService::~LocalConsentService() = default;

std::string LocalConsentService::HashedDeviceId() {
    const std::string id = Device::UniqueIdentifier();
    // The second basis is the first with its 32-bit halves swapped, giving two 64-bit values from
    // the same id.
    const uint64_t high = Fnv1a(id, 14695981039346656037ull);
    const uint64_t low = Fnv1a(id, 0x84222325cbf29ce4ull);
    // The text takes 32 hex digits, 4 hyphens and the terminator, 37 bytes in all. The digits
    // split as 8-4-4 from the high hash and 4-12 from the low one.
    char text[40];
    std::snprintf(text, sizeof text, "%08X-%04X-%04X-%04X-%012llX", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xffff), static_cast<unsigned>(high & 0xffff),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xffffffffffffull));
    return text;
}

void LocalConsentService::Update(const ConsentRequestParameters& parameters, Done done) {
    State& s = *state_;
    // A configured failure returns before the region or the updated flag is touched, so Status
    // reports what it did before.
    if (!s.config.updateError.empty()) {
        if (done) done(s.config.updateError);
        return;
    }
    const std::string device = HashedDeviceId();
    const auto& ids = parameters.testDeviceHashedIds;
    const bool listed = std::find(ids.begin(), ids.end(), device) != ids.end();
    if (!listed && parameters.debugGeography != DebugGeography::Disabled)
        Log::Info("[Consent] to simulate a region on this device, list its test id " + device);
    // The configured region applies unless this device is listed and a debug geography is set.
    // With inEea true, a listed device that simulates a geography other than EEA ends up false,
    // and Status gives NotRequired.
    s.eea = s.config.inEea;
    if (listed && parameters.debugGeography != DebugGeography::Disabled)
        s.eea = parameters.debugGeography == DebugGeography::EEA;
    s.updated = true;
    if (done) done(std::nullopt);
}

ConsentStatus LocalConsentService::Status() const {
    const State& s = *state_;
    // Tested first, so an answer read from the file counts even before Update has run.
    if (s.answered) return ConsentStatus::Obtained;
    if (!s.updated) return ConsentStatus::Unknown;
    return s.eea ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

// False both after a refusal and before any answer; Status tells the two apart.
bool LocalConsentService::ConsentGiven() const { return state_->answered && state_->personalised; }

void LocalConsentService::LoadForm(Done loaded) {
    State& s = *state_;
    if (!s.config.formError.empty()) {
        if (loaded) loaded(s.config.formError);
        return;
    }
    s.formLoaded = true;
    if (loaded) loaded(std::nullopt);
}

void LocalConsentService::ShowForm(Done dismissed) {
    State& s = *state_;
    // Each showing needs its own LoadForm. A refusal runs the new callback at once and leaves the
    // one held for an open form alone.
    if (!s.formLoaded || s.form || !Engine::HasCurrent()) {
        if (dismissed) dismissed(std::string(s.form ? "the form is already showing" : "no form loaded"));
        return;
    }
    // A form is shown once; the next showing loads a new one.
    s.formLoaded = false;
    s.dismissed = std::move(dismissed);
    s.Open();
}
