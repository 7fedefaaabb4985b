#pragma once

class Collider2D;
class Transform;

// The press rule the fan, gate and lightning buttons share. A button is used up by the first body that
// enters it; only some bodies also switch its device: one on the trigger layer (for gates and lightning
// also the second trigger layer) or anything tagged "Bird".
class DeviceButton {
public:
    static bool Presses(const Collider2D& other, bool secondLayerToo);
    // The button's plate sinks by `depth` against its own up axis.
    static void PushDown(Transform& button, float depth);

    static constexpr const char* kAnimalTag = "Bird";
};
