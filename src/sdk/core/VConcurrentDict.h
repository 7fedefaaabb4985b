#pragma once
#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sdk/core/LockMap.h"

// A concurrent map whose read-modify-write operations run under the key's re-entrant lock, so a
// callback may update its own key again on the same thread. Plain reads take no key lock and see
// either the old or the new value of a concurrent update.
template <class K, class V, class Hash = std::hash<K>>
class VConcurrentDict {
public:
    VConcurrentDict() = default;
    explicit VConcurrentDict(const std::vector<std::pair<K, V>>& initial) {
        for (auto& [k, v] : initial) Set(k, v);
    }
    VConcurrentDict(const VConcurrentDict&) = delete;
    VConcurrentDict& operator=(const VConcurrentDict&) = delete;

    // Indexed set.
    void Set(const K& key, V value) {
        auto hold = lockMap.Lock(key);
        Shard& s = ShardOf(key);
        std::unique_lock guard(s.mutex);
        s.entries.insert_or_assign(key, std::move(value));
    }

    bool Remove(const K& key) {
        auto hold = lockMap.Lock(key);
        Shard& s = ShardOf(key);
        std::unique_lock guard(s.mutex);
        return s.entries.erase(key) != 0;
    }

    // function(hasKey, current) -> the new value, or none to remove the key. The current value is V{}
    // when the key is absent. An exception from the function leaves the entry as it was.
    template <class F>
    std::optional<V> Compute(const K& key, F&& function) {
        auto hold = lockMap.Lock(key);
        std::optional<V> current = TryGetValue(key);
        std::optional<V> result = current ? function(true, *current) : function(false, V{});
        if (result)
            Set(key, *result);
        else
            Remove(key);
        return result;
    }

    // When the key is present: ifPresent(current) -> new value or none (removes); returns (true, the
    // new value). When absent: (false, none), ifPresent is not called.
    template <class F>
    std::pair<bool, std::optional<V>> ComputeIfPresent(const K& key, F&& ifPresent) {
        auto hold = lockMap.Lock(key);
        std::optional<V> current = TryGetValue(key);
        if (!current) return {false, std::nullopt};
        std::optional<V> result = ifPresent(*current);
        if (result)
            Set(key, *result);
        else
            Remove(key);
        return {true, std::move(result)};
    }

    std::optional<V> TryGetValue(const K& key) const {
        const Shard& s = ShardOf(key);
        std::shared_lock guard(s.mutex);
        auto it = s.entries.find(key);
        if (it == s.entries.end()) return std::nullopt;
        return it->second;
    }

    bool ContainsKey(const K& key) const {
        const Shard& s = ShardOf(key);
        std::shared_lock guard(s.mutex);
        return s.entries.count(key) != 0;
    }

    // Every entry, each either before or after any concurrent update of it.
    std::vector<std::pair<K, V>> Snapshot() const {
        std::vector<std::pair<K, V>> out;
        for (const Shard& s : shards_) {
            std::shared_lock guard(s.mutex);
            out.insert(out.end(), s.entries.begin(), s.entries.end());
        }
        return out;
    }

    size_t Count() const {
        size_t n = 0;
        for (const Shard& s : shards_) {
            std::shared_lock guard(s.mutex);
            n += s.entries.size();
        }
        return n;
    }

    LockMap<K, Hash> lockMap;

private:
    // Enough shards that threads on different keys rarely meet, each on its own cache line.
    static constexpr size_t kShards = 128;
    struct alignas(64) Shard {
        mutable std::shared_mutex mutex;
        std::unordered_map<K, V, Hash> entries;
    };
    Shard& ShardOf(const K& key) { return shards_[Hash{}(key) % kShards]; }
    const Shard& ShardOf(const K& key) const { return shards_[Hash{}(key) % kShards]; }
    std::array<Shard, kShards> shards_;
};
