#include "sdk/core/VEvent.h"

#include <exception>
#include <string>

#include "platform/Log.h"

VEvent::VEvent() : list_(std::make_shared<const List>()) {}

uint64_t VEvent::Add(Handler handler) {
    const uint64_t id = ++nextId_;
    auto shared = std::make_shared<const Handler>(std::move(handler));
    std::shared_ptr<const List> current = list_.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        next->push_back(Entry{id, shared});
        if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return id;
    }
}

bool VEvent::Remove(uint64_t id) {
    std::shared_ptr<const List> current = list_.load();
    for (;;) {
        auto next = std::make_shared<List>();
        next->reserve(current->size());
        for (const Entry& e : *current)
            if (e.id != id) next->push_back(e);
        if (next->size() == current->size()) return false;
        if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return true;
    }
}

Subscription VEvent::Subscribe(Handler handler) {
    const uint64_t id = Add(std::move(handler));
    return Subscription([this, id] { Remove(id); });
}

void VEvent::Raise() const {
    std::shared_ptr<const List> snapshot = list_.load();
    for (const Entry& e : *snapshot) {
        try {
            (*e.handler)();
        } catch (const std::exception& ex) {
            Log::Error(std::string("SDK event handler failed: ") + ex.what());
        } catch (...) {
            Log::Error("SDK event handler failed");
        }
    }
}

size_t VEvent::Count() const { return list_.load()->size(); }

void VEvent::Clear() { list_.store(std::make_shared<const List>()); }
