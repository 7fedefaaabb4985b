#pragma once
#include "sdk/core/VQueue.h"

// A VQueue that drops its oldest element to make room: Enqueue first drops one element when the count
// is already above maxSize, so the queue holds at most maxSize + 1 elements.
template <class T>
class VLimitQueue : public VQueue<T> {
public:
    explicit VLimitQueue(int maxSize) : maxSize_(maxSize) {}

    void Enqueue(T item) override {
        std::lock_guard guard(this->mutex_);
        if (static_cast<long long>(this->items_.size()) > maxSize_) this->items_.pop_front();
        this->items_.push_back(std::move(item));
    }

    int maxSize() const { return maxSize_; }

private:
    const int maxSize_;
};
