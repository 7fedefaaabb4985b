#pragma once
#include <cstdint>
#include <functional>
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
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    size_t listenerCount() const { return entries_.size(); }

    void Invoke(Args... args) {
        // A copy: listeners may add or remove listeners (or destroy the control) while we call them.
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (e.owned && !e.owner) continue;
            e.listener(args...);
        }
    }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
        Ref<Component> owner;
        bool owned;
    };
    uint64_t Add(Listener listener, Ref<Component> owner) {
        const bool owned = static_cast<bool>(owner);
        entries_.push_back(Entry{++nextId_, std::move(listener), owner, owned});
        return nextId_;
    }
    std::vector<Entry> entries_;
    uint64_t nextId_ = 0;
};
