#pragma once
#include <memory>
#include <thread>

template <class K, class Hash>
class LockMap;

// The hold of one key of a LockMap by one thread. It exists exactly while that thread holds the key;
// the same thread may take it again (codeDepth counts the nested holds) and must release it as often.
template <class K, class Hash = std::hash<K>>
class LockKey {
public:
    LockKey(LockMap<K, Hash>& map, K k) : lockMap(map), key(std::move(k)), threadId(std::this_thread::get_id()) {}
    LockKey(const LockKey&) = delete;
    LockKey& operator=(const LockKey&) = delete;

    // Succeeds only on the thread that created the hold, and then counts one more level.
    bool TryLock() {
        if (std::this_thread::get_id() != threadId) return false;
        ++codeDepth;
        return true;
    }
    // Releases one level; the outermost release frees the key for other threads. Call it on the
    // holding thread.
    void Dispose() {
        if (codeDepth-- == 1) lockMap.Unlock(key, this);
    }
    int Depth() const { return codeDepth; }

    // A scoped hold: releases one level when it goes away. Empty when the attempt failed.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(std::shared_ptr<LockKey> k) : key_(std::move(k)) {}
        Hold(Hold&& other) noexcept : key_(std::move(other.key_)) {}
        Hold& operator=(Hold&& other) noexcept {
            if (this != &other) {
                Dispose();
                key_ = std::move(other.key_);
            }
            return *this;
        }
        ~Hold() { Dispose(); }
        explicit operator bool() const { return key_ != nullptr; }
        LockKey* operator->() const { return key_.get(); }
        void Dispose() {
            if (auto k = std::move(key_)) k->Dispose();
        }

    private:
        std::shared_ptr<LockKey> key_;
    };

    LockMap<K, Hash>& lockMap;
    const K key;
    const std::thread::id threadId;

private:
    int codeDepth = 0;  // touched only by the holding thread
};
