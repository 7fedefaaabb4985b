/*
 * Opens a gate after a press. Start stores where the gate stands, the first contact spends the
 * button, and a qualifying body sinks the plate and starts MoveGate, which lowers the gate frame
 * by frame. Travel is measured from the stored position, so Start has to run before the press.
 */
#include "world/devices/GateTrigger.h"

#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "world/devices/DeviceButton.h"

void GateTrigger::Fields(FieldVisitor& v) {
    v.Field("gate", gate);
    v.Field("button", button);
    v.Field("travelFactor", travelFactor);
    v.Field("stepPerFrame", stepPerFrame);
}

void GateTrigger::Start() {
    if (Rigidbody2D* body = gate.Get()) gateStart = body->transform().position().xy();
}

void GateTrigger::OnTriggerEnter2D(Collider2D& other) {
    if (fired) return;
    fired = true;
    if (DeviceButton::Presses(other, true)) OpenGate();
}

void GateTrigger::OpenGate() {
    if (Transform* plate = button.Get()) DeviceButton::PushDown(*plate, kPressDepth);
    StartRoutine(*this, MoveGate());
}

Routine GateTrigger::MoveGate() {
    // Steps add up on a target of their own: a frame without a physics step must not lose its step.
    Vector2 target = gate ? gate->position() : Vector2{};
    for (;;) {
        co_await EndOfFrame{};
        Rigidbody2D* body = gate.Get();
        if (!body) co_return;
        Transform& t = body->transform();
        // With travelFactor 1 and a y scale of 2 the gate stops once it is 2 units from its start,
        // about 40 steps of 0.05.
        if (Vector2::Distance(gateStart, t.position().xy()) >= travelFactor * t.localScale().y) co_return;
        target = target - t.TransformDirection({0, 1}).normalized() * stepPerFrame;
        body->MovePosition(target);
    }
}
