/*
 * Reports an animal when the entering collider or its rigidbody's object is tagged "Bird", so
 * untagged child colliders count too.
 */
#include "world/TriggerBird.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"

void TriggerBird::OnTriggerEnter2D(Collider2D& other) {
    const Rigidbody2D* body = other.attachedRigidbody();
    if (other.gameObject().CompareTag("Bird") || (body && body->gameObject().CompareTag("Bird"))) OnAnimalEnter();
}
