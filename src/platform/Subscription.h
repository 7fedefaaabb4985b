#pragma once
#include <cstdint>
#include <functional>
#include <memory>

class GameObject;

// Shared by a channel entry and the Subscription that owns it: the channel asks it before each delivery.
struct SubscriptionLink {
    bool disposed = false;
    // Set by AddTo: delivery stops as soon as this object is marked for destruction.
    bool bound = false;
    uint32_t ownerIndex = 0, ownerGeneration = 0;
    // Extra clean-up for subscriptions that are not channel entries.
    std::function<void()> onDispose;

    bool Delivers() const;
};

// A live subscription. Move-only; disposing or destroying it stops delivery.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<SubscriptionLink> link) : link_(std::move(link)) {}
    // A subscription whose disposal runs the given function.
    explicit Subscription(std::function<void()> dispose) : link_(std::make_shared<SubscriptionLink>()) {
        link_->onDispose = std::move(dispose);
    }
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            link_ = std::move(other.link_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (!link_) return;
        auto link = std::move(link_);
        link->disposed = true;
        if (link->onDispose) {
            auto f = std::move(link->onDispose);
            link->onDispose = nullptr;
            f();
        }
    }
    bool active() const { return link_ && !link_->disposed; }
    // Hands the subscription to an object: nothing is delivered once the object is marked for destruction,
    // and the subscription is disposed with it.
    void AddTo(GameObject& owner);

private:
    std::shared_ptr<SubscriptionLink> link_;
};
