/*
 * Simulates one fixed step, only while automatic simulation is off.
 */
#include "world/PhysicBird.h"

#include "platform/Physics2D.h"
#include "platform/Time.h"

void PhysicBird::FixedUpdate() {
    if (!Physics2D::autoSimulation()) Physics2D::Simulate(Time::fixedDeltaTime());
}
