/*
 * Simulates an ad network inside the engine, with loads that finish after a delay and ads drawn as
 * overlays. Each kind of ad has a slot that goes from idle through loading to ready, and a ticker
 * object in the scene advances the loads and the ad on screen. Results reach the game as events
 * pushed to the owner's queue. The work is done in a shared State, which scene callbacks reach
 * through weak pointers, so a callback that fires after the network is gone does nothing.
 */
#include "platform/LocalAdNetwork.h"

#include <cmath>
#include <map>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NetworkReachability.h"
#include "platform/Random.h"
#include "platform/ServiceOverlay.h"
#include "platform/Text.h"

namespace {
// The values index kUnitNames, State::loads and the rates in FinishLoad, so all of them must keep
// this order.
enum AdSlot { kInterstitial = 0, kRewarded = 1, kBanner = 2 };
constexpr const char* kUnitNames[] = {"interstitial", "rewarded_video", "banner"};

// doneAt is a time on the AdNow clock. attempts counts finished loads, filled or not, and is not
// reset by a new load.
struct Load {
    enum class Phase { Idle, Loading, Ready } phase = Phase::Idle;
    double doneAt = 0;
    int attempts = 0;
};

double AdNow() { return Engine::HasCurrent() ? Time::realtimeSinceStartup() : 0; }

// The ends are decided without a random number, so a chance of 1 always succeeds and a chance of 0
// always fails.
bool Draw(double chance) {
    if (chance >= 1) return true;
    if (chance <= 0) return false;
    return Random::Range(0.0f, 1.0f) < chance;
}
}  // namespace

// Held by a shared_ptr so that callbacks in scene objects can take weak references to it. The
// owner pointer is cleared by the network's destructor, after which Push drops its events.
struct LocalAdNetwork::State : std::enable_shared_from_this<State> {
    LocalAdNetwork* owner = nullptr;
    LocalAdConfig config;
    bool initialized = false;
    bool consent = false;
    bool paused = false;
    std::map<std::string, std::string> meta;
    Load loads[3];
    int showing = -1;  // the slot on screen, -1 for none
    // Seconds the ad has run: frame by frame, each frame counted as the engine caps it, so time spent in
    // the background (which the front end hands in as one long frame) does not end an ad unseen.
    double shownFor = 0;
    Ref<GameObject> overlay;
    Ref<Text> countdown;
    bool bannerWanted = false;
    Ref<GameObject> banner;
    Ref<GameObject> ticker;

    void Push(AdEvent event) {
        if (owner) owner->events.Push(event);
    }
    void Push(AdEventKind kind, std::string error = {}) { Push(AdEvent{kind, false, std::move(error), {}}); }

    void EnsureTicker() {
        // Made on demand, and again if the object has been destroyed. It is kept across scene
        // loads because pending loads and the ad's clock advance only through its tick.
        if (ticker || !Engine::HasCurrent()) return;
        GameObject& object = Engine::Current().scene().CreateObject("[AdNetwork]");
        Engine::Current().scene().DontDestroyOnLoad(object);
        object.AddComponent<ServiceTicker>().tick = [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->Tick();
        };
        ticker = &object;
    }

    void StartLoad(int slot) {
        // Before Init a load is refused. Interstitials and banners report that as a failure; a
        // rewarded request ends without an event.
        if (!initialized) {
            if (slot == kInterstitial) Push(AdEventKind::InterstitialLoadFailed, "the network is not initialised");
            if (slot == kBanner) Push(AdEventKind::BannerLoadFailed, "the network is not initialised");
            return;
        }
        EnsureTicker();
        loads[slot].phase = Load::Phase::Loading;
        loads[slot].doneAt = AdNow() + config.loadSeconds;
    }

    void FinishLoad(int slot) {
        Load& load = loads[slot];
        ++load.attempts;
        const double rates[] = {config.interstitialFillRate, config.rewardedFillRate, config.bannerFillRate};
        const bool online = NetworkReachability::Current().IsReachable();
        // With failFirstLoads at 2, attempts 1 and 2 fail, and attempt 3 is the first to reach the
        // draw. Attempts made offline count as well.
        const bool filled = online && load.attempts > config.failFirstLoads && Draw(rates[slot]);
        const std::string reason = online ? "no fill" : "no internet connection";
        if (filled) {
            load.phase = Load::Phase::Ready;
            if (slot == kInterstitial) Push(AdEventKind::InterstitialReady);
            if (slot == kRewarded) Push(AdEvent{AdEventKind::RewardedAvailabilityChanged, true, {}, {}});
            if (slot == kBanner) {
                Push(AdEventKind::BannerLoaded);
                // DisplayBanner may have been called before the load finished, so the strip can
                // appear now.
                RefreshBanner();
            }
            return;
        }
        load.phase = Load::Phase::Idle;
        if (slot == kInterstitial) Push(AdEventKind::InterstitialLoadFailed, reason);
        if (slot == kBanner) Push(AdEventKind::BannerLoadFailed, reason);
        if (slot == kRewarded) {
            // The network keeps trying for rewarded videos by itself; availability stays false meanwhile.
            load.phase = Load::Phase::Loading;
            load.doneAt = AdNow() + config.rewardedRetrySeconds;
        }
    }

    void Tick() {
        const double now = AdNow();
        // Loads go on while an ad is showing or the application is paused; the check below stops
        // only the ad's own clock.
        for (int slot = 0; slot < 3; ++slot)
            if (loads[slot].phase == Load::Phase::Loading && now >= loads[slot].doneAt) FinishLoad(slot);
        if (showing < 0 || paused) return;
        if (!overlay) {
            EndAd(false);  // taken off the screen from outside
            return;
        }
        shownFor += Time::unscaledDeltaTime();
        if (shownFor >= config.adSeconds) {
            EndAd(true);
            return;
        }
        UpdateCountdown();
    }

    void UpdateCountdown() {
        if (Text* text = countdown.Get()) {
            // Rounded up, so the count stays at 1 or more while time remains: with 5 seconds
            // configured and 0.2 run, 4.8 is shown as 5.
            const int left = static_cast<int>(std::ceil(config.adSeconds - shownFor));
            text->SetText((showing == kRewarded ? "Reward in " : "Ends in ") + std::to_string(left) + " s");
        }
    }

    void Impression(int slot) {
        ImpressionData data{"local", kUnitNames[slot], std::string("Local ") + kUnitNames[slot], config.revenue};
        Push(AdEvent{AdEventKind::ImpressionSucceeded, false, {}, data});
    }

    // Takes a ready ad for showing; false (and the show-failed event) when there is none or it fails.
    bool TakeReady(int slot, AdEventKind failed) {
        if (showing >= 0) {
            Push(failed, "an ad is already showing");
            return false;
        }
        if (loads[slot].phase != Load::Phase::Ready) {
            Push(failed, "no ad ready");
            return false;
        }
        // The ad is used up before the draw, so one that fails to show is gone too. A rewarded
        // slot then reloads by itself, while an interstitial waits for the next LoadInterstitial.
        loads[slot].phase = Load::Phase::Idle;
        if (Draw(config.showFailRate)) {
            Push(failed, "the ad failed to show");
            if (slot == kRewarded) StartLoad(kRewarded);
            return false;
        }
        return true;
    }

    void OpenOverlay(int slot) {
        EnsureTicker();
        showing = slot;
        shownFor = 0;
        const bool rewarded = slot == kRewarded;
        GameObject& root = ServiceOverlay::CreateCanvas(kOverlayName, 900);
        ServiceOverlay::Panel(root, "background", {0, 0}, {1, 1}, {0, 0, 0, 0.85f}, true);
        GameObject& body = ServiceOverlay::Panel(root, "adBody", {0.2f, 0.25f}, {0.8f, 0.8f}, {0.2f, 0.45f, 0.8f, 1}, true);
        // The button can outlive the network, so its listener looks the state up through a weak
        // pointer. A click only reports an event; the ad keeps running.
        body.AddComponent<Button>().onClick.AddListener([weak = weak_from_this(), rewarded] {
            if (auto self = weak.lock())
                self->Push(rewarded ? AdEventKind::RewardedClicked : AdEventKind::InterstitialClicked);
        });
        ServiceOverlay::Label(body, "label", rewarded ? "Rewarded video ad" : "Interstitial ad", {0, 0.5f}, {1, 0.9f}, 72);
        ServiceOverlay::Label(body, "network", "LocalMediation test ad", {0, 0.1f}, {1, 0.4f}, 40);
        countdown = &ServiceOverlay::Label(root, "countdown", "", {0.2f, 0.12f}, {0.8f, 0.22f}, 48);
        ServiceOverlay::LabelledButton(root, "closeButton", rewarded ? "Skip" : "Close", {0.82f, 0.85f}, {0.97f, 0.95f},
                                       [weak = weak_from_this()] {
                                           if (auto self = weak.lock()) self->EndAd(false);
                                       });
        // Tick takes an empty overlay as an ad removed from outside, so this must be set before
        // the next tick.
        overlay = &root;
        UpdateCountdown();
    }

    // Ends the ad on screen, either because its time ran out (completed) or because it was closed
    // or removed early. Only a completed rewarded ad sends the ended and rewarded events, and they
    // come before the closed event. A rewarded slot then starts its next load.
    void EndAd(bool completed) {
        const int slot = showing;
        if (slot < 0) return;
        // Reset before anything else, so a second call for the same ad returns at the check above
        // and sends no duplicate events.
        showing = -1;
        if (GameObject* o = overlay.Get()) Destroy(*o);
        overlay = nullptr;
        countdown = nullptr;
        if (slot == kInterstitial) {
            Push(AdEventKind::InterstitialClosed);
            return;
        }
        if (completed) {
            Push(AdEventKind::RewardedEnded);
            Push(AdEventKind::RewardedRewarded);
        }
        Push(AdEventKind::RewardedClosed);
        StartLoad(kRewarded);
    }

    void RefreshBanner() {
        const bool visible = bannerWanted && loads[kBanner].phase == Load::Phase::Ready && Engine::HasCurrent();
        // Nothing to do when the strip's presence already matches. Repeated DisplayBanner calls
        // therefore build one strip and report one impression.
        if (visible == static_cast<bool>(banner)) return;
        if (!visible) {
            if (GameObject* o = banner.Get()) Destroy(*o);
            banner = nullptr;
            return;
        }
        // A strip that lets presses through, so it never covers a control a script or a test reaches.
        GameObject& root = ServiceOverlay::CreateCanvas(kBannerName, 800);
        GameObject& strip = ServiceOverlay::Panel(root, "strip", {kBannerLeft, 0}, {kBannerRight, kBannerTop},
                                                  {1, 1, 1, 0.9f}, false);
        ServiceOverlay::Label(strip, "label", "Banner ad", {0, 0}, {1, 1}, 36).SetColor({0.2f, 0.2f, 0.2f, 1});
        banner = &root;
        Impression(kBanner);
    }
};

LocalAdNetwork::LocalAdNetwork(LocalAdConfig config) : state_(std::make_shared<State>()) {
    state_->owner = this;
    state_->config = config;
}

// The state can be held a moment longer by a callback that is running, so it must not keep a
// pointer to the destroyed network.
LocalAdNetwork::~LocalAdNetwork() { state_->owner = nullptr; }

void LocalAdNetwork::InitAdQuality(const std::string&) { Log::Info("[Ads] ad quality started"); }
void LocalAdNetwork::ValidateIntegration() { Log::Info("[Ads] integration of LocalMediation: valid"); }
void LocalAdNetwork::SetConsent(bool consent) { state_->consent = consent; }
void LocalAdNetwork::ShouldTrackNetworkState(bool) {}
void LocalAdNetwork::SetMetaData(const std::string& key, const std::string& value) { state_->meta[key] = value; }

void LocalAdNetwork::Init(const std::string& appKey) {
    // The key itself stays out of the log.
    Log::Info(std::string("[Ads] initialised with a ") + std::to_string(appKey.size()) + "-character application key, consent " +
              (state_->consent ? "given" : "not given"));
    state_->initialized = true;
    // Rewarded videos load without being asked for, unlike interstitials and banners, which wait
    // for their load calls. The flag above has to be set first, or StartLoad would refuse.
    state_->StartLoad(kRewarded);
}

void LocalAdNetwork::LoadInterstitial() { state_->StartLoad(kInterstitial); }
bool LocalAdNetwork::IsInterstitialReady() const { return state_->loads[kInterstitial].phase == Load::Phase::Ready; }

void LocalAdNetwork::ShowInterstitial() {
    // On failure TakeReady has already pushed the show-failed event, so there is nothing more to
    // report.
    if (!state_->TakeReady(kInterstitial, AdEventKind::InterstitialShowFailed)) return;
    state_->OpenOverlay(kInterstitial);
    state_->Push(AdEventKind::InterstitialOpened);
    state_->Push(AdEventKind::InterstitialShowSucceeded);
    state_->Impression(kInterstitial);
}

bool LocalAdNetwork::IsRewardedVideoAvailable() const { return state_->loads[kRewarded].phase == Load::Phase::Ready; }

void LocalAdNetwork::ShowRewardedVideo() {
    if (!state_->TakeReady(kRewarded, AdEventKind::RewardedShowFailed)) return;
    // The ready video has just been taken, so listeners learn that none is available before they
    // hear that this one opened. Availability returns when the load started by EndAd is filled.
    state_->Push(AdEvent{AdEventKind::RewardedAvailabilityChanged, false, {}, {}});
    state_->OpenOverlay(kRewarded);
    state_->Push(AdEventKind::RewardedOpened);
    state_->Push(AdEventKind::RewardedStarted);
    state_->Impression(kRewarded);
}

void LocalAdNetwork::LoadBanner() { state_->StartLoad(kBanner); }

void LocalAdNetwork::DisplayBanner() {
    // The wish is remembered even when no banner is ready; FinishLoad checks it again once one is.
    state_->bannerWanted = true;
    state_->RefreshBanner();
}

void LocalAdNetwork::HideBanner() {
    // Only the strip goes away. The loaded banner stays ready, so a later DisplayBanner shows it
    // without a new load and counts another impression.
    state_->bannerWanted = false;
    state_->RefreshBanner();
}

// An ad's clock stands still while the application is in the background.
void LocalAdNetwork::OnApplicationPause(bool paused) { state_->paused = paused; }

bool LocalAdNetwork::initialized() const { return state_->initialized; }
bool LocalAdNetwork::consent() const { return state_->consent; }
std::string LocalAdNetwork::metaData(const std::string& key) const {
    // Looked up with find, since operator[] would add an entry for an unknown key; such a key
    // gives an empty string.
    auto it = state_->meta.find(key);
    return it == state_->meta.end() ? std::string() : it->second;
}
