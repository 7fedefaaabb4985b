/*
 * Connects the publisher SDK to the engine. Install prepares the scene object that carries the
 * SDK's ticks and then hands the SDK a host, through which it asks for a data directory, a lasting
 * device id and the forced-update popup. The popup is loaded asynchronously by a routine that runs
 * on the same scene object.
 */
#include "services/VantorEngineHost.h"

#include <filesystem>
#include <memory>

#include "platform/ComponentRegistry.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "sdk/core/VantorMain.h"
#include "services/VantorHostComponent.h"
#include "services/VantorPopupForceUpdate.h"

namespace {
Routine OpenPopup(bool updateOnly) {
    auto request = Resources::LoadAsync(VantorPopupForceUpdate::kTemplatePath);
    // The routine resumes when the request has finished, successfully or not, so the asset has to
    // be checked before use.
    co_await WaitFor<ResourceRequest>{request};
    if (!request->asset()) {
        Log::Error("forced-update popup not shown: " + request->error());
        co_return;
    }
    GameObject& object = Instantiate(*request->asset());
    auto* popup = object.GetComponent<VantorPopupForceUpdate>();
    if (!popup) {
        Log::Error("forced-update popup template has no VantorPopupForceUpdate");
        co_return;
    }
    if (updateOnly)
        popup->ShowOkOnly();
    else
        popup->ShowOkCancel();
    // Texts are filled in after the button group is chosen; the popup sets them for both groups,
    // so neither step depends on the other.
    popup->UpdateUI();
}

// Finds or makes the object and the component separately, so repeated calls end up with the same
// pair instead of a second one ticking the SDK twice.
VantorHostComponent& HostComponent() {
    Scene& scene = Engine::Current().scene();
    GameObject* object = scene.FindRoot(VantorEngineHost::kObjectName);
    if (!object) object = &scene.CreateObject(VantorEngineHost::kObjectName);
    auto* component = object->GetComponent<VantorHostComponent>();
    if (!component) component = &object->AddComponent<VantorHostComponent>();
    // Enabled again on each call, because the SDK gets its ticks from this component's Update.
    component->SetEnabled(true);
    scene.DontDestroyOnLoad(*object);
    return *component;
}
}  // namespace

void VantorEngineHost::Install() {
    HostComponent();
    VantorMain::SetHost(std::make_shared<VantorEngineHost>());
}

// The directory of the stored settings (--data-dir); settings kept in memory have none.
std::string VantorEngineHost::DataDirectory() {
    const Settings& settings = Settings::Current();
    return settings.inMemory() ? std::string() : std::filesystem::path(settings.filePath()).parent_path().string();
}

std::string VantorEngineHost::KeepDeviceId(const std::string& fresh) {
    Settings& settings = Settings::Current();
    std::string id = settings.GetString(kDeviceIdKey);
    // The first non-empty id wins: it is stored and saved at once, and later calls return it
    // whatever fresh contains.
    if (id.empty()) {
        id = fresh;
        settings.SetString(kDeviceIdKey, id);
        settings.Save();
    }
    return id;
}

void VantorEngineHost::ShowForceUpdatePopup(bool updateOnly, const std::string&) {
    // The routine belongs to the object kept across scene loads, so a scene change during loading
    // does not end it.
    StartRoutine(HostComponent(), OpenPopup(updateOnly));
}

void VantorEngineHost::RegisterComponents() {
    ComponentRegistry::Register<VantorHostComponent>();
    ComponentRegistry::Register<VantorPopupForceUpdate>();
}
