/*
 * Keeps the SDK's setting holders and feeds them named JSON values from two sources, the stored
 * answer and the gateway's new one. InitConfig makes the holders and applies the stored text;
 * UpdateFromWeb later fetches, applies and saves a new answer. Both go through
 * UpdateFromReceivedConfigObjList, which offers each value to each holder, and TrySetField
 * converts it to the kind the field was declared with. The process-wide state sits behind
 * initMutex and mutex, taken in that order, while each holder guards its own fields with mutex_.
 */
#include "sdk/core/VantorConfig.h"

#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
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
    // The game's own holder classes, in the order they were added.
    std::vector<std::pair<std::type_index, std::function<std::shared_ptr<VantorConfig>()>>> added;
    std::optional<std::string> runningAbTesting;
    std::vector<ConfigObject> testingConfigs;
    std::atomic<ExecState> updateFromNet{ExecState::NotStarted};
};
// A function-local static is built on first use, so a holder class can be added from another
// file's static initializer without depending on initialization order.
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

// Later callers wait on initMutex until the first has applied the stored answer, so none sees bare
// defaults by arriving early. The flag is set last: if a step throws, the next call clears the
// lists and builds them again.
void VantorConfig::InitConfig() {
    ConfigState& s = SharedConfig();
    std::lock_guard init(s.initMutex);
    if (s.inited) return;
    SdkCoreState::Touch();
    s.updateFromNet = ExecState::Processing;
    {
        // This guard ends before the stored answer is applied, because SetRunningAbTesting and
        // UpdateFromReceivedConfigObjList lock the same non-recursive mutex.
        std::lock_guard guard(s.mutex);
        s.testingConfigs.clear();
        s.holders.clear();
        RegisterHolder<ForceUpdateConfig>(s);
        RegisterHolder<ActionLogConfig>(s);
        // The holder constructors run with both mutexes held, so they must not call Instance,
        // Register or the static getters that lock this state.
        for (auto& [type, create] : s.added) s.holders.emplace_back(type, create());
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

// Before the start a class is only recorded, and InitConfig creates it. Holding initMutex keeps a
// class from slipping in between InitConfig's walk over the added list and its setting of inited,
// which would leave it recorded but never made.
void VantorConfig::AddHolderClass(std::type_index type, std::function<std::shared_ptr<VantorConfig>()> create) {
    ConfigState& s = SharedConfig();
    SdkCoreState::Touch();
    std::shared_ptr<VantorConfig> late;
    {
        std::lock_guard init(s.initMutex);
        std::lock_guard guard(s.mutex);
        for (auto& [t, c] : s.added)
            if (t == type) return;
        s.added.emplace_back(type, create);
        if (!s.inited) return;
        late = create();
        s.holders.emplace_back(type, late);
    }
    // Made after the start: it takes the stored answer now (the newest one once the gateway answered).
    const VJson stored = VData::Instance()->GetOrDefault<VJson>(kStoreKey, VJson{});
    // An empty text means there is no answer to apply, and the new holder keeps its declared
    // defaults.
    if (stored.text.empty()) return;
    if (Result<ReceiveConfig> answer = ReceiveConfig::FromJson(stored.text))
        for (const ReceiveConfigObject& object : answer->Configs) late->TrySetField(object.Name, object.Value);
}

// Matches the exact type, not a base class, which is what lets Instance use a static cast on the
// result. A null return makes Instance hand out an unregistered object that later updates do not
// reach.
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
        // Copying the pointers lets the conversions run without the shared lock and keeps the
        // holders alive even if ResetState empties the list meanwhile.
        for (auto& [t, holder] : s.holders) holders.push_back(holder);
    }
    // Names are not unique across holders: two holders declaring the same name both take the
    // value. Within the list, the last convertible value for a name wins.
    for (auto& holder : holders)
        for (const ReceiveConfigObject& object : objects) holder->TrySetField(object.Name, object.Value);
    // The A/B list is rebuilt from the received entries whether or not a field took them, and it
    // replaces the old list whole, so an answer without such entries empties it.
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
        // Saved under the key that InitConfig reads at the next launch and AddHolderClass reads
        // for a late holder.
        VData::Instance()->Save(kStoreKey, VJson{answer.ToJson()});
        // This runs on a worker, so the event is handed to the main thread, where its handlers
        // expect to be called.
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

// Takes both mutexes in the same order as InitConfig and AddHolderClass; the reverse order could
// deadlock against them. Holders already handed out live on through their shared pointers but
// receive no further updates.
void VantorConfig::ResetState() {
    ConfigState& s = SharedConfig();
    std::lock_guard init(s.initMutex);
    std::lock_guard guard(s.mutex);
    s.inited = false;
    s.holders.clear();
    s.runningAbTesting.reset();
    s.testingConfigs.clear();
    s.added.clear();
    s.updateFromNet = ExecState::NotStarted;
    OnUpdateFromNet.Clear();
}

// The type T chosen here fixes the field's kind for good: TrySetField converts to it and Get must
// ask for it. If a name is declared twice, the first declaration is the one found.
template <class T>
void VantorConfig::Declare(const char* name, T defaultValue) {
    std::lock_guard guard(mutex_);
    fields_.push_back(Field{name, Value(std::move(defaultValue))});
}

// An unknown name and a wrong kind both give a zero or empty value instead of an error. For
// example, GetInt64 on a field declared with DeclareInt32 returns 0, whatever the field holds.
template <class T>
T VantorConfig::Get(const char* name) const {
    std::lock_guard guard(mutex_);
    const Field* f = FindField(name);
    const T* value = f ? std::get_if<T>(&f->value) : nullptr;
    return value ? *value : T{};
}

// The templates are defined only in this source file, so holder classes elsewhere go through these
// plain functions, which also instantiate the six kinds.
void VantorConfig::DeclareText(const char* name, std::string defaultValue) { Declare(name, std::move(defaultValue)); }
void VantorConfig::DeclareBool(const char* name, bool defaultValue) { Declare(name, defaultValue); }
void VantorConfig::DeclareInt32(const char* name, int32_t defaultValue) { Declare(name, defaultValue); }
void VantorConfig::DeclareInt64(const char* name, int64_t defaultValue) { Declare(name, defaultValue); }
void VantorConfig::DeclareFloat(const char* name, float defaultValue) { Declare(name, defaultValue); }
void VantorConfig::DeclareDouble(const char* name, double defaultValue) { Declare(name, defaultValue); }

std::string VantorConfig::GetText(const char* name) const { return Get<std::string>(name); }
bool VantorConfig::GetBool(const char* name) const { return Get<bool>(name); }
int32_t VantorConfig::GetInt32(const char* name) const { return Get<int32_t>(name); }
int64_t VantorConfig::GetInt64(const char* name) const { return Get<int64_t>(name); }
float VantorConfig::GetFloat(const char* name) const { return Get<float>(name); }
double VantorConfig::GetDouble(const char* name) const { return Get<double>(name); }

// Compares the characters, since equal literals in different files may have different addresses.
// The caller must hold mutex_ for as long as it uses the returned pointer, which a further Declare
// could invalidate.
const VantorConfig::Field* VantorConfig::FindField(const char* name) const {
    for (const Field& f : fields_)
        if (std::strcmp(f.name, name) == 0) return &f;
    return nullptr;
}

namespace {
std::optional<bool> ToBool(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return j.get<double>() != 0;
    // The text is trimmed and lowered first, so " TRUE " gives true. The text "1" gives no value,
    // although the number 1 counts as true.
    if (j.is_string()) {
        std::string t = j.get<std::string>();
        auto begin = t.find_first_not_of(" \t\r\n");
        auto end = t.find_last_not_of(" \t\r\n");
        t = begin == std::string::npos ? std::string() : t.substr(begin, end - begin + 1);
        // The cast to unsigned char matters because tolower is undefined for negative char values,
        // which non-ASCII bytes can be.
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (t == "true") return true;
        if (t == "false") return false;
    }
    return std::nullopt;
}

// A number, or a text holding one (surrounding blanks allowed), as the platform's conversion reads it.
std::optional<double> ToNumber(const nlohmann::json& j) {
    if (j.is_number()) return j.get<double>();
    if (!j.is_string()) return std::nullopt;
    const std::string& t = j.get_ref<const std::string&>();
    const char* begin = t.c_str();
    while (std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // Nothing was read, as with an empty or blank text. The check after the trailing blanks
    // rejects leftovers, so " 3.5 " gives 3.5 and "12abc" gives nothing. strtod also accepts "inf"
    // and "nan", which is why the callers test for finite values.
    if (end == begin) return std::nullopt;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end != 0) return std::nullopt;
    return value;
}

// Whole numbers only, within the field's range; exact integers beyond 2^53 come from the JSON itself.
template <class I>
std::optional<I> ToInteger(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so each sign is checked in its own
        // type. For an int32 field 3000000000 exceeds 2147483647 and is refused instead of
        // wrapping.
        if (j.is_number_unsigned()) {
            const uint64_t u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return std::nullopt;
            return static_cast<I>(u);
        }
        const int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return std::nullopt;
        return static_cast<I>(v);
    }
    // Fractional notation and texts come through here: 5.0 and "5" both give 5, while 5.5 is
    // refused. For int32 the upper bound is 2^31, excluded, so "2147483647" passes and
    // "2147483648" does not.
    std::optional<double> d = ToNumber(j);
    if (!d || !std::isfinite(*d) || std::trunc(*d) != *d) return std::nullopt;
    // 2^63 is exact as a double; anything from it up does not fit int64.
    if (*d < static_cast<double>(std::numeric_limits<I>::min()) || *d >= -static_cast<double>(std::numeric_limits<I>::min()))
        return std::nullopt;
    return static_cast<I>(*d);
}

template <class F>
std::optional<F> ToFloating(const nlohmann::json& j) {
    std::optional<double> d = ToNumber(j);
    // The range test comes before the cast because narrowing an oversized double is undefined:
    // 1e39 is refused for a float field but fits a double one.
    if (!d || !std::isfinite(*d) || std::fabs(*d) > std::numeric_limits<F>::max()) return std::nullopt;
    return static_cast<F>(*d);
}

// Numbers are written back from their parsed value, so 1.50 becomes "1.5". Null, arrays and
// objects have no text form here and leave the field alone.
std::optional<std::string> ToText(const nlohmann::json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_boolean()) return std::string(j.get<bool>() ? "True" : "False");
    if (j.is_number()) return j.dump();
    return std::nullopt;
}
}  // namespace

bool VantorConfig::TrySetField(const std::string& name, const std::string& jsonValue) {
    // The input must be JSON text, so a string value needs its quotes. With exceptions turned off,
    // malformed input comes back as a discarded value.
    nlohmann::json value = nlohmann::json::parse(jsonValue, nullptr, false);
    if (value.is_discarded()) return false;
    std::lock_guard guard(mutex_);
    for (Field& f : fields_) {
        if (name != f.name) continue;
        // The alternative the field holds now selects the conversion, and the result is wrapped in
        // that same type, so a write can never change a field's kind.
        std::optional<Value> converted = std::visit(
            [&](const auto& current) -> std::optional<Value> {
                using T = std::decay_t<decltype(current)>;
                std::optional<T> v;
                // bool must be tested before the integral branch, because is_integral is true for
                // bool as well.
                if constexpr (std::is_same_v<T, bool>)
                    v = ToBool(value);
                else if constexpr (std::is_same_v<T, std::string>)
                    v = ToText(value);
                else if constexpr (std::is_integral_v<T>)
                    v = ToInteger<T>(value);
                else
                    v = ToFloating<T>(value);
                if (!v) return std::nullopt;
                return Value(std::move(*v));
            },
            f.value);
        if (!converted) return false;
        f.value = std::move(*converted);
        return true;
    }
    return false;
}
