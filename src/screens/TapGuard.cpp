/*
 * Each enable raises one see-through layer, built on first use and kept, and a real-time routine
 * lowers it again.
 */
#include "screens/TapGuard.h"

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/ServiceOverlay.h"
#include "platform/Transform.h"

void TapGuard::Fields(FieldVisitor& v) { v.Field("seconds", seconds); }

void TapGuard::OnEnable() {
    if (!layer_) layer_ = &ServiceOverlay::Panel(gameObject(), "tapGuard", {0, 0}, {1, 1}, {0, 0, 0, 0}, true);
    // Controls may have been added since the last opening; the last sibling lies above them.
    layer_->transform().SetAsLastSibling();
    layer_->SetActive(true);
    StartRoutine(*this, LiftLater());
}

bool TapGuard::Guarding() const { return layer_ && layer_->activeSelf(); }

Routine TapGuard::LiftLater() {
    co_await WaitForSecondsRealtime{seconds};
    if (layer_) layer_->SetActive(false);
}
