#include "sdk/core/VantorConfig.h"

#include <atomic>
#include <cctype>
#include <cstring>
#include <exception>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "sdk/core/ActionLogConfig.h"
#include "sdk/core/ForceUpdateConfig.h"
#include "sdk/core/MainThreadAction.h"
#include "sdk/core/ReceiveConfig.h"
#include "sdk/core/SdkCoreState.h"
#include "sdk/core/SendConfig.h"
#include "sdk/core/VData.h"

VEvent VantorConfig::OnUpdateFromNet;

namespace {
struct ConfigState {
    std::mutex initMutex;  // held while InitConfig runs
    bool inited = false;
    std::mutex mutex;  // guards the members below
    std::vector<std::pair<std::type_index, std::shared_ptr<VantorConfig>>> holders;
    std::optional<std::string> runningAbTesting;
    std::vector<ConfigObject> testingConfigs;
    std::atomic<ExecState> updateFromNet{ExecState::NotStarted};
};
ConfigState& SharedConfig() {
    static ConfigState state;
    return state;
}

void SetRunningAbTesting(std::optional<std::string> value) {
    std::lock_guard guard(SharedConfig().mutex);
    SharedConfig().runningAbTesting = std::move(value);
}

// The holder classes of this build, in their registration order.
template <class T>
void RegisterHolder(ConfigState& s) {
    s.holders.emplace_back(std::type_index(typeid(T)), std::make_shared<T>());
}
}  // namespace

VantorConfig::~VantorConfig() = default;

void VantorConfig::InitConfig() {
    ConfigState& s = SharedConfig();
    std::lock_guard init(s.initMutex);
    if (s.inited) return;
    SdkCoreState::Touch();
    s.updateFromNet = ExecState::Processing;
    {
        std::lock_guard guard(s.mutex);
        s.testingConfigs.clear();
        s.holders.clear();
        RegisterHolder<ForceUpdateConfig>(s);
        RegisterHolder<ActionLogConfig>(s);
    }
    // The stored answer of the last launch, applied before the new request goes out; the stored text is
    // written back unchanged.
    VData::Instance()->Compute<VJson>(kStoreKey, [](bool has, const VJson& stored) -> std::optional<VJson> {
        if (!has) return std::nullopt;
        Result<ReceiveConfig> answer = ReceiveConfig::FromJson(stored.text);
        if (answer) {
            SetRunningAbTesting(answer->RunningAbTesting);
            UpdateFromReceivedConfigObjList(answer->Configs);
        }
        return stored;
    });
    s.inited = true;
}

std::shared_ptr<VantorConfig> VantorConfig::Registered(std::type_index type) {
    std::lock_guard guard(SharedConfig().mutex);
    for (auto& [t, holder] : SharedConfig().holders)
        if (t == type) return holder;
    return nullptr;
}

void VantorConfig::UpdateFromReceivedConfigObjList(const std::vector<ReceiveConfigObject>& objects) {
    ConfigState& s = SharedConfig();
    std::vector<std::shared_ptr<VantorConfig>> holders;
    {
        std::lock_guard guard(s.mutex);
        for (auto& [t, holder] : s.holders) holders.push_back(holder);
    }
    for (auto& holder : holders)
        for (const ReceiveConfigObject& object : objects) holder->TrySetField(object.Name, object.Value);
    std::vector<ConfigObject> testing;
    for (const ReceiveConfigObject& object : objects)
        if (object.AbTesting) testing.push_back(ConfigObject{object.Name, object.Value});
    // Readers take the same guard, so they never see the list half rebuilt.
    std::lock_guard guard(s.mutex);
    s.testingConfigs = std::move(testing);
}

// An offline start is normal on a phone: the stored answer serves, so the failure is only noted.
void VantorConfig::UpdateFromWeb() {
    ConfigState& s = SharedConfig();
    try {
        ReceiveConfig answer = SendConfig::Build().Connect();
        SetRunningAbTesting(answer.RunningAbTesting);
        s.updateFromNet = ExecState::Succeed;
        UpdateFromReceivedConfigObjList(answer.Configs);
        VData::Instance()->Save(kStoreKey, VJson{answer.ToJson()});
        std::make_shared<MainThreadAction>([] { OnUpdateFromNet.Raise(); })->Schedule();
    } catch (const std::exception& e) {
        s.updateFromNet = ExecState::Failed;
        Log::Info(std::string("SDK remote configuration not updated: ") + e.what());
    } catch (...) {
        s.updateFromNet = ExecState::Failed;
        Log::Info("SDK remote configuration not updated");
    }
}

std::optional<std::string> VantorConfig::RunningAbTesting() {
    std::lock_guard guard(SharedConfig().mutex);
    return SharedConfig().runningAbTesting;
}

std::vector<ConfigObject> VantorConfig::TestingConfigs() {
    std::lock_guard guard(SharedConfig().mutex);
    return SharedConfig().testingConfigs;
}

ExecState VantorConfig::UpdateFromNet() { return SharedConfig().updateFromNet.load(); }

void VantorConfig::ResetState() {
    ConfigState& s = SharedConfig();
    std::lock_guard init(s.initMutex);
    std::lock_guard guard(s.mutex);
    s.inited = false;
    s.holders.clear();
    s.runningAbTesting.reset();
    s.testingConfigs.clear();
    s.updateFromNet = ExecState::NotStarted;
    OnUpdateFromNet.Clear();
}

void VantorConfig::DeclareText(const char* name, std::string defaultValue) {
    std::lock_guard guard(mutex_);
    fields_.push_back(Field{name, std::move(defaultValue)});
}

void VantorConfig::DeclareBool(const char* name, bool defaultValue) {
    std::lock_guard guard(mutex_);
    fields_.push_back(Field{name, defaultValue});
}

const VantorConfig::Field* VantorConfig::FindField(const char* name) const {
    for (const Field& f : fields_)
        if (std::strcmp(f.name, name) == 0) return &f;
    return nullptr;
}

std::string VantorConfig::GetText(const char* name) const {
    std::lock_guard guard(mutex_);
    const Field* f = FindField(name);
    return f ? std::get<std::string>(f->value) : std::string();
}

bool VantorConfig::GetBool(const char* name) const {
    std::lock_guard guard(mutex_);
    const Field* f = FindField(name);
    return f && std::get<bool>(f->value);
}

namespace {
std::optional<bool> ToBool(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return j.get<double>() != 0;
    if (j.is_string()) {
        std::string t = j.get<std::string>();
        auto begin = t.find_first_not_of(" \t\r\n");
        auto end = t.find_last_not_of(" \t\r\n");
        t = begin == std::string::npos ? std::string() : t.substr(begin, end - begin + 1);
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (t == "true") return true;
        if (t == "false") return false;
    }
    return std::nullopt;
}

std::optional<std::string> ToText(const nlohmann::json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_boolean()) return std::string(j.get<bool>() ? "True" : "False");
    if (j.is_number()) return j.dump();
    return std::nullopt;
}
}  // namespace

bool VantorConfig::TrySetField(const std::string& name, const std::string& jsonValue) {
    nlohmann::json value = nlohmann::json::parse(jsonValue, nullptr, false);
    if (value.is_discarded()) return false;
    std::lock_guard guard(mutex_);
    for (Field& f : fields_) {
        if (name != f.name) continue;
        if (std::holds_alternative<bool>(f.value)) {
            std::optional<bool> b = ToBool(value);
            if (!b) return false;
            f.value = *b;
        } else {
            std::optional<std::string> t = ToText(value);
            if (!t) return false;
            f.value = std::move(*t);
        }
        return true;
    }
    return false;
}
