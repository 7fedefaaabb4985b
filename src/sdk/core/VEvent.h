#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Subscription.h"

// An SDK event. Handlers may be added and removed from any thread at any time, also from a handler: the
// handler list is immutable, a change publishes a new list, and Raise calls the handlers of the list
// present when it starts, in the order they were added, with no lock held. A handler that throws is
// logged and skipped; the others still run.
class VEvent {
public:
    using Handler = std::function<void()>;

    VEvent();
    VEvent(const VEvent&) = delete;
    VEvent& operator=(const VEvent&) = delete;

    // Returns the id that Remove takes.
    uint64_t Add(Handler handler);
    bool Remove(uint64_t id);
    // Add, with a subscription that removes the handler when disposed (the event must outlive it).
    [[nodiscard]] Subscription Subscribe(Handler handler);

    void Raise() const;
    size_t Count() const;
    void Clear();

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> Snapshot() const;

    // Guards only the swap of the list pointer, never a handler call.
    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_;
    std::atomic<uint64_t> nextId_{0};
};
