/*
 * Runs the forced-update popup: Awake wires the buttons, one of the two Show methods picks the
 * visible group, and UpdateUI replaces the template's texts with those for the system language.
 * The object references come from the template through Fields, and each is checked before use, so
 * a template may leave some unset.
 */
#include "services/VantorPopupForceUpdate.h"

#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "sdk/core/CorePopupForceUpdate.h"
#include "sdk/core/VDevice.h"
#include "services/VantorPopupForceUpdateLanguage.h"

void VantorPopupForceUpdate::Fields(FieldVisitor& visitor) {
    visitor.Field("groupOkCancel", groupOkCancel);
    visitor.Field("groupOk", groupOk);
    visitor.Field("textTitle", textTitle);
    visitor.Field("textUpdate", textUpdate);
    visitor.Field("textUpdate1", textUpdate1);
    visitor.Field("textCancel", textCancel);
    visitor.Field("buttonUpdate", buttonUpdate);
    visitor.Field("buttonUpdate1", buttonUpdate1);
    visitor.Field("buttonCancel", buttonCancel);
}

void VantorPopupForceUpdate::Awake() {
    // Both update buttons share one handler, so they act alike whichever group is visible.
    for (Ref<Button>* button : {&buttonUpdate, &buttonUpdate1})
        if (*button) (*button)->onClick.AddListener(*this, [this] { ButtonUpdate(); });
    if (buttonCancel) buttonCancel->onClick.AddListener(*this, [this] { ButtonCancel(); });
}

void VantorPopupForceUpdate::ShowOkOnly() {
    if (groupOkCancel) groupOkCancel->SetActive(false);
    if (groupOk) groupOk->SetActive(true);
}

void VantorPopupForceUpdate::ShowOkCancel() {
    if (groupOkCancel) groupOkCancel->SetActive(true);
    if (groupOk) groupOk->SetActive(false);
}

void VantorPopupForceUpdate::UpdateUI() {
    Result<VantorPopupForceUpdateLanguage> table = VantorPopupForceUpdateLanguage::Load();
    // A table that cannot be loaded is no reason to withhold the popup; the template's texts stay
    // and a warning is logged.
    if (!table) {
        Log::Warning("forced-update popup keeps its own texts: " + table.error());
        return;
    }
    std::optional<LocalizeInfo> info = table->Find(VDevice::Current().SystemLanguage());
    // A language without an entry also keeps the template's texts, but without a log line.
    if (!info) return;
    if (textTitle) textTitle->SetText(info->Title);
    if (textUpdate) textUpdate->SetText(info->Update);
    if (textUpdate1) textUpdate1->SetText(info->Update);
    if (textCancel) textCancel->SetText(info->Cancel);
}

void VantorPopupForceUpdate::ButtonUpdate() { VDevice::Current().OpenUrl(CorePopupForceUpdate::StoreAddress()); }

// Hidden, not destroyed; a later request from the host creates a new instance of the template.
void VantorPopupForceUpdate::ButtonCancel() { gameObject().SetActive(false); }
