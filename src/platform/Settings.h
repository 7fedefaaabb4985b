#pragma once
#include <memory>
#include <string>
#include <string_view>

// Stored settings: 32-bit ints, floats and texts by key. A key holds one type; reading it as another type
// gives the default. File-backed stores keep one JSON object in <dir>/settings.json, written atomically on
// Save(); the version each save replaces stays beside it as the last good copy (settings.json.last-good).
// A file that cannot be read as settings, or is larger than kMaxFileBytes, is moved aside (kept, with a
// logged warning) and the store starts from the last good copy, or from defaults when that cannot be read
// either. A default-constructed store lives in memory only (tests).
class Settings {
public:
    Settings();
    ~Settings();
    Settings(Settings&&) noexcept;
    Settings& operator=(Settings&&) noexcept;

    // The store in that directory (created if missing).
    static Settings Open(const std::string& directory);
    // $XDG_DATA_HOME/zorbel-hop, else ~/.local/share/zorbel-hop.
    static std::string DefaultDirectory();

    // The store the game reads and writes: in memory until the front end installs a file-backed one.
    static Settings& Current();
    static void SetCurrent(Settings settings);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file if anything changed since the last save; false (logged) when it cannot, or when the
    // settings have grown past kMaxFileBytes (the file on disk is then left as it was).
    bool Save();
    bool inMemory() const;
    const std::string& filePath() const;
    // Every stored setting as one JSON object.
    std::string ToJson() const;
    // The same JSON written atomically to a file of the caller's choice.
    bool WriteJson(const std::string& path) const;

    static constexpr const char* kFileName = "settings.json";
    static constexpr const char* kLastGoodSuffix = ".last-good";
    // Far above any real store (a few kB): a larger file is damage, not progress.
    static constexpr size_t kMaxFileBytes = 4 << 20;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
