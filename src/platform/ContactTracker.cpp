#include "platform/ContactTracker.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/PhysicsHandles.h"
#include "platform/Rigidbody2D.h"

namespace {
uint64_t PairKey(uint64_t a, uint64_t b) {
    uint64_t ia = static_cast<uint32_t>(a), ib = static_cast<uint32_t>(b);
    return ia < ib ? (ia << 32) | ib : (ib << 32) | ia;
}

Vector2 Velocity(const b2Body* body) {
    const b2Vec2& v = body->GetLinearVelocity();
    return {v.x, v.y};
}

// Every component of the object that is not on its way out, including disabled ones (a disabled script
// may want to wake up on a hit); for Stay, which comes every step, only those that override it. Index
// loop: a handler may add components (they wait for the next call) or destroy the object.
template <class F>
void ForEachReceiver(GameObject& object, bool stay, F&& call) {
    if (object.IsDestroying() || !object.activeInHierarchy()) return;
    const auto& components = object.components();
    const size_t count = components.size();
    Ref<GameObject> guard;
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i].get();
        if ((stay && !c->WantsHook(Component::kCollisionStay)) || c->IsDestroying()) continue;
        if (i + 1 == count) {
            call(*c);  // nothing of the object is touched after the last one
            return;
        }
        if (!guard) guard = &object;
        call(*c);
        if (!guard || object.IsDestroying() || !object.activeInHierarchy()) return;
    }
}

}  // namespace

// The collider's object, then its body's object when that is another one.
template <class F>
void ContactTracker::ForEachReceiverOf(Collider2D& collider, bool stay, F&& call) {
    if (!collider.bodyElsewhere_) {
        ForEachReceiver(collider.gameObject(), stay, call);
        return;
    }
    Rigidbody2D* body = collider.attachedRigidbody();
    Ref<GameObject> bodyObject(body ? &body->gameObject() : nullptr);
    ForEachReceiver(collider.gameObject(), stay, call);
    if (GameObject* o = bodyObject.Get()) ForEachReceiver(*o, stay, call);
}

uint32_t ContactTracker::NewPair() {
    if (freePair_ != IdMap::kMissing) {
        uint32_t i = freePair_;
        freePair_ = pairs_[i].nextFree;
        pairs_[i] = Pair{};
        return i;
    }
    pairs_.emplace_back();
    return static_cast<uint32_t>(pairs_.size() - 1);
}

void ContactTracker::FreePair(uint32_t index) {
    pairs_[index].serial = 0;
    pairs_[index].orphan = false;
    pairs_[index].a.Reset();
    pairs_[index].b.Reset();
    pairs_[index].nextFree = freePair_;
    freePair_ = index;
}

ContactTracker::Event ContactTracker::EventOf(Kind kind, const Pair& p, uint32_t index) const {
    Event e;
    e.kind = kind;
    e.pair = index;
    e.serial = p.serial;
    e.a = p.a;
    e.b = p.b;
    e.ra = p.ra;
    e.rb = p.rb;
    e.relativeVelocity = p.relativeVelocity;
    return e;
}

void ContactTracker::EndPair(uint32_t index, std::vector<Event>& out) {
    const Pair& p = pairs_[index];
    out.push_back(EventOf(p.sensor ? Kind::TriggerExit : Kind::Exit, p, IdMap::kMissing));
    pairIndex_.Erase(p.key);
    FreePair(index);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    const uint64_t ha = fa->GetUserData().pointer, hb = fb->GetUserData().pointer;
    if (!ha || !hb) return;
    const uint64_t key = PairKey(ha, hb);
    uint32_t pi = pairIndex_.Find(key);
    const bool sensor = fa->IsSensor() || fb->IsSensor();
    if (pi != IdMap::kMissing) {
        // A left-over pair of a collider that is gone (its handle slot reused), or one that has since
        // become or stopped being a trigger, ends here; the new contact starts a pair of its own.
        const Pair& p = pairs_[pi];
        const bool same = (p.handleA == ha && p.handleB == hb) || (p.handleA == hb && p.handleB == ha);
        if ((!same || p.sensor != sensor) && p.touching == 0) {
            EndPair(pi, pending_);
            pi = IdMap::kMissing;
        }
    }
    if (pi == IdMap::kMissing) {
        pi = NewPair();
        Pair& p = pairs_[pi];
        p.serial = nextSerial_++;
        p.key = key;
        p.handleA = ha;
        p.handleB = hb;
        Collider2D* ca = UnpackHandle<Collider2D>(ha);
        Collider2D* cb = UnpackHandle<Collider2D>(hb);
        p.a = ca;
        p.b = cb;
        p.ra = ca ? ca->attachedRigidbody() : nullptr;
        p.rb = cb ? cb->attachedRigidbody() : nullptr;
        p.sensor = sensor;
        p.relativeVelocity = Velocity(fb->GetBody()) - Velocity(fa->GetBody());
        pairIndex_.Insert(key, pi);
        pending_.push_back(EventOf(p.sensor ? Kind::TriggerEnter : Kind::Enter, p, pi));
    }
    Pair& p = pairs_[pi];
    ++p.touching;

    uint32_t ci;
    if (freeContact_ != IdMap::kMissing) {
        ci = freeContact_;
        freeContact_ = contacts_[ci].nextFree;
    } else {
        contacts_.emplace_back();
        ci = static_cast<uint32_t>(contacts_.size() - 1);
    }
    ContactState& s = contacts_[ci];
    s = ContactState{};
    s.contact = contact;
    s.bodyA = fa->GetBody();
    s.bodyB = fb->GetBody();
    s.radiusA = fa->GetShape()->m_radius;
    s.radiusB = fb->GetShape()->m_radius;
    s.pair = pi;
    s.swapped = ha != p.handleA;
    contactIndex_.Insert(reinterpret_cast<uintptr_t>(contact), ci);
}

void ContactTracker::EndContact(b2Contact* contact) {
    const uint64_t ck = reinterpret_cast<uintptr_t>(contact);
    const uint32_t ci = contactIndex_.Find(ck);
    if (ci == IdMap::kMissing) return;
    contactIndex_.Erase(ck);
    const uint32_t pi = contacts_[ci].pair;
    contacts_[ci].contact = nullptr;
    contacts_[ci].nextFree = freeContact_;
    freeContact_ = ci;
    Pair& p = pairs_[pi];
    if (--p.touching > 0) return;
    if (!inStep_) {
        if (!p.orphan) {
            p.orphan = true;
            orphans_.push_back(pi);
        }
        return;
    }
    EndPair(pi, pending_);
}

void ContactTracker::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    const uint32_t ci = contactIndex_.Find(reinterpret_cast<uintptr_t>(contact));
    if (ci == IdMap::kMissing) return;
    ContactState& s = contacts_[ci];
    if (s.impulseStep != step_) {
        s.impulseStep = step_;
        solved_.push_back({contact, ci});
        for (ContactPoint2D& p : s.points) p.normalImpulse = p.tangentImpulse = 0;
    }
    // Read while the solver's data is at hand. A contact can be solved twice in one step (the regular
    // solve, then a time-of-impact sub-step): the impulses add up, the place is the latest.
    b2WorldManifold wm;
    wm.Initialize(contact->GetManifold(), s.bodyA->GetTransform(), s.radiusA, s.bodyB->GetTransform(), s.radiusB);
    const float flip = s.swapped ? -1.0f : 1.0f;
    s.count = std::min(impulse->count, 2);
    for (int i = 0; i < s.count; ++i) {
        ContactPoint2D& p = s.points[i];
        p.point = {wm.points[i].x, wm.points[i].y};
        p.normal = {flip * wm.normal.x, flip * wm.normal.y};
        p.normalImpulse += impulse->normalImpulses[i];
        p.tangentImpulse += impulse->tangentImpulses[i];
        p.separation = wm.separations[i];
    }
    const Vector2 va = Velocity(s.bodyA), vb = Velocity(s.bodyB);
    s.relativeVelocity = s.swapped ? va - vb : vb - va;
}

void ContactTracker::Snapshot() {
    events_.clear();
    items_.clear();
    for (Event& e : pending_) {
        if (e.kind == Kind::Enter && e.pair != IdMap::kMissing) {
            Pair& p = pairs_[e.pair];
            if (p.serial == e.serial) {
                p.eventStep = step_;
                p.eventIndex = static_cast<uint32_t>(events_.size());
            }
        }
        events_.push_back(e);
    }
    pending_.clear();

    // Contacts the solver visited this step, in its order; a continuing contact it did not visit (both
    // bodies asleep) has nothing new to report. A pair touching through one contact (nearly all) is
    // told straight from that contact's record; the points of an entering pair, or of one touching in
    // several places, are gathered first.
    stays_.clear();
    for (const Solved& solved : solved_) {
        const ContactState& s = contacts_[solved.state];
        if (s.contact != solved.contact) continue;  // ended later in the step
        Pair& p = pairs_[s.pair];
        if (p.sensor) continue;
        if (p.eventStep != step_) {
            if (p.touching == 1) {
                stays_.push_back(solved.state);
                continue;
            }
            p.eventStep = step_;
            p.eventIndex = static_cast<uint32_t>(events_.size());
            Event e = EventOf(Kind::Stay, p, s.pair);
            e.relativeVelocity = s.relativeVelocity;
            events_.push_back(e);
        }
        for (int i = 0; i < s.count; ++i) items_.push_back({p.eventIndex, s.points[i]});
    }
    solved_.clear();

    for (uint32_t pi : orphans_) {
        Pair& p = pairs_[pi];
        if (!p.orphan) continue;  // ended for good meanwhile
        p.orphan = false;
        if (p.touching == 0) EndPair(pi, events_);
    }
    orphans_.clear();

    // Group the points by event, keeping their order. Usually each event's points already follow one
    // another (one contact per pair, met once), and then they are taken as they are.
    bool grouped = true;
    uint32_t last = IdMap::kMissing;
    for (const PointItem& it : items_) {
        if (it.event != last && last != IdMap::kMissing && events_[it.event].count > 0) grouped = false;
        if (events_[it.event].count++ == 0) events_[it.event].first = static_cast<uint32_t>(&it - items_.data());
        last = it.event;
    }
    points_.resize(items_.size());
    if (grouped) {
        for (size_t i = 0; i < items_.size(); ++i) points_[i] = items_[i].point;
        return;
    }
    uint32_t offset = 0;
    for (Event& e : events_) {
        e.first = offset;
        offset += e.count;
        e.count = 0;
    }
    for (const PointItem& it : items_) {
        Event& e = events_[it.event];
        points_[e.first + e.count++] = it.point;
    }
}

void ContactTracker::Deliver(const Event& e) {
    if (e.kind != Kind::TriggerEnter && e.kind != Kind::TriggerExit) {
        DeliverCollision(e.kind, e.a, e.b, e.ra, e.rb, e.relativeVelocity, points_.data() + e.first,
                         static_cast<int>(e.count));
        return;
    }
    // A trigger call hands over the other collider itself, so both must still exist.
    Collider2D* ca = e.a.Get();
    Collider2D* cb = e.b.Get();
    if (!ca || !cb) return;
    const bool enter = e.kind == Kind::TriggerEnter;
    if (!ca->IsDestroying())
        ForEachReceiverOf(*ca, false, [&](Component& c) {
            if (Collider2D* other = e.b.Get()) enter ? c.OnTriggerEnter2D(*other) : c.OnTriggerExit2D(*other);
        });
    if (Collider2D* still = e.b.Get(); still && !still->IsDestroying())
        ForEachReceiverOf(*still, false, [&](Component& c) {
            if (Collider2D* other = e.a.Get()) enter ? c.OnTriggerEnter2D(*other) : c.OnTriggerExit2D(*other);
        });
}

void ContactTracker::DeliverCollision(Kind kind, const Ref<Collider2D>& a, const Ref<Collider2D>& b,
                                      const Ref<Rigidbody2D>& bodyA, const Ref<Rigidbody2D>& bodyB,
                                      Vector2 relativeVelocity, const ContactPoint2D* points, int count) {
    Collider2D* ca = a.Get();
    Collider2D* cb = b.Get();
    // Enter and Stay need both colliders; Exit is also told when the other one is already gone.
    if (kind != Kind::Exit && (!ca || !cb)) return;
    // The bodies they are on now; those they were on as the pair began for a collider that is gone.
    // Copies: a handler may destroy either collider.
    const Ref<Rigidbody2D> ra = ca ? ca->attached_ : bodyA;
    const Ref<Rigidbody2D> rb = cb ? cb->attached_ : bodyB;
    // Stored normals point from A to B; each side sees them pointing at itself. A side is skipped once
    // it is on its way out, also when the other side's handler has just destroyed it.
    const auto call = [kind](const Collision2D& col) {
        return [&col, kind](Component& c) {
            if (kind == Kind::Stay) c.OnCollisionStay2D(col);
            else if (kind == Kind::Enter) c.OnCollisionEnter2D(col);
            else c.OnCollisionExit2D(col);
        };
    };
    const bool stay = kind == Kind::Stay;
    if (ca && !ca->IsDestroying()) {
        const Collision2D forA(b, a, rb, ra, relativeVelocity, points, count, true);
        ForEachReceiverOf(*ca, stay, call(forA));
        cb = b.Get();
    }
    if (cb && !cb->IsDestroying()) {
        const Collision2D forB(a, b, ra, rb, -relativeVelocity, points, count, false);
        ForEachReceiverOf(*cb, stay, call(forB));
    }
}

void ContactTracker::Dispatch() {
    dispatching_ = true;
    Snapshot();
    // Nothing is added to these while delivering: ends caused by handlers wait in pending_ for the next
    // step. A handler may end a contact or a pair, but records are only reused inside a step.
    for (const Event& e : events_) Deliver(e);
    for (uint32_t ci : stays_) {
        const ContactState& s = contacts_[ci];
        const Pair& p = pairs_[s.pair];
        if (!s.contact) continue;  // ended by an earlier handler
        DeliverCollision(Kind::Stay, p.a, p.b, p.ra, p.rb, s.relativeVelocity, s.points, s.count);
    }
    dispatching_ = false;
}

void ContactTracker::Clear() {
    contactIndex_.Clear();
    pairIndex_.Clear();
    contacts_.clear();
    pairs_.clear();
    freeContact_ = freePair_ = IdMap::kMissing;
    orphans_.clear();
    solved_.clear();
    stays_.clear();
    pending_.clear();
    events_.clear();
    items_.clear();
    points_.clear();
    inStep_ = false;
}
