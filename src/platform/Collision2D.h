#pragma once
#include "platform/Ref.h"
#include "platform/Vec.h"

class Collider2D;
class Rigidbody2D;
class GameObject;

// One point of a contact as the receiving collider sees it.
struct ContactPoint2D {
    Vector2 point;
    // Surface normal pointing from the other collider towards the receiving one.
    Vector2 normal;
    // Impulse the solver applied along the normal during the step (summed over the step's sub-steps).
    float normalImpulse = 0;
    float tangentImpulse = 0;
    // Negative while the shapes overlap.
    float separation = 0;
};

// What OnCollisionEnter2D/Stay2D/Exit2D receive: the other collider and body, and the contact points with
// their solver impulses. Enter carries the impulses of the first step of the contact, Stay those of each
// later step; Exit carries no points. The handles read as null once their target is destroyed (an Exit
// caused by destroying the other collider has no collider left to show).
class Collision2D {
public:
    Collision2D(Ref<Collider2D> collider, Ref<Collider2D> otherCollider, Ref<Rigidbody2D> rigidbody,
                Ref<Rigidbody2D> otherRigidbody, Vector2 relativeVelocity, const ContactPoint2D* points, int count,
                bool flipNormals)
        : collider_(collider), otherCollider_(otherCollider), rigidbody_(rigidbody), otherRigidbody_(otherRigidbody),
          relativeVelocity_(relativeVelocity), points_(points), count_(count), flip_(flipNormals) {}

    // The incoming collider and its body (null for a static collider).
    Collider2D* collider() const;
    Rigidbody2D* rigidbody() const;
    // The receiving collider and its body.
    Collider2D* otherCollider() const;
    Rigidbody2D* otherRigidbody() const;
    // The incoming collider's object.
    GameObject* gameObject() const;
    // Velocity of the incoming body relative to the receiving one, as the contact began (Enter, Exit) or
    // after this step (Stay).
    Vector2 relativeVelocity() const { return relativeVelocity_; }

    int contactCount() const { return count_; }
    ContactPoint2D GetContact(int i) const {
        ContactPoint2D c = points_[i];
        if (flip_) c.normal = -c.normal;
        return c;
    }

private:
    Ref<Collider2D> collider_, otherCollider_;
    Ref<Rigidbody2D> rigidbody_, otherRigidbody_;
    Vector2 relativeVelocity_;
    const ContactPoint2D* points_;
    int count_;
    bool flip_;
};
