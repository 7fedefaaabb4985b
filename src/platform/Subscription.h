#pragma once
#include <functional>
#include <memory>

class GameObject;

// A live subscription to a channel. Move-only; disposing or destroying it stops delivery.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
    Subscription(Subscription&& other) noexcept : dispose_(std::move(other.dispose_)) { other.dispose_ = nullptr; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            dispose_ = std::move(other.dispose_);
            other.dispose_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (dispose_) {
            auto d = std::move(dispose_);
            dispose_ = nullptr;
            d();
        }
    }
    // Hands the subscription to an object: disposed when that object is destroyed.
    void AddTo(GameObject& owner);

private:
    std::function<void()> dispose_;
};
