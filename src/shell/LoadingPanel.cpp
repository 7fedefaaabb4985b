/*
 * Holds the loading screen open until two waits are over. Each enabling starts a real-time count
 * that drives the progress fill and, once complete, starts EndLoad; SetAction can also raise
 * isLoading, which WaitLoad lowers when its check passes. EndLoad waits for that flag, runs
 * whatever pendingAction holds and deactivates the object. Start uses the same route by leaving
 * the move to the home screen in pendingAction.
 */
#include "shell/LoadingPanel.h"

#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "services/AnalyticsManager.h"
#include "shell/UIManager.h"

void LoadingPanel::Fields(FieldVisitor& visitor) {
    visitor.Field("loadingText", loadingText);
    visitor.Field("progressFill", progressFill);
}

void LoadingPanel::Start() {
    // Once, at game start: the very first start tells the story (which starts the first map itself),
    // every later one goes home when the count ends.
    if (directMapStart) return;
    Settings& store = Settings::Current();
    // Only the presence of a key is tested, here and for the two map 1 keys below, so those can be
    // stored with the value 0.
    if (!store.HasKey(kFirstTimePlayKey)) {
        UIManager::Instance()->ShowComic();
        store.SetInt(kFirstTimePlayKey, 1);
        return;
    }
    pendingAction = [] { UIManager::Instance()->SetActiveHome(true); };
}

void LoadingPanel::OnEnable() {
    ShowCount(0);
    Ref<LoadingPanel> self(this);
    // Real time: the screen must close even while the game is stopped.
    count_ = Tweens::Number(0, 100, kMinimumSeconds,
                            [self](float count) {
                                if (self) self->ShowCount(count);
                            })
                 .SetIgnoreTimeScale()
                 .SetLink(gameObject())
                 .OnComplete([self] {
                     if (self) self->EndLoading();
                 });
    StartRoutine(*this, AnimText());
}

void LoadingPanel::OnDisable() { count_.Kill(); }

void LoadingPanel::ShowCount(float count) {
    // The count is cut to whole percents before the division: 37.9 becomes 37 and fills 0.37.
    if (progressFill) progressFill->SetFillAmount(static_cast<float>(static_cast<int>(count)) / 100);
}

void LoadingPanel::SetAction(std::function<void()> action, CheckLoadDone checkLoadDone) {
    Settings& store = Settings::Current();
    // Logged once per stored settings; EndLoad logs the matching end only if this key exists, so
    // an end is not logged without a start.
    if (!store.HasKey(kFirstLoadingMap1Key)) {
        AnalyticsManager::Instance()->LogStartLoading();
        Log::Info("LogTrackStartLoading1");
        store.SetInt(kFirstLoadingMap1Key, 0);
    }
    isLoading = false;
    pendingAction = std::move(action);
    gameObject().SetActive(true);
    if (!checkLoadDone) return;
    // Raised before the action runs, so an EndLoad reached in the meantime keeps waiting instead
    // of closing the screen.
    isLoading = true;
    // The action may show the loading screen again; what it leaves pending is not ours to drop.
    std::function<void()> run = std::move(pendingAction);
    pendingAction = nullptr;
    if (run) run();
    // An earlier wait is stopped first; otherwise its check could pass and lower isLoading while
    // the newer load is still running.
    waitLoad_.Stop();
    waitLoad_ = StartRoutine(*this, WaitLoad(std::move(checkLoadDone)));
}

Routine LoadingPanel::WaitLoad(CheckLoadDone checkLoadDone) {
    while (!checkLoadDone()) co_await NextFrame{};
    isLoading = false;
}

void LoadingPanel::EndLoading() { StartRoutine(*this, EndLoad()); }

Routine LoadingPanel::EndLoad() {
    while (isLoading) co_await NextFrame{};
    if (pendingAction) {
        // Moved out and cleared before the call, so the same action is not run again by a later
        // EndLoad.
        std::function<void()> run = std::move(pendingAction);
        pendingAction = nullptr;
        run();
    }
    Settings& store = Settings::Current();
    if (!store.HasKey(kLoadMap1DoneKey) && store.HasKey(kFirstLoadingMap1Key)) {
        AnalyticsManager::Instance()->LogEndLoading();
        Log::Info("LogTrackEndLoading1");
        store.SetInt(kLoadMap1DoneKey, 0);
    }
    gameObject().SetActive(false);
}

Routine LoadingPanel::AnimText() {
    static constexpr const char* kSteps[] = {"Loading.", "Loading..", "Loading..."};
    if (loadingText) loadingText->SetText("Loading");
    // Plain "Loading" shows only for the first 0.3 seconds; after that the text cycles through
    // one, two and three dots, step 2 wrapping to 0.
    for (int step = 0;; step = (step + 1) % 3) {
        co_await WaitForSecondsRealtime{kTextStepSeconds};
        if (loadingText) loadingText->SetText(kSteps[step]);
    }
}
