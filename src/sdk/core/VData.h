#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/IVEssential.h"
#include "sdk/core/VCodec.h"
#include "sdk/core/VFile.h"
#include "sdk/core/VSingleton.h"

template <class K, class V, class Hash>
class VConcurrentDict;

// The SDK's own persistent key-value store. In memory it is a concurrent map of key -> JSON text of
// the value (see VCodec for the kinds of value); the whole map is written to <data dir>/data/Sdk/
// Data.txt on every game stop and read back when the store is created. The file is one JSON object
// whose members hold each value's JSON text as a string.
//
// Every operation is safe from any thread. Compute, ComputeIfPresent, Save, GetOrSet and Remove run
// under the key's re-entrant lock; a callback may update its own key again on the same thread but
// must not wait for another thread that needs that key. GetOrDefault and HasKey take no key lock.
// A stored text that does not decode as the asked type reads as the default (GetOrDefault), is
// replaced (GetOrSet), is passed as hasValue = false (Compute) or is removed (ComputeIfPresent).
//
// It is also the essential module whose stop writes the file of the shared instance.
class VData : public VSingleton<VData>, public IVEssential {
public:
    static constexpr const char* DataFile = "Sdk/Data";
    // The largest store file read at start-up: a real one holds a few counters and at most 101 parked
    // records, well under a megabyte. A larger file is moved aside unread.
    static constexpr uintmax_t kMaxFileBytes = 4u << 20;

    // Loads the store file; a missing or unreadable one gives an empty store, and a file that is not a
    // JSON object is moved aside (kept) before the store starts empty.
    VData();
    ~VData() override;

    template <class T>
    T GetOrDefault(const std::string& key, const T& defaultValue) const {
        if (auto text = GetText(key))
            if (auto value = VCodec<T>::Decode(*text)) return *value;
        return defaultValue;
    }

    template <class T>
    T GetOrSet(const std::string& key, const T& valueIfNotExist) {
        T out = valueIfNotExist;
        ComputeText(key, [&](const std::string* current) -> std::optional<std::string> {
            if (current)
                if (auto value = VCodec<T>::Decode(*current)) {
                    out = *value;
                    return *current;
                }
            return VCodec<T>::Encode(valueIfNotExist);
        });
        return out;
    }

    bool HasKey(const std::string& key) const;

    // function(hasValue, current) -> T, or std::optional<T> where none removes the key. Returns the
    // stored result (T{} when the key was removed).
    template <class T, class F>
    T Compute(const std::string& key, F&& function) {
        T out{};
        ComputeText(key, [&](const std::string* current) -> std::optional<std::string> {
            std::optional<T> decoded = current ? VCodec<T>::Decode(*current) : std::nullopt;
            std::optional<T> result = function(decoded.has_value(), decoded ? *decoded : T{});
            if (!result) return std::nullopt;
            out = *result;
            return VCodec<T>::Encode(*result);
        });
        return out;
    }

    // When the key is present: stores ifPresent(decoded) (none removes the key) and returns (true, the
    // value as it was). Absent: (false, T{}) and ifPresent is not called. A present value that does not
    // decode is removed: (true, T{}).
    template <class T, class F>
    std::pair<bool, T> ComputeIfPresent(const std::string& key, F&& ifPresent) {
        bool present = false;
        T previous{};
        ComputeText(key, [&](const std::string* current) -> std::optional<std::string> {
            if (!current) return std::nullopt;
            present = true;
            std::optional<T> decoded = VCodec<T>::Decode(*current);
            if (!decoded) return std::nullopt;
            previous = *decoded;
            std::optional<T> result = ifPresent(*decoded);
            if (!result) return std::nullopt;
            return VCodec<T>::Encode(*result);
        });
        return {present, previous};
    }

    template <class T>
    void Save(const std::string& key, const T& value) {
        SetText(key, VCodec<T>::Encode(value));
    }
    bool Remove(const std::string& key);

    // The stored JSON text of a key.
    std::optional<std::string> GetText(const std::string& key) const;
    size_t Count() const;

    // Writes this store's whole map to the file; a failed write is logged and dropped.
    void SaveData() const;
    // The file text of the current map (what SaveData writes).
    std::string Serialize() const;
    // The members of a store file's text, null and non-text members dropped (each dropped one named in
    // `dropped` when given); none when the text is not a JSON object.
    static std::optional<std::vector<std::pair<std::string, std::string>>> ParseFile(
        const std::string& text, std::vector<std::string>* dropped = nullptr);

    void OnPreContinue() override {}
    // Writes the shared instance's file.
    void OnPostStop() override;

    const VFile file;

private:
    void SetText(const std::string& key, std::string text);
    void ComputeText(const std::string& key,
                     const std::function<std::optional<std::string>(const std::string* current)>& function);
    std::unique_ptr<VConcurrentDict<std::string, std::string, std::hash<std::string>>> cache;
};
