#include "platform/Settings.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "platform/Clock.h"
#include "platform/DataFile.h"
#include "platform/Log.h"
#include "platform/ProcessReset.h"

namespace fs = std::filesystem;

namespace {
using Value = std::variant<int, float, std::string>;

// A free name beside the file, so an earlier moved-aside copy is never overwritten.
std::string AsideName(const std::string& path) {
    DateTime now = Clock::UtcNow();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    std::string base = path + ".corrupt-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int i = 1; fs::exists(name, ec); ++i) name = base + "-" + std::to_string(i);
    return name;
}
}  // namespace

struct Settings::Impl {
    mutable std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    std::string path;  // empty: in memory
    bool dirty = false;

    std::string Json() const {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, value] : values) {
            if (const int* i = std::get_if<int>(&value))
                out[key] = *i;
            else if (const float* f = std::get_if<float>(&value))
                out[key] = static_cast<double>(*f);
            else
                out[key] = std::get<std::string>(value);
        }
        // Texts are the game's own; replace rather than throw on bytes that are not UTF-8.
        return out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    }

    // False when the text is not a settings object; reason says why.
    bool Parse(const std::string& text, std::string& reason) {
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded()) {
            reason = "not valid JSON";
            return false;
        }
        if (!doc.is_object()) {
            reason = "not a JSON object";
            return false;
        }
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const nlohmann::json& v = it.value();
            if (v.is_number_integer()) {
                const auto n = v.get<int64_t>();
                if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
                    Log::Warning("settings: " + path + ": \"" + it.key() +
                                 "\" is out of the int range; ignored");
                    continue;
                }
                values[it.key()] = static_cast<int>(n);
            } else if (v.is_number_float()) {
                const auto f = static_cast<float>(v.get<double>());
                if (!std::isfinite(f)) {
                    Log::Warning("settings: " + path + ": \"" + it.key() +
                                 "\" is out of the float range; ignored");
                    continue;
                }
                values[it.key()] = f;
            } else if (v.is_string()) {
                values[it.key()] = v.get<std::string>();
            } else {
                Log::Warning("settings: " + path + ": \"" + it.key() +
                             "\" is not an int, float or text; ignored");
            }
        }
        return true;
    }

    void Load() {
        std::error_code ec;
        if (!fs::exists(path, ec)) return;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        if (in) text << in.rdbuf();
        std::string reason;
        if (!in)
            reason = "cannot be read";
        else if (Parse(text.str(), reason))
            return;
        values.clear();
        const std::string aside = AsideName(path);
        fs::rename(path, aside, ec);
        if (ec)
            Log::Warning("settings: " + path + " is " + reason + " and could not be moved aside (" +
                         ec.message() + "); starting from defaults");
        else
            Log::Warning("settings: " + path + " is " + reason + "; moved it to " + aside +
                         " and started from defaults");
    }
};

namespace {
std::mutex currentMutex;
std::unique_ptr<Settings> currentSettings;
bool resetRegistered = false;

void ResetCurrent() {
    std::lock_guard lock(currentMutex);
    currentSettings = std::make_unique<Settings>();
}
}  // namespace

Settings::Settings() : impl_(std::make_unique<Impl>()) {}
Settings::~Settings() = default;
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;

Settings Settings::Open(const std::string& directory) {
    Settings s;
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) Log::Error("settings: cannot create " + directory + ": " + ec.message());
    s.impl_->path = (fs::path(directory) / kFileName).string();
    s.impl_->Load();
    return s;
}

std::string Settings::DefaultDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (fs::path(xdg) / "zorbel-hop").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "zorbel-hop").string();
}

Settings& Settings::Current() {
    std::lock_guard lock(currentMutex);
    if (!resetRegistered) {
        resetRegistered = true;
        ProcessReset::Register(ResetCurrent);
    }
    if (!currentSettings) currentSettings = std::make_unique<Settings>();
    return *currentSettings;
}

void Settings::SetCurrent(Settings settings) {
    Current();  // registers the reset
    std::lock_guard lock(currentMutex);
    currentSettings = std::make_unique<Settings>(std::move(settings));
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    const int* v = it == impl_->values.end() ? nullptr : std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    const float* v = it == impl_->values.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    const std::string* v = it == impl_->values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

namespace {
template <class T>
void Store(std::map<std::string, Value, std::less<>>& values, bool& dirty, std::string_view key, T value) {
    auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), Value(std::move(value)));
    else if (const T* old = std::get_if<T>(&it->second); old && *old == value)
        return;
    else
        it->second = Value(std::move(value));
    dirty = true;
}
}  // namespace

void Settings::SetInt(std::string_view key, int value) {
    std::lock_guard lock(impl_->mutex);
    Store(impl_->values, impl_->dirty, key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(impl_->mutex);
    Store(impl_->values, impl_->dirty, key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->mutex);
    Store(impl_->values, impl_->dirty, key, std::string(value));
}

bool Settings::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->values.find(key) != impl_->values.end();
}

void Settings::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    impl_->dirty = true;
}

void Settings::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->values.empty()) return;
    impl_->values.clear();
    impl_->dirty = true;
}

bool Settings::Save() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->path.empty() || !impl_->dirty) return true;
    std::string error;
    if (!DataFile::WriteAtomically(impl_->path, impl_->Json(), &error)) {
        Log::Error("settings: cannot write " + error);
        return false;
    }
    impl_->dirty = false;
    return true;
}

bool Settings::inMemory() const {
    return impl_->path.empty();
}
const std::string& Settings::filePath() const {
    return impl_->path;
}

std::string Settings::ToJson() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->Json();
}

bool Settings::WriteJson(const std::string& path) const {
    std::string error;
    if (!DataFile::WriteAtomically(path, ToJson(), &error)) {
        Log::Error("settings: cannot write " + error);
        return false;
    }
    return true;
}
