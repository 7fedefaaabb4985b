#pragma once
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "platform/Collision2D.h"
#include "platform/IdMap.h"
#include "platform/Ref.h"

class b2Body;
class Collider2D;
class Rigidbody2D;

// Turns Box2D's per-fixture contacts into the per-collider calls components receive. During a step it
// only records (begins, ends, solver impulses); after the step it takes a snapshot of everything that
// happened and then delivers it, so a callback may destroy, create or change bodies freely: the snapshot
// holds handles, not Box2D pointers. Calls are made in the order Box2D reports and solves contacts,
// which depends only on the order bodies were made, never on pointer values. Stay goes only to components
// that override it.
//
// A collider made of several fixtures (a polygon split into convex pieces, a capsule) still gives one
// Enter, one Stay per step and one Exit per pair of colliders. Contacts that end between steps (a collider
// resized, moved to another body, switched to another body type, disabled or destroyed) end the pair only
// if it is still apart after the next step, so resizing a trigger does not report its occupants leaving
// and entering again, while a collider that is really gone is reported gone one step later.
class ContactTracker final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // Number of the step about to run; impulses and begins are stamped with it.
    void SetStep(uint32_t step) { step_ = step; }
    // Set around the world's step: ends outside it are provisional (see above).
    void SetInStep(bool inStep) { inStep_ = inStep; }
    // After a step: the calls of that step, plus ends that happened between steps.
    void Dispatch();
    bool dispatching() const { return dispatching_; }
    // Forgets every contact (the world is being replaced).
    void Clear();

private:
    enum class Kind : uint8_t { Enter, Stay, Exit, TriggerEnter, TriggerExit };
    struct Pair {
        uint32_t serial = 0;
        uint64_t key = 0;
        // The two colliders as Box2D first reported them (A, B), their bodies as the pair began.
        uint64_t handleA = 0, handleB = 0;
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> ra, rb;
        int touching = 0;
        bool sensor = false;
        bool orphan = false;
        Vector2 relativeVelocity;  // velocity of B relative to A as the pair began
        uint32_t eventStep = 0;
        uint32_t eventIndex = 0;
        uint32_t nextFree = 0;
    };
    struct ContactState {
        b2Contact* contact = nullptr;  // null once ended
        // Kept from the begin so reading a solved contact touches neither fixtures nor shapes.
        const b2Body* bodyA = nullptr;
        const b2Body* bodyB = nullptr;
        float radiusA = 0, radiusB = 0;
        uint32_t pair = 0;
        bool swapped = false;  // fixture A of the contact belongs to the pair's B
        uint32_t impulseStep = 0;  // step it was last solved in
        int count = 0;
        ContactPoint2D points[2];  // normals in the pair's orientation (from A to B)
        Vector2 relativeVelocity;  // of B relative to A after the solve
        uint32_t nextFree = 0;
    };
    struct Event {
        Kind kind = Kind::Enter;
        uint32_t pair = IdMap::kMissing;
        uint32_t serial = 0;
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> ra, rb;
        Vector2 relativeVelocity;
        uint32_t first = 0, count = 0;
    };
    struct Solved {
        b2Contact* contact;
        uint32_t state;
    };
    struct PointItem {
        uint32_t event;
        ContactPoint2D point;
    };

    uint32_t NewPair();
    void FreePair(uint32_t index);
    void EndPair(uint32_t index, std::vector<Event>& out);
    Event EventOf(Kind kind, const Pair& p, uint32_t index) const;
    void Snapshot();
    void Deliver(const Event& e);
    void DeliverCollision(Kind kind, const Ref<Collider2D>& a, const Ref<Collider2D>& b, const Ref<Rigidbody2D>& ra,
                          const Ref<Rigidbody2D>& rb, Vector2 relativeVelocity, const ContactPoint2D* points, int count);
    template <class F>
    static void ForEachReceiverOf(Collider2D& collider, bool stay, F&& call);

    uint32_t step_ = 0;
    bool inStep_ = false;
    bool dispatching_ = false;
    uint32_t nextSerial_ = 1;
    IdMap contactIndex_, pairIndex_;
    std::vector<ContactState> contacts_;
    std::vector<Pair> pairs_;
    uint32_t freeContact_ = IdMap::kMissing, freePair_ = IdMap::kMissing;
    std::vector<uint32_t> orphans_;
    std::vector<Solved> solved_;
    std::vector<uint32_t> stays_;  // contact records of pairs touching through that one contact
    std::vector<Event> pending_, events_;
    std::vector<PointItem> items_;
    std::vector<ContactPoint2D> points_;
};
