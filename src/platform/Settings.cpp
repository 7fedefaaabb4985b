#include "platform/Settings.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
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
std::string AsideName(const std::string& path, const char* why) {
    DateTime now = Clock::UtcNow();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    std::string base = path + "." + why + "-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int i = 1; fs::exists(name, ec); ++i) name = base + "-" + std::to_string(i);
    return name;
}

std::string Megabytes(uintmax_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
    return text;
}
}  // namespace

struct Settings::Impl {
    mutable std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    std::string path;  // empty: in memory
    bool dirty = false;
    // The file on disk is one this store read or wrote, so a save may keep it as the last good copy.
    bool fileIsGood = false;

    std::string LastGoodPath() const { return path + kLastGoodSuffix; }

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

    // False when the text is not a settings object; reason says why. `file` names it in warnings.
    static bool Parse(const std::string& text, const std::string& file,
                      std::map<std::string, Value, std::less<>>& into, std::string& reason) {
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
                // Unsigned numbers above the signed range read as negative through int64_t.
                if (v.is_number_unsigned() &&
                    v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
                    Log::Warning("settings: " + file + ": \"" + it.key() +
                                 "\" is out of the int range; ignored");
                    continue;
                }
                const auto n = v.get<int64_t>();
                if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
                    Log::Warning("settings: " + file + ": \"" + it.key() +
                                 "\" is out of the int range; ignored");
                    continue;
                }
                into[it.key()] = static_cast<int>(n);
            } else if (v.is_number_float()) {
                const double d = v.get<double>();
                if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
                    Log::Warning("settings: " + file + ": \"" + it.key() +
                                 "\" is out of the float range; ignored");
                    continue;
                }
                into[it.key()] = static_cast<float>(d);
            } else if (v.is_string()) {
                into[it.key()] = v.get<std::string>();
            } else {
                Log::Warning("settings: " + file + ": \"" + it.key() +
                             "\" is not an int, float or text; ignored");
            }
        }
        return true;
    }

    enum class Read { Good, TooLarge, Bad };

    // Reads one settings file into `into`; when it is too large, unreadable or not settings, says why in
    // reason. A file past the cap is not read at all, so a start stays fast whatever lies on disk.
    static Read ReadFile(const std::string& file, std::map<std::string, Value, std::less<>>& into,
                         std::string& reason) {
        std::error_code ec;
        const uintmax_t size = fs::file_size(file, ec);
        if (!ec && size > kMaxFileBytes) {
            reason = Megabytes(size) + ", more than the " + Megabytes(kMaxFileBytes) + " settings limit";
            return Read::TooLarge;
        }
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        if (in) text << in.rdbuf();
        if (!in) {
            reason = "cannot be read";
            return Read::Bad;
        }
        into.clear();
        if (Parse(text.str(), file, into, reason)) return Read::Good;
        into.clear();
        return Read::Bad;
    }

    // Moves a file that cannot be used out of the way, keeping it; the name it got, or empty (logged).
    static std::string MoveAside(const std::string& file, const char* why) {
        const std::string aside = AsideName(file, why);
        std::error_code ec;
        fs::rename(file, aside, ec);
        if (!ec) return aside;
        Log::Warning("settings: " + file + " could not be moved aside (" + ec.message() + ")");
        return {};
    }

    // The file, else the last good copy, else defaults; damage is moved aside (kept) and logged.
    void Load() {
        std::error_code ec;
        if (!fs::exists(path, ec)) return;
        std::string reason;
        const Read read = ReadFile(path, values, reason);
        if (read == Read::Good) {
            fileIsGood = true;
            return;
        }
        const std::string aside = MoveAside(path, read == Read::TooLarge ? "too-large" : "corrupt");
        const std::string damaged =
            "settings: " + path + " is " + reason + (aside.empty() ? "" : "; moved it to " + aside);
        const std::string copy = LastGoodPath();
        std::string copyReason = "missing";
        const bool hasCopy = fs::exists(copy, ec);
        const Read copyRead = hasCopy ? ReadFile(copy, values, copyReason) : Read::Bad;
        if (copyRead == Read::Good) {
            // The next save writes the file again and keeps the copy as it is until then.
            dirty = true;
            Log::Warning(damaged + " and restored the last good copy " + copy);
            return;
        }
        values.clear();
        std::string copyAside;
        if (hasCopy) copyAside = MoveAside(copy, copyRead == Read::TooLarge ? "too-large" : "corrupt");
        Log::Warning(damaged + "; the last good copy " + copy + " is " + copyReason +
                     (copyAside.empty() ? "" : " (moved it to " + copyAside + ")") +
                     "; starting from defaults");
    }

    // Before the file is replaced, the version on disk becomes the last good copy: a second name for the
    // same data (a hard link, so nothing is copied), made under a temporary name and renamed into place
    // so a crash leaves either the old copy or the new one.
    void KeepLastGood() {
        if (!fileIsGood) return;
        const std::string copy = LastGoodPath();
        const std::string temp = copy + ".tmp";
        ::unlink(temp.c_str());
        if (::link(path.c_str(), temp.c_str()) != 0) {
            // A file system without hard links gets a real copy.
            std::string error;
            std::optional<std::string> text = DataFile::Read(path, &error);
            if (!text || !DataFile::WriteAtomically(copy, *text, &error))
                Log::Warning("settings: the last good copy " + copy + " is not kept: " + error);
            return;
        }
        if (::rename(temp.c_str(), copy.c_str()) != 0) {
            Log::Warning("settings: the last good copy " + copy + " is not kept: " + std::strerror(errno));
            ::unlink(temp.c_str());
        }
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
    const std::string json = impl_->Json();
    // A file the next start would refuse is never written: the one on disk stays loadable.
    if (json.size() > kMaxFileBytes) {
        Log::Error("settings: not saved: " + Megabytes(json.size()) + " of settings is more than the " +
                   Megabytes(kMaxFileBytes) + " limit");
        return false;
    }
    impl_->KeepLastGood();
    std::string error;
    if (!DataFile::WriteAtomically(impl_->path, json, &error)) {
        Log::Error("settings: cannot write " + error);
        return false;
    }
    impl_->fileIsGood = true;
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
