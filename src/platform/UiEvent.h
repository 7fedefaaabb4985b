#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

// The listener list of an interface control (a button's click, a scroll view's value change). Listeners
// run synchronously, in the order added, those present when Invoke starts. A listener added with an owner
// is skipped once that owner is destroyed, so a panel's handler never reaches a dead panel.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    uint64_t AddListener(Listener listener) { return Add(std::move(listener), Ref<Component>()); }
    uint64_t AddListener(Component& owner, Listener listener) { return Add(std::move(listener), Ref<Component>(&owner)); }
    void RemoveListener(uint64_t id) {
        for (auto& e : entries_)
            if (e->id == id) e->removed = true;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        Compact();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& e : entries_) n += !e->removed;
        return n;
    }

    void Invoke(Args... args) {
        // Listeners may add or remove listeners while we call them: those added now wait for the next
        // Invoke, removed ones are skipped, and the list is tidied once the outermost Invoke ends.
        ++depth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> e = entries_[i];  // stays alive while it runs
            if (e->removed || (e->owned && !e->owner)) continue;
            e->listener(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
        Ref<Component> owner;
        bool owned;
        bool removed = false;
    };
    uint64_t Add(Listener listener, Ref<Component> owner) {
        const bool owned = static_cast<bool>(owner);
        entries_.push_back(std::make_shared<Entry>(Entry{++nextId_, std::move(listener), owner, owned}));
        return nextId_;
    }
    void Compact() {
        if (depth_ == 0) std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    uint64_t nextId_ = 0;
    int depth_ = 0;
};
