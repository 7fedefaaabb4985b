#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "ServicesFixture.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalConsentService.h"
#include "platform/LocalNotifications.h"
#include "platform/LocalRemoteConfig.h"
#include "platform/LocalServices.h"
#include "platform/ReachabilityProbe.h"
#include "platform/Text.h"
#include "services/AdsManager.h"
#include "services/MediationAds.h"

namespace {

// A file that cannot be opened gives an empty text, which then fails in the caller's JSON parse.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk when the
// function returns.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// An error names the path of the member, such as ads.bannerFillRate, so a tester can find it in
// the file. Missing members are fine, and so is null for revenue. The rates must lie between 0 and
// 1, and 1.5 is refused where a whole number is needed.
TEST(LocalServicesConfig, ReadsTheTestersKnobsAndNamesABadOne) {
    const struct {
        const char* text;
        const char* error;  // null: parses
    } cases[] = {
        {"{}", nullptr},
        {R"({"ads": {"interstitialFillRate": 0.5, "revenue": null}, "network": {"reachable": false}})", nullptr},
        {"[1]", "not a JSON object"},
        {R"({"ads": {"interstitialFillRate": "half"}})", "ads.interstitialFillRate must be a number"},
        {R"({"ads": {"bannerFillRate": 2}})", "ads.bannerFillRate must be between 0 and 1"},
        {R"({"ads": {"failFirstLoads": 1.5}})", "ads.failFirstLoads must be a whole number"},
        {R"({"ads": 3})", "ads must be an object"},
        {R"({"network": {"reachable": "yes"}})", "network.reachable must be true, false or null"},
        {R"({"analytics": {"dependencyStatus": "Maybe"}})", "analytics.dependencyStatus: unknown status \"Maybe\""},
    };
    for (const auto& c : cases) {
        auto parsed = LocalServicesConfig::Parse(c.text);
        EXPECT_EQ(parsed.ok(), c.error == nullptr) << c.text;
        if (c.error) {
            EXPECT_EQ(parsed.error(), c.error);
        }
    }
    // Picks the second row by its index, so that row has to keep its place in the table. Its null
    // leaves revenue empty.
    auto parsed = LocalServicesConfig::Parse(cases[1].text);
    EXPECT_EQ(parsed->ads.interstitialFillRate, 0.5);
    EXPECT_FALSE(parsed->ads.revenue);
    EXPECT_EQ(parsed->reachable, false);
}

class LocalServices : public ServicesFixture {};

TEST_F(LocalServices, TheServicesFileSteersTheInstalledStandIns) {
    const std::string dir = MakeTempDir();
    // Both values differ from what a normal start would report, so they can only have come from
    // this file.
    WriteFile(dir + "/services.json", R"({"network": {"reachable": false}, "analytics": {"dependencyStatus": "UnavailableOther"}})");
    InstallLocalServices(dir, true);
    EXPECT_FALSE(NetworkReachability::Current().IsReachable());
    std::optional<DependencyStatus> status;
    AnalyticsService::Current().CheckAndFixDependencies([&status](DependencyStatus s) { status = s; });
    EXPECT_EQ(status, DependencyStatus::UnavailableOther);

    WriteFile(dir + "/services.json", "{ broken");
    // A broken file does not stop the installation: the error is logged with the file's name, and
    // the network counts as reachable again, so the earlier false has not stuck.
    InstallLocalServices(dir, false);
    EXPECT_TRUE(NetworkReachability::Current().IsReachable());
    ASSERT_EQ(Lines(Log::Level::Error).size(), 1u);
    EXPECT_NE(Lines(Log::Level::Error)[0].find("services.json: not a JSON object"), std::string::npos);
}

// Each event becomes one JSON object on its own line, so the file can be read line by line. Texts
// keep their leading zeros, as in "003", while numbers stay JSON numbers. The time is compared
// with a fixed text, so the test needs a set clock and not the machine's.
TEST_F(LocalServices, AnalyticsEventsAreAppendedAsJsonLines) {
    const std::string dir = MakeTempDir();
    LocalAnalytics analytics(dir);
    analytics.LogEvent("Lv_Start", {{"Level", std::string("003")}, {"Mode", std::string("Normal")}});
    analytics.LogEvent("ad_impression", {{"value", 0.5}, {"count", int64_t{2}}});
    std::istringstream lines(ReadFile(analytics.filePath()));
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    const auto a = nlohmann::json::parse(first);
    EXPECT_EQ(a["event"], "Lv_Start");
    EXPECT_EQ(a["params"]["Level"], "003");
    EXPECT_EQ(a["time"], "2024-06-01 12:00:00");
    const auto b = nlohmann::json::parse(second);
    EXPECT_EQ(b["params"]["value"], 0.5);
    EXPECT_EQ(b["params"]["count"], 2);
}

// The first part checks how the status arises: from the config's own EEA setting, or from the
// debug geography of the request, which counts only when this device is on the request's test
// list. The second part refuses in the form and checks that the refusal outlives the service
// object.
TEST_F(LocalServices, TheConsentFormKeepsThePlayersAnswer) {
    const std::string dir = MakeTempDir();
    const struct {
        const char* name;
        LocalConsentConfig config;
        DebugGeography geography;
        bool listThisDevice;
        ConsentStatus status;
    } cases[] = {
        {"outside the EEA", {}, DebugGeography::Disabled, false, ConsentStatus::NotRequired},
        {"in the EEA", {true, "", ""}, DebugGeography::Disabled, false, ConsentStatus::Required},
        {"a listed test device simulated in the EEA", {}, DebugGeography::EEA, true, ConsentStatus::Required},
        {"an unlisted device asked for the EEA", {}, DebugGeography::EEA, false, ConsentStatus::NotRequired},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalConsentService service({}, c.config);
        ConsentRequestParameters request;
        request.debugGeography = c.geography;
        if (c.listThisDevice) request.testDeviceHashedIds.push_back(LocalConsentService::HashedDeviceId());
        service.Update(request, [](const std::optional<std::string>& error) { EXPECT_FALSE(error); });
        EXPECT_EQ(service.Status(), c.status);
    }
    EXPECT_EQ(LocalConsentService::HashedDeviceId().size(), 36u);

    // From here on the service gets a real directory, because the answer has to be found again by
    // new instances.
    LocalConsentService service(dir, {true, "", ""});
    service.Update({}, [](const std::optional<std::string>&) {});
    bool dismissed = false;
    service.LoadForm([](const std::optional<std::string>& error) { EXPECT_FALSE(error); });
    service.ShowForm([&dismissed](const std::optional<std::string>& error) { dismissed = !error; });
    // The form is made of ordinary scene objects, so the test presses its button just as a player
    // would.
    GameObject* consent = scene().Find("ConsentForm/card/doNotConsentButton");
    ASSERT_TRUE(consent);
    consent->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(dismissed);
    // Obtained means that the player has answered, not agreed. Only ConsentGiven() tells a yes
    // from a no.
    EXPECT_EQ(service.Status(), ConsentStatus::Obtained);
    EXPECT_FALSE(service.ConsentGiven());
    // The form's objects leave the scene when a frame has run, not at the click itself.
    Frames(1);
    EXPECT_FALSE(scene().Find("ConsentForm"));
    // New instances on the same directory know the answer without an Update, so it comes from the
    // file.
    EXPECT_EQ(LocalConsentService(dir, {true, "", ""}).Status(), ConsentStatus::Obtained);
    EXPECT_FALSE(LocalConsentService(dir, {true, "", ""}).ConsentGiven());
}

// A consent file that is not the service's own answer (members of another type included) means the player
// is asked again, with a warning; it never stops the start.
TEST_F(LocalServices, AConsentFileThatIsNoAnswerAsksAgain) {
    // The member answered must be a real boolean: "yes" and 1 are turned down. personalisedAds may
    // be missing, but when present it must be a boolean as well. The last row is JSON that breaks
    // off.
    const struct {
        const char* text;
        bool answer;
    } cases[] = {
        {R"({"answered": true, "personalisedAds": false})", true},
        {R"({"answered": true})", true},
        {R"({"answered": "yes"})", false},
        {R"({"answered": true, "personalisedAds": "no"})", false},
        {R"({"answered": 1})", false},
        {R"([true])", false},
        {R"({"answered")", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string dir = MakeTempDir();
        std::ofstream(dir + "/" + LocalConsentService::kFileName) << c.text;
        const size_t warnings = Lines(Log::Level::Warning).size();
        LocalConsentService service(dir, {true, "", ""});
        // The config puts the device in the EEA, so after this update a file without a usable
        // answer leads to Required.
        service.Update({}, nullptr);
        EXPECT_EQ(service.Status(), c.answer ? ConsentStatus::Obtained : ConsentStatus::Required);
        EXPECT_EQ(Lines(Log::Level::Warning).size(), warnings + (c.answer ? 0 : 1));
    }
}

TEST_F(LocalServices, NotificationsAreKeptInTheirFile) {
    const std::string dir = MakeTempDir();
    LocalNotifications notifications(dir);
    notifications.Initialize({{"Reminder", "Zorbel trek", "Zorbel trek notifications"}});
    LocalNotification n;
    n.title = "Zorbel Hop";
    n.body = "Come back";
    n.deliveryTime = DateTime::FromParts(2024, 6, 2, 8, 0, 0, DateTimeKind::Local);
    notifications.Schedule(n);
    n.badgeNumber = 2;
    // Scheduling the changed notification adds a second entry and does not replace the first.
    notifications.Schedule(n);
    auto file = nlohmann::json::parse(ReadFile(notifications.filePath()));
    EXPECT_EQ(file["channels"][0]["id"], "Reminder");
    EXPECT_EQ(file["scheduled"][0]["deliveryTime"], "2024-06-02 08:00:00");
    // Still scheduled after a restart, as on a phone.
    const std::vector<LocalNotification> kept = LocalNotifications(dir).Pending();
    // An ASSERT, as the lines below index into both entries.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].body, "Come back");
    EXPECT_EQ(kept[0].deliveryTime, n.deliveryTime);
    EXPECT_EQ(kept[1].badgeNumber, 2);
    notifications.CancelAll();
    file = nlohmann::json::parse(ReadFile(notifications.filePath()));
    EXPECT_TRUE(file["scheduled"].empty());
    // A file that is not the service's own is reported and the list starts empty.
    std::ofstream(notifications.filePath())
        << R"({"channels": [], "scheduled": [{"deliveryTime": "2024-13-40 08:00:00"}]})";
    // The JSON itself is valid, but month 13 and day 40 make no date. The whole list is then
    // dropped with a single warning.
    EXPECT_TRUE(LocalNotifications(dir).Pending().empty());
    ASSERT_EQ(Lines(Log::Level::Warning).size(), 1u);
    EXPECT_NE(Lines(Log::Level::Warning)[0].find("notifications.json"), std::string::npos);
}

// The directory is fresh and holds no file. The callback runs before Fetch returns, and the reason
// is kept in Info() as well as in the result.
TEST_F(LocalServices, AMissingRemoteFileFailsTheFetch) {
    LocalRemoteConfig remote(MakeTempDir());
    std::optional<TaskResult> result;
    remote.Fetch(0, [&result](TaskResult r) { result = r; });
    EXPECT_EQ(result, TaskResult::Faulted);
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Error);
}

TEST(ReachabilityProbe, ConnectsToAListeningPortOnly) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // The zeroed address leaves the port at 0, which lets the system choose a free one;
    // getsockname below reads it back. Address and port are in network byte order, hence htonl and
    // ntohs.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing ever calls accept. The system completes connections into the waiting queue by
    // itself, which is all a connect check needs.
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const int open = ntohs(address.sin_port);
    EXPECT_TRUE(ReachabilityProbe::CanConnect("127.0.0.1", open, 1));

    ReachabilityProbe probe("127.0.0.1", open, 60, 1);
    // The first check runs on the probe's own thread, which a loaded machine may start late; the 60 s
    // interval keeps a second one away.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The deadline turns a probe that never runs into a failed check on the next line instead of a
    // test that hangs.
    while (probe.checks() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(probe.checks(), 1);
    EXPECT_TRUE(probe.IsReachable());

    ::close(listener);
    // With the listener closed, the same port now refuses the connection.
    EXPECT_FALSE(ReachabilityProbe::CanConnect("127.0.0.1", open, 1));
    // The ending .invalid is reserved and has no real hosts, so here the name lookup fails, not
    // the connection.
    EXPECT_FALSE(ReachabilityProbe::CanConnect("no-such-host.invalid", 80, 1));
}

// The local ad network behind the real adapter and policy: what a player sees in the window.
class LocalAds : public ServicesFixture {
protected:
    // The reachability and the ad network are installed before the managers are created, so these
    // start out on the local services. The raw pointer is taken before ownership moves on, and it
    // holds only while that object stays installed.
    void SetUp() override {
        auto reach = std::make_unique<FixedReachability>(true);
        reachability = reach.get();
        NetworkReachability::Install(std::move(reach));
        AdNetwork::Install(std::make_unique<LocalAdNetwork>());
        policy = AdsManager::Instance();
        AnalyticsManager::Instance();
        MediationAds::Instance();
        GameManager::Instance()->SetMapNormal(9);  // no map loaded: the current map reads the progress
    }
    void Watch(double seconds) { Seconds(seconds); }
    // Searches the scene anew on each call, so null means that no ad is on screen. A path such as
    // /closeButton picks a part of the overlay.
    GameObject* Overlay(const char* path = "") {
        return scene().Find(std::string(LocalAdNetwork::kOverlayName) + path);
    }

    AdsManager* policy = nullptr;
    FixedReachability* reachability = nullptr;
};

// A video runs for 5 seconds: after 4.9 nothing is paid, and after 5.1 the reward has come and the
// overlay is gone. The second video is closed after 2 seconds and pays nothing.
TEST_F(LocalAds, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    Seconds(1.2);  // the first video has loaded
    int paid = 0;
    policy->ShowVideoReward([&paid] { ++paid; }, AnalyticsManager::RewardFor::FreeCoinInShop);
    ASSERT_TRUE(Overlay("/closeButton"));
    EXPECT_EQ(Overlay("/adBody/label")->GetComponent<Text>()->text(), "Rewarded video ad");
    Watch(4.9);
    EXPECT_EQ(paid, 0);
    Watch(0.2);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Overlay());

    Seconds(1.2);  // the next one has loaded
    policy->ShowVideoReward([&paid] { ++paid; }, AnalyticsManager::RewardFor::FreeCoinInShop);
    Watch(2);
    Overlay("/closeButton")->GetComponent<Button>()->onClick.Invoke();
    // Waits past the moment when the closed video would have ended, so a late reward would still
    // be noticed.
    Watch(5);
    EXPECT_EQ(paid, 1);
    // Both showings count as an impression, but only the one watched to the end adds
    // Ads_Reward_Earn.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Ads_Reward", "Ads_Reward_Success", "ad_impression",
                                                      "Ads_Reward_Earn", "Ads_Reward", "Ads_Reward_Success",
                                                      "ad_impression"}));
    // Level 009 is the progress of 9 that SetUp stored, as no map is loaded.
    EXPECT_EQ(fakes.analytics->events[0], "Ads_Reward RewardFor=FreeCoinInShop Level=009");
    // rfind with position 0 tests only how the line begins; what follows the ad unit's name is
    // left open.
    EXPECT_EQ(fakes.analytics->events[2].rfind(
                  "ad_impression ad_platform=LocalMediation ad_source=local ad_unit_name=rewarded_video", 0),
              0u);
}

TEST_F(LocalAds, OfflineNoVideoLoads) {
    // Switched off before any time passes, so no video can have loaded in the meantime.
    reachability->Set(false);
    Seconds(3);
    // The reward callback fails the test if it runs. The request is still logged before its
    // failure, and the player gets a notice instead of a video.
    policy->ShowVideoReward([] { ADD_FAILURE(); }, AnalyticsManager::RewardFor::MoreQuest);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Ads_Reward", "Ads_Reward_Fail"}));
    EXPECT_EQ(notices, std::vector<std::string>{"Video Ads are unvailable at the moment"});
}

TEST_F(LocalAds, AnInterstitialAppearsAtTheWinMomentAndClosesItself) {
    Reach(6);
    Seconds(16);
    policy->ShowInterstitialWin();
    ASSERT_TRUE(Overlay());
    EXPECT_EQ(Overlay("/adBody/label")->GetComponent<Text>()->text(), "Interstitial ad");
    // No button is pressed: the ad lasts 5 seconds and then takes its own overlay away.
    Watch(5.1);
    EXPECT_FALSE(Overlay());
    // The list is compared in order: the two api_called events come first, then the interstitial
    // is reported as eligible and after that as displayed.
    EXPECT_EQ(fakes.attribution->events,
              (std::vector<std::string>{"af_inters_api_called", "af_rewarded_api_called", "af_inters_ad_eligible",
                                        "af_inters_displayed"}));
}

}  // namespace
