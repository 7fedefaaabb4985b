/*
 * Each button stores its answer through RatePrompt and closes the panel; "later" also asks for an
 * interstitial, while "rate" opens the store page and logs the click.
 */
#include "screens/RateUsPanel.h"

#include "core/GameManager.h"
#include "core/RatePrompt.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/FieldVisitor.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

void RateUsPanel::Fields(FieldVisitor& v) {
    v.Field("rateButton", rateButton);
    v.Field("laterButton", laterButton);
}

void RateUsPanel::Awake() {
    if (laterButton)
        laterButton->onClick.AddListener(*this, [this] {
            gameObject().SetActive(false);
            // The stored mark is the moment of this press, from which the wait before the next
            // request is counted.
            RatePrompt::SetTimeToPopup(Clock::Now());
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
        });
    if (rateButton)
        rateButton->onClick.AddListener(*this, [this] {
            // Marked as rated on the press itself, before the store page opens, so the mark is
            // kept even without a GameManager or if the player leaves no rating.
            RatePrompt::SetRated(true);
            if (const GameManager* game = GameManager::Instance()) game->OpenStorePage();
            gameObject().SetActive(false);
            if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogClickRate();
        });
}
