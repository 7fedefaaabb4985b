/*
 * Drives the forced-update dialog. Fields exposes the widget references by name, Awake wires the
 * buttons, a caller picks one of two button groups, and UpdateUI replaces the texts with those for
 * the device language. Widget references are checked before use, so a layout that lacks some of
 * them still works with the rest.
 */
#include "sdk/core/VantorPopupForceUpdate.h"

#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "sdk/core/ForceUpdateConfig.h"
#include "sdk/core/VDevice.h"
#include "sdk/core/VantorPopupForceUpdateLanguage.h"
#include "sdk/core/VantorSettings.h"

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
    for (Ref<Button>* button : {&buttonUpdate, &buttonUpdate1})
        if (*button) (*button)->onClick.AddListener(*this, [this] { ButtonUpdate(); });
    if (buttonCancel) buttonCancel->onClick.AddListener(*this, [this] { ButtonCancel(); });
}

// Both groups are switched together, so calling this after ShowOkCancel, or the reverse, leaves no
// group over from the earlier choice.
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
    if (!table) {
        Log::Warning("forced-update popup keeps its own texts: " + table.error());
        return;
    }
    std::optional<LocalizeInfo> info = table->Find(VDevice::Current().SystemLanguage());
    // Without an entry for the device language the texts already on the widgets stay.
    if (!info) return;
    if (textTitle) textTitle->SetText(info->Title);
    if (textUpdate) textUpdate->SetText(info->Update);
    if (textUpdate1) textUpdate1->SetText(info->Update);
    if (textCancel) textCancel->SetText(info->Cancel);
}

void VantorPopupForceUpdate::ButtonUpdate() {
    const VantorSettings settings = VantorSettings::Current();
    const std::string storePage = settings.storeAddress + settings.gameId;
    std::string address = VantorConfig::Instance<ForceUpdateConfig>()->v_core_popupUpdate_url_store_android();
    if (address.empty()) {
        address = storePage;
    } else if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0 &&
               address.rfind("market://", 0) != 0) {
        Log::Warning("forced-update store address refused (not a web or store address): " + address);
        address = storePage;
    }
    VDevice::Current().OpenUrl(address);
}

void VantorPopupForceUpdate::ButtonCancel() { gameObject().SetActive(false); }
