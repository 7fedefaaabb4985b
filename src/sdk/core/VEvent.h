#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Subscription.h"

// An SDK event. Adding and removing handlers is lock-free from any thread: the handler list is
// immutable, and a change publishes a new list with a compare-and-swap, retrying on a lost race.
// Raise calls the handlers present when it starts, in the order they were added; a handler that throws
// is logged and skipped, the others still run.
class VEvent {
public:
    using Handler = std::function<void()>;

    VEvent();
    VEvent(const VEvent&) = delete;
    VEvent& operator=(const VEvent&) = delete;

    // Returns the id that Remove takes.
    uint64_t Add(Handler handler);
    bool Remove(uint64_t id);
    // Add, with a subscription that removes the handler when disposed.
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
    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<uint64_t> nextId_{0};
};
