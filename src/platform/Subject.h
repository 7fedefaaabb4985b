#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Subscription.h"

// A broadcast channel: Push delivers synchronously, in subscription order, to the subscribers present
// when the push starts. Nothing is replayed to later subscribers.
template <class T>
class Subject {
public:
    Subject() : state_(std::make_shared<State>()) {}

    void Push(const T& value) {
        // Held for the push: a handler may drop the last reference to this channel.
        std::shared_ptr<State> keep = state_;
        State& s = *keep;
        const size_t count = s.entries.size();
        ++s.depth;
        for (size_t i = 0; i < count; ++i) {
            // Index access: a handler may subscribe (append) while we deliver.
            if (s.entries[i].link->Delivers()) s.entries[i].handler(value);
        }
        if (--s.depth == 0) s.Compact();
    }

    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler) {
        State& s = *state_;
        if (s.depth == 0) s.Compact();
        auto link = std::make_shared<SubscriptionLink>();
        s.entries.push_back(Entry{link, std::move(handler)});
        return Subscription(std::move(link));
    }

    size_t SubscriberCount() const {
        size_t n = 0;
        for (auto& e : state_->entries) n += e.link->Delivers() ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        std::shared_ptr<SubscriptionLink> link;
        std::function<void(const T&)> handler;
    };
    struct State {
        std::vector<Entry> entries;
        int depth = 0;
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return !e.link->Delivers(); });
        }
    };
    std::shared_ptr<State> state_;
};
