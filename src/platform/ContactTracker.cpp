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
// may want to wake up on a hit). Index loop: a handler may add components or destroy the object.
template <class F>
void ForEachReceiver(GameObject& object, F&& call) {
    Ref<GameObject> guard(&object);
    const size_t count = object.components().size();
    for (size_t i = 0; i < count && guard && i < object.components().size(); ++i) {
        if (object.IsDestroying() || !object.activeInHierarchy()) return;
        Component* c = object.components()[i].get();
        if (!c->IsDestroying()) call(*c);
    }
}

// The collider's object, then its body's object when that is another one.
template <class F>
void ForEachReceiverOf(Collider2D& collider, F&& call) {
    Ref<Rigidbody2D> body(collider.attachedRigidbody());
    Ref<GameObject> bodyObject(body ? &body->gameObject() : nullptr);
    ForEachReceiver(collider.gameObject(), call);
    if (bodyObject && bodyObject.Get() != &collider.gameObject()) ForEachReceiver(*bodyObject, call);
}
}  // namespace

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
    if (pi != IdMap::kMissing) {
        const Pair& p = pairs_[pi];
        const bool same = (p.handleA == ha && p.handleB == hb) || (p.handleA == hb && p.handleB == ha);
        if (!same) {  // a left-over pair of a collider that is gone and whose slot was reused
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
        p.sensor = fa->IsSensor() || fb->IsSensor();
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
        s.count = 0;
        s.normalImpulse[0] = s.normalImpulse[1] = 0;
        s.tangentImpulse[0] = s.tangentImpulse[1] = 0;
    }
    // A contact can be solved twice in one step (the regular solve, then a time-of-impact sub-step).
    const int n = std::min(impulse->count, 2);
    for (int i = 0; i < n; ++i) {
        s.normalImpulse[i] += impulse->normalImpulses[i];
        s.tangentImpulse[i] += impulse->tangentImpulses[i];
    }
    s.count = std::max(s.count, n);
}

void ContactTracker::Snapshot(b2World& world) {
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

    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        const uint32_t ci = contactIndex_.Find(reinterpret_cast<uintptr_t>(c));
        if (ci == IdMap::kMissing) continue;
        const ContactState& s = contacts_[ci];
        Pair& p = pairs_[s.pair];
        if (p.sensor) continue;
        const bool solved = s.impulseStep == step_;
        uint32_t ev;
        if (p.eventStep == step_) {
            ev = p.eventIndex;
        } else {
            // A continuing contact the solver did not visit (both bodies asleep) reports nothing new.
            if (!solved) continue;
            ev = static_cast<uint32_t>(events_.size());
            Event e = EventOf(Kind::Stay, p, s.pair);
            const b2Body* bodyA = (s.swapped ? c->GetFixtureB() : c->GetFixtureA())->GetBody();
            const b2Body* bodyB = (s.swapped ? c->GetFixtureA() : c->GetFixtureB())->GetBody();
            e.relativeVelocity = Velocity(bodyB) - Velocity(bodyA);
            events_.push_back(e);
            p.eventStep = step_;
            p.eventIndex = ev;
        }
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        const int n = c->GetManifold()->pointCount;
        for (int i = 0; i < n; ++i) {
            ContactPoint2D cp;
            cp.point = {wm.points[i].x, wm.points[i].y};
            cp.normal = s.swapped ? Vector2{-wm.normal.x, -wm.normal.y} : Vector2{wm.normal.x, wm.normal.y};
            if (solved && i < s.count) {
                cp.normalImpulse = s.normalImpulse[i];
                cp.tangentImpulse = s.tangentImpulse[i];
            }
            cp.separation = wm.separations[i];
            items_.push_back({ev, cp});
        }
    }

    for (uint32_t pi : orphans_) {
        Pair& p = pairs_[pi];
        if (!p.orphan) continue;  // ended for good meanwhile
        p.orphan = false;
        if (p.touching == 0) EndPair(pi, events_);
    }
    orphans_.clear();

    // Group the points by event, keeping their order.
    for (Event& e : events_) e.count = 0;
    for (const PointItem& it : items_) ++events_[it.event].count;
    uint32_t offset = 0;
    for (Event& e : events_) {
        e.first = offset;
        offset += e.count;
        e.count = 0;
    }
    points_.resize(items_.size());
    for (const PointItem& it : items_) {
        Event& e = events_[it.event];
        points_[e.first + e.count++] = it.point;
    }
}

void ContactTracker::Deliver(const Event& e) {
    Collider2D* ca = e.a.Get();
    Collider2D* cb = e.b.Get();
    const bool receiveA = ca && !ca->IsDestroying();
    const bool receiveB = cb && !cb->IsDestroying();
    switch (e.kind) {
        case Kind::TriggerEnter:
        case Kind::TriggerExit: {
            if (!ca || !cb) return;
            Ref<Collider2D> refA(ca), refB(cb);
            const bool enter = e.kind == Kind::TriggerEnter;
            if (receiveA)
                ForEachReceiverOf(*ca, [&](Component& c) {
                    if (Collider2D* other = refB.Get()) enter ? c.OnTriggerEnter2D(*other) : c.OnTriggerExit2D(*other);
                });
            if (receiveB && refB && !refB->IsDestroying())
                ForEachReceiverOf(*refB, [&](Component& c) {
                    if (Collider2D* other = refA.Get()) enter ? c.OnTriggerEnter2D(*other) : c.OnTriggerExit2D(*other);
                });
            return;
        }
        case Kind::Enter:
        case Kind::Stay:
        case Kind::Exit: {
            // Enter and Stay need both colliders; Exit is also told when the other one is already gone.
            if (e.kind != Kind::Exit && (!ca || !cb)) return;
            Ref<Rigidbody2D> ra = ca ? Ref<Rigidbody2D>(ca->attachedRigidbody()) : e.ra;
            Ref<Rigidbody2D> rb = cb ? Ref<Rigidbody2D>(cb->attachedRigidbody()) : e.rb;
            const ContactPoint2D* points = points_.data() + e.first;
            const int count = static_cast<int>(e.count);
            // Stored normals point from A to B; each side sees them pointing at itself.
            const Collision2D forA(e.b, e.a, rb, ra, e.relativeVelocity, points, count, true);
            const Collision2D forB(e.a, e.b, ra, rb, -e.relativeVelocity, points, count, false);
            auto call = [&](const Collision2D& col) {
                return [&col, kind = e.kind](Component& c) {
                    if (kind == Kind::Enter) c.OnCollisionEnter2D(col);
                    else if (kind == Kind::Stay) c.OnCollisionStay2D(col);
                    else c.OnCollisionExit2D(col);
                };
            };
            if (receiveA) ForEachReceiverOf(*ca, call(forA));
            Collider2D* cb2 = e.b.Get();
            if (receiveB && cb2 && !cb2->IsDestroying()) ForEachReceiverOf(*cb2, call(forB));
            return;
        }
    }
}

void ContactTracker::Dispatch(b2World& world) {
    dispatching_ = true;
    Snapshot(world);
    // Events are not added to while delivering: ends caused by handlers wait in pending_ for the next step.
    for (const Event& e : events_) Deliver(e);
    dispatching_ = false;
}

void ContactTracker::Clear() {
    contactIndex_.Clear();
    pairIndex_.Clear();
    contacts_.clear();
    pairs_.clear();
    freeContact_ = freePair_ = IdMap::kMissing;
    orphans_.clear();
    pending_.clear();
    events_.clear();
    items_.clear();
    points_.clear();
    inStep_ = false;
}
