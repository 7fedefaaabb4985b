/*
 * Runs the spin screen: settles how a spin is paid for, starts the wheel and counts down to the
 * next free spin. OnSpinPressed picks the payment and DoSpin blocks input, then hands future a
 * callback that lifts the block. Beside that, a single countdown routine rewrites the time each
 * second until a spin is available, then updates the button and ends. Spin counts and the
 * free-spin time live in GameManager, so this panel only reads and changes them there.
 */
#include "meta/SpinPanel.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "meta/DataFuture.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Text.h"
#include "services/AdsManager.h"
#include "shell/UIManager.h"

void SpinPanel::Fields(FieldVisitor& v) {
    v.Field("closeButton", closeButton);
    v.Field("spinButton", spinButton);
    v.Field("adIcon", adIcon);
    v.Field("spinLabel", spinLabel);
    v.Field("countdownText", countdownText);
    v.Field("future", future);
}

void SpinPanel::Awake() {
    if (closeButton) closeButton->onClick.AddListener(*this, [this] { gameObject().SetActive(false); });
    if (spinButton) spinButton->onClick.AddListener(*this, [this] { OnSpinPressed(); });
}

void SpinPanel::OnEnable() {
    // A spin cut short by closing the panel must not leave the button dead for the next visit.
    if (spinButton) spinButton->SetInteractable(true);
    SetUpdateTimeCountDown();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void SpinPanel::OnDisable() {
    countdownRoutine.Stop();
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

// Covers only spins that need no video; false means the next press will ask for one.
bool SpinPanel::HasSpin() {
    GameManager& game = *GameManager::Instance();
    return game.GetSpinCount() > 0 || game.IsFreeSpinReady();
}

void SpinPanel::RefreshSpinButton() {
    const bool paidByVideo = !HasSpin();
    if (adIcon) adIcon->SetEnabled(paidByVideo);
    if (spinLabel) spinLabel->SetAlignment(paidByVideo ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
}

void SpinPanel::OnSpinPressed() {
    GameManager& game = *GameManager::Instance();
    if (game.GetSpinCount() > 0) {
        // Banked spins go first and leave the free one untouched: 2 banked with the free spin
        // ready make three spins before a video is needed.
        game.AddSpinInGame(-1);
        DoSpin();
    } else if (game.IsFreeSpinReady()) {
        DoSpin();
        game.ConsumeFreeSpin();
        SetUpdateTimeCountDown();
    } else {
        Ref<SpinPanel> self(this);
        AdsManager::Instance()->ShowVideoReward(
            [self] {
                if (self) self->DoSpin();
            },
            AnalyticsManager::RewardFor::Spin);
    }
    // By now a banked or free spin has been deducted, so the countdown and the event reflect what
    // is left. After a video request this may run before the reward arrives.
    SetUpdateTimeCountDown();
    GameEvents::Get().spinAvailable.Push(HasSpin());
}

void SpinPanel::DoSpin() {
    if (spinButton) spinButton->SetInteractable(false);
    if (UIManager* ui = UIManager::Instance()) ui->SetActiveInvisiblePanel(true, kBlockSeconds);
    if (!future) return;
    Ref<SpinPanel> self(this);
    future->ActionRotate([self] {
        // The blocking panel belongs to UIManager and is lifted even if this screen is gone by
        // then; the button is touched only while the screen still exists.
        if (UIManager* ui = UIManager::Instance()) ui->SetActiveInvisiblePanel(false, 0);
        if (self && self->spinButton) self->spinButton->SetInteractable(true);
    });
}

void SpinPanel::SetUpdateTimeCountDown() {
    // Stopping the old routine first keeps two countdowns from writing the same text.
    countdownRoutine.Stop();
    countdownRoutine = StartRoutine(*this, CountDownTime());
}

// A span below zero is shown as 0:0:0, which covers the free-spin time passing between the check
// and the display. One day, 2 hours, 5 minutes and 9 seconds give 26:5:9.
std::string SpinPanel::FormatCountdown(TimeSpan span) {
    if (span < TimeSpan{}) span = TimeSpan{};
    return std::to_string(span.Days() * 24 + span.Hours()) + ":" + std::to_string(span.Minutes()) + ":" +
           std::to_string(span.Seconds());
}

Routine SpinPanel::CountDownTime() {
    RefreshSpinButton();
    while (true) {
        // Checked before each display, so the routine ends by itself about a second at most after
        // the free spin becomes ready.
        if (HasSpin()) {
            RefreshSpinButton();
            if (countdownText) countdownText->gameObject().SetActive(false);
            co_return;
        }
        // Shown at once, then every second of real time (the clock runs on while the game is stopped).
        if (countdownText) {
            countdownText->SetText(FormatCountdown(GameManager::Instance()->GetNextFreeSpinTime() - Clock::Now()));
            countdownText->gameObject().SetActive(true);
        }
        co_await WaitForSecondsRealtime{1};
    }
}
