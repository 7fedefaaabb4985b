/*
 * Asks for the aiming hints each time the overlay is enabled and listens to the skip button only
 * while it stays enabled. A skip is logged, then the overlay is deactivated, and only then is
 * trainingSkipped sent.
 */
#include "launcher/Practice1.h"

#include "core/FlowEvents.h"
#include "core/GameEvents.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "services/AnalyticsManager.h"

void Practice1::Fields(FieldVisitor& v) { v.Field("skipButton", skipButton); }

void Practice1::OnEnable() {
    GameEvents::Get().showAimTutorial.Push({});
    Button* button = skipButton.Get();
    if (!button) return;
    listener_ = button->onClick.AddListener(*this, [this] {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogSkipTraining();
        gameObject().SetActive(false);
        FlowEvents::Get().trainingSkipped.Push({});
    });
}

void Practice1::OnDisable() {
    if (Button* button = skipButton.Get(); button && listener_) button->onClick.RemoveListener(listener_);
    // Zero means no listener is held, so a second disable removes nothing.
    listener_ = 0;
}
