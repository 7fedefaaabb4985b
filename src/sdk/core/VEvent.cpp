/*
 * Keeps the handlers in an immutable list that Add, Remove and Clear replace under the mutex,
 * while Raise and Count work on a snapshot. A Raise under way therefore still calls a handler that
 * was removed after it started. Entries share their handler, so copying a list copies no
 * std::function.
 */
#include "sdk/core/VEvent.h"

#include <exception>
#include <string>

#include "platform/Log.h"

VEvent::VEvent() : list_(std::make_shared<const List>()) {}

std::shared_ptr<const VEvent::List> VEvent::Snapshot() const {
    std::lock_guard guard(mutex_);
    return list_;
}

uint64_t VEvent::Add(Handler handler) {
    // Ids start at 1 and continue after Remove or Clear, so an old id cannot hit a newer handler.
    const uint64_t id = ++nextId_;
    auto shared = std::make_shared<const Handler>(std::move(handler));
    std::lock_guard guard(mutex_);
    auto next = std::make_shared<List>(*list_);
    next->push_back(Entry{id, std::move(shared)});
    list_ = std::move(next);
    return id;
}

bool VEvent::Remove(uint64_t id) {
    std::lock_guard guard(mutex_);
    auto next = std::make_shared<List>();
    next->reserve(list_->size());
    for (const Entry& e : *list_)
        if (e.id != id) next->push_back(e);
    // Equal sizes mean no entry had this id, so the current list stays published.
    if (next->size() == list_->size()) return false;
    list_ = std::move(next);
    return true;
}

Subscription VEvent::Subscribe(Handler handler) {
    const uint64_t id = Add(std::move(handler));
    return Subscription([this, id] { Remove(id); });
}

void VEvent::Raise() const {
    // The local pointer keeps the list and its handlers alive even if one of them calls Clear.
    std::shared_ptr<const List> snapshot = Snapshot();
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

size_t VEvent::Count() const { return Snapshot()->size(); }

void VEvent::Clear() {
    auto empty = std::make_shared<const List>();
    std::lock_guard guard(mutex_);
    list_ = std::move(empty);
}
