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
        State& s = *state_;
        const size_t count = s.entries.size();
        ++s.depth;
        for (size_t i = 0; i < count; ++i) {
            // Index access: a handler may subscribe (append) while we deliver.
            if (s.entries[i].live) s.entries[i].handler(value);
        }
        if (--s.depth == 0 && s.dead > 0) s.Compact();
    }

    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler) {
        State& s = *state_;
        const unsigned long id = ++s.nextId;
        s.entries.push_back(Entry{id, std::move(handler), true});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto st = weak.lock()) st->Remove(id);
        });
    }

    size_t SubscriberCount() const {
        size_t n = 0;
        for (auto& e : state_->entries) n += e.live ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        unsigned long id;
        std::function<void(const T&)> handler;
        bool live;
    };
    struct State {
        std::vector<Entry> entries;
        unsigned long nextId = 0;
        int depth = 0;
        size_t dead = 0;
        void Remove(unsigned long id) {
            for (auto& e : entries)
                if (e.id == id && e.live) {
                    e.live = false;
                    ++dead;
                }
            if (depth == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return !e.live; });
            dead = 0;
        }
    };
    std::shared_ptr<State> state_;
};
