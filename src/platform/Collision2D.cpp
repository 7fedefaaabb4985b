#include "platform/Collision2D.h"

#include "platform/Collider2D.h"
#include "platform/Rigidbody2D.h"

Collider2D* Collision2D::collider() const { return collider_.Get(); }
Rigidbody2D* Collision2D::rigidbody() const { return rigidbody_.Get(); }
Collider2D* Collision2D::otherCollider() const { return otherCollider_.Get(); }
Rigidbody2D* Collision2D::otherRigidbody() const { return otherRigidbody_.Get(); }

GameObject* Collision2D::gameObject() const {
    Collider2D* c = collider_.Get();
    return c ? &c->gameObject() : nullptr;
}
