#pragma once
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

// A multi-producer, multi-consumer FIFO queue that can be drained at once. Every operation is one short
// critical section, so it may be used from any thread, the main thread included.
template <class T>
class VQueue {
public:
    VQueue() = default;
    VQueue(const VQueue&) = delete;
    VQueue& operator=(const VQueue&) = delete;
    virtual ~VQueue() = default;

    virtual void Enqueue(T item) {
        std::lock_guard guard(mutex_);
        items_.push_back(std::move(item));
    }

    std::optional<T> TryDequeue() {
        std::lock_guard guard(mutex_);
        if (items_.empty()) return std::nullopt;
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

    size_t Count() const {
        std::lock_guard guard(mutex_);
        return items_.size();
    }

    // Removes every element and returns them in queue order.
    std::vector<T> Clear() {
        std::lock_guard guard(mutex_);
        std::vector<T> out(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
        items_.clear();
        return out;
    }

    // Enqueues the elements in the collection's order.
    template <class Range>
    void EnqueueAll(Range&& items) {
        for (auto&& item : items) Enqueue(std::forward<decltype(item)>(item));
    }

protected:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};
