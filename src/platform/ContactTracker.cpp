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
// may want to wake up on a hit); for Stay only those that take it. Index loop: a handler may add
// components (they wait for the next call) or destroy the object.
template <class F>
void ForEachReceiver(GameObject& object, bool stay, F&& call) {
    if (object.IsDestroying() || !object.activeInHierarchy()) return;
    const size_t count = object.components().size();
    Ref<GameObject> guard;
    for (size_t i = 0; i < count; ++i) {
        Component* c = object.components()[i].get();
        if ((stay && !c->WantsHook(Component::kCollisionStay)) || c->IsDestroying()) continue;
        if (!guard) guard = &object;
        call(*c);
        if (!guard || object.IsDestroying() || !object.activeInHierarchy()) return;
    }
}

bool AnyReceiver(const GameObject& object) {
    for (auto& c : object.components())
        if (c->WantsHook(Component::kCollisionStay)) return true;
    return false;
}

}  // namespace

// The collider's object, then its body's object when that is another one.
template <class F>
void ContactTracker::ForEachReceiverOf(Collider2D& collider, bool stay, F&& call) {
    Rigidbody2D* body = collider.bodyElsewhere_ ? collider.attachedRigidbody() : nullptr;
    if (!body || &body->gameObject() == &collider.gameObject()) {
        ForEachReceiver(collider.gameObject(), stay, call);
        return;
    }
    Ref<GameObject> bodyObject(&body->gameObject());
    ForEachReceiver(collider.gameObject(), stay, call);
    if (GameObject* o = bodyObject.Get()) ForEachReceiver(*o, stay, call);
}

// Whether anything on either side takes OnCollisionStay2D; pairs nobody listens to are not gathered.
bool ContactTracker::WantsStay(const Ref<Collider2D>& a, const Ref<Collider2D>& b) {
    for (const Collider2D* c : {a.Get(), b.Get()}) {
        if (!c) continue;
        if (AnyReceiver(c->gameObject())) return true;
        if (!c->bodyElsewhere_) continue;
        if (const Rigidbody2D* body = c->attachedRigidbody(); body && AnyReceiver(body->gameObject())) return true;
    }
    return false;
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
    s.contact = contact;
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
    contact->GetWorldManifold(&wm);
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
    const Vector2 va = Velocity(contact->GetFixtureA()->GetBody()), vb = Velocity(contact->GetFixtureB()->GetBody());
    s.relativeVelocity = (vb - va) * flip;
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
    // bodies asleep) has nothing new to report.
    for (const Solved& solved : solved_) {
        const ContactState& s = contacts_[solved.state];
        if (s.contact != solved.contact) continue;  // ended later in the step
        Pair& p = pairs_[s.pair];
        if (p.sensor) continue;
        if (p.eventStep != step_) {
            p.eventStep = step_;
            if (!WantsStay(p.a, p.b)) {
                p.eventIndex = IdMap::kMissing;
                continue;
            }
            p.eventIndex = static_cast<uint32_t>(events_.size());
            Event e = EventOf(Kind::Stay, p, s.pair);
            e.relativeVelocity = s.relativeVelocity;
            events_.push_back(e);
        }
        if (p.eventIndex == IdMap::kMissing) continue;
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
                ForEachReceiverOf(*ca, false, [&](Component& c) {
                    if (Collider2D* other = refB.Get()) enter ? c.OnTriggerEnter2D(*other) : c.OnTriggerExit2D(*other);
                });
            if (receiveB && refB && !refB->IsDestroying())
                ForEachReceiverOf(*refB, false, [&](Component& c) {
                    if (Collider2D* other = refA.Get()) enter ? c.OnTriggerEnter2D(*other) : c.OnTriggerExit2D(*other);
                });
            return;
        }
        case Kind::Enter:
        case Kind::Stay:
        case Kind::Exit: {
            // Enter and Stay need both colliders; Exit is also told when the other one is already gone.
            if (e.kind != Kind::Exit && (!ca || !cb)) return;
            const Ref<Rigidbody2D>& ra = ca ? ca->attached_ : e.ra;
            const Ref<Rigidbody2D>& rb = cb ? cb->attached_ : e.rb;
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
            const bool stay = e.kind == Kind::Stay;
            if (receiveA) ForEachReceiverOf(*ca, stay, call(forA));
            Collider2D* cb2 = e.b.Get();
            if (receiveB && cb2 && !cb2->IsDestroying()) ForEachReceiverOf(*cb2, stay, call(forB));
            return;
        }
    }
}

void ContactTracker::Dispatch() {
    dispatching_ = true;
    Snapshot();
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
    solved_.clear();
    pending_.clear();
    events_.clear();
    items_.clear();
    points_.clear();
    inStep_ = false;
}
