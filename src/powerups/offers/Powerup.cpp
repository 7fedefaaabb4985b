/*
 * Drives one HUD button from three event sources: count changes and aiming changes both lead to
 * Refresh, while the channel chosen by powerupType only switches whether the button can be
 * pressed. Refresh and Press ask the same question first, whether the current map is this
 * powerup's practice map, and only then turn to PowerupManager. That order lets a powerup that is
 * still locked be shown and used on its practice map.
 */
#include "powerups/offers/Powerup.h"

#include <string>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "powerups/PowerupManager.h"
#include "screens/ScriptCallBackTutBlack.h"
#include "services/AnalyticsManager.h"
#include "shell/UIManager.h"

namespace {
// Rain leaves the switch for the final return, so every path yields a channel, even for a value
// outside the enum.
Subject<bool>& EnabledChannel(TypeOfPowerup type) {
    GameEvents& events = GameEvents::Get();
    switch (type) {
        case TypeOfPowerup::StrengthPotion:
            return events.strengthPotionButtonEnabled;
        case TypeOfPowerup::TNT:
            return events.tntButtonEnabled;
        case TypeOfPowerup::ChillingCloud:
            return events.chillingCloudButtonEnabled;
        case TypeOfPowerup::EarthQuake:
            return events.earthQuakeButtonEnabled;
        case TypeOfPowerup::Rain:
            break;
    }
    return events.rainButtonEnabled;
}

void ShowPart(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

// Without a GameManager the answer is 0, which matches no practice map because those run from -1
// to -5.
int CurrentMap() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GetCurrentMapId() : 0;
}
}  // namespace

void Powerup::Fields(FieldVisitor& v) {
    v.Enum("powerupType", powerupType, EnumTraits<TypeOfPowerup>::names);
    v.Field("button", button);
    v.Field("countText", countText);
    v.Field("countBubble", countBubble);
    v.Field("icon", icon);
    v.Field("addBadge", addBadge);
    v.Field("images", images);
}

int Powerup::PracticeMapOf(TypeOfPowerup type) {
    switch (type) {
        case TypeOfPowerup::StrengthPotion:
            return -1;
        case TypeOfPowerup::ChillingCloud:
            return -2;
        case TypeOfPowerup::TNT:
            return -3;
        case TypeOfPowerup::Rain:
            return -4;
        case TypeOfPowerup::EarthQuake:
            break;
    }
    return -5;
}

bool Powerup::IsFreeInPracticeMap() const {
    return CurrentMap() == PracticeMapOf(powerupType);
}

void Powerup::Awake() {
    if (Button* b = button.Get()) b->onClick.AddListener(*this, [this] { Press(); });
    GameEvents& events = GameEvents::Get();
    // The type that changed is ignored: a change to another powerup refreshes this button too,
    // which only repeats the same look.
    events.onPowerupCountChanged.Subscribe([this](TypeOfPowerup) { Refresh(); }).AddTo(gameObject());
    EnabledChannel(powerupType)
        .Subscribe([this](bool enabled) { SetInteractable(enabled); })
        .AddTo(gameObject());
    events.isAiming.Subscribe([this](bool) { Refresh(); }).AddTo(gameObject());
}

void Powerup::OnEnable() {
    Refresh();
    // On its practice map the free button is lifted above a dark layer with a hand pointing at it; the
    // first press uses it and puts it back, so the shot can follow.
    Button* b = button.Get();
    Transform* home = b ? b->transform().parent() : nullptr;
    // The component check keeps a button that is enabled again during its lesson from getting a
    // second one.
    if (!home || !IsFreeInPracticeMap() || b->gameObject().GetComponent<ScriptCallBackTutBlack>()) return;
    b->gameObject().AddComponent<ScriptCallBackTutBlack>().Begin(nullptr, *home, false);
}

void Powerup::SetInteractable(bool interactable) {
    if (Button* b = button.Get()) b->SetInteractable(interactable);
}

// Three looks, tried in order: free practice, locked, owned. The first two return early and leave
// count as it was, so count is only current after the owned path has run.
void Powerup::Refresh() {
    Image* look = images.empty() ? nullptr : images.front().Get();
    if (IsFreeInPracticeMap()) {
        ShowPart(icon, true);
        ShowPart(countBubble, true);
        ShowPart(addBadge, false);
        if (Text* text = countText.Get()) text->SetText(kFreeCountText);
        if (look) look->SetGreyAmount(0);
        return;
    }
    PowerupManager* manager = PowerupManager::Instance();
    if (!manager || !manager->IsPowerupUnlocked(powerupType)) {
        ShowPart(icon, false);
        ShowPart(addBadge, false);
        ShowPart(countBubble, false);
        return;
    }
    count = manager->GetPowerupCount(powerupType);
    ShowPart(icon, true);
    ShowPart(countBubble, true);
    if (Text* text = countText.Get()) text->SetText(std::to_string(count));
    // With count 0 the add badge shows and the grey amount is 1; with count 3 the badge is hidden
    // and the amount is 0.
    ShowPart(addBadge, count <= 0);
    if (look) look->SetGreyAmount(count <= 0 ? 1.0f : 0.0f);
}

// The count is not checked here, so UsePowerup is also called when none are owned.
void Powerup::Press() {
    const bool free = IsFreeInPracticeMap();
    PowerupManager* manager = PowerupManager::Instance();
    // A locked powerup shows nothing to press; nor is a video offered for it.
    if (!manager || (!free && !manager->IsPowerupUnlocked(powerupType))) return;
    const int map = CurrentMap();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogUsePowerup(map, powerupType);
    if (free) {
        manager->ActivatePowerupFree(powerupType);
        return;
    }
    GameManager* gm = GameManager::Instance();
    // UsePowerup gets the currentMap field, whereas analytics got GetCurrentMapId(); map stands in
    // only when there is no GameManager, and is then 0.
    manager->UsePowerup(powerupType, gm ? gm->currentMap : map);
}
