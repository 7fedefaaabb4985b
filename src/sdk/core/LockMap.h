#pragma once
#include <array>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "sdk/core/LockKey.h"

// Per-key locks that one thread may enter repeatedly. A key is locked exactly while it has an entry;
// other threads spin (yielding) until the holder's outermost release removes it. Different keys never
// wait for each other beyond a short shard guard.
template <class K, class Hash = std::hash<K>>
class LockMap {
public:
    using Key = LockKey<K, Hash>;
    using Hold = typename Key::Hold;

    LockMap() = default;
    LockMap(const LockMap&) = delete;
    LockMap& operator=(const LockMap&) = delete;

    // One attempt: the existing hold of the key if there is one, else a new hold for this thread; the
    // result is held when that hold belongs to this thread.
    Hold TryLock(const K& key) {
        std::shared_ptr<Key> entry;
        {
            Shard& s = ShardOf(key);
            std::lock_guard guard(s.mutex);
            auto [it, added] = s.entries.try_emplace(key);
            if (added) it->second = std::make_shared<Key>(*this, key);
            entry = it->second;
        }
        if (!entry->TryLock()) return Hold();
        return Hold(std::move(entry));
    }

    // Attempts until the key is held, yielding the thread between attempts. No timeout, no fairness:
    // holds are short (one map update and its callback).
    Hold Lock(const K& key) {
        for (;;) {
            if (Hold h = TryLock(key)) return h;
            std::this_thread::yield();
        }
    }

    bool IsLocked(const K& key) const {
        const Shard& s = ShardOf(key);
        std::lock_guard guard(s.mutex);
        return s.entries.count(key) != 0;
    }

private:
    friend class LockKey<K, Hash>;
    // Enough shards that threads on different keys rarely meet, each on its own cache line.
    static constexpr size_t kShards = 128;
    struct alignas(64) Shard {
        mutable std::mutex mutex;
        std::unordered_map<K, std::shared_ptr<Key>, Hash> entries;
    };
    Shard& ShardOf(const K& key) { return shards_[Hash{}(key) % kShards]; }
    const Shard& ShardOf(const K& key) const { return shards_[Hash{}(key) % kShards]; }

    // Removes the key's entry if it is still this hold.
    void Unlock(const K& key, const Key* hold) {
        Shard& s = ShardOf(key);
        std::lock_guard guard(s.mutex);
        auto it = s.entries.find(key);
        if (it != s.entries.end() && it->second.get() == hold) s.entries.erase(it);
    }

    std::array<Shard, kShards> shards_;
};
