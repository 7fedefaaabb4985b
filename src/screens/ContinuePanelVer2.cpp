/*
 * Handles only the time limit and the refusal of this offer. OnEnable stops the clock, shows the
 * banner and starts the countdown, and OnDisable reverses the first two. The close button and the
 * timeout share one way out, which hides the panel and asks UIManager for the lose screen.
 */
#include "screens/ContinuePanelVer2.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "screens/ContinueCountdown.h"
#include "services/AdsManager.h"
#include "services/AudioManager.h"
#include "shell/UIManager.h"

void ContinuePanelVer2::Fields(FieldVisitor& v) {
    v.Field("buttonX", buttonX);
    v.Asset("audioContinue", audioContinue);
    v.Field("textCountDown", textCountDown);
}

void ContinuePanelVer2::Awake() {
    if (buttonX) buttonX->onClick.AddListener(*this, [this] { CloseThisAndActiveLosePanel(); });
}

void ContinuePanelVer2::OnEnable() {
    // Each opening starts without a way to refuse; the button returns when the countdown reports
    // 6, after three real seconds.
    if (buttonX) buttonX->gameObject().SetActive(false);
    Time::SetTimeScale(0);
    if (AudioManager* audio = AudioManager::Instance(); audio && !audioContinue.empty())
        audio->PlaySfx(audioContinue);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    StartRoutine(*this, ContinueCountdown::Run(
                            [this](int value) {
                                currentTimeCountDown = static_cast<uint8_t>(value);
                                if (textCountDown) textCountDown->SetText(std::to_string(value));
                                if (value == ContinueCountdown::kCloseShownAt && buttonX)
                                    buttonX->gameObject().SetActive(true);
                            },
                            [this] {
                                // Skips the lose screen if the panel was switched off before the
                                // countdown ran out.
                                if (gameObject().activeSelf()) CloseThisAndActiveLosePanel();
                            }));
}

void ContinuePanelVer2::OnDisable() {
    Time::SetTimeScale(1);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void ContinuePanelVer2::CloseThisAndActiveLosePanel() {
    gameObject().SetActive(false);
    if (UIManager* ui = UIManager::Instance()) ui->ShowLose();
}
