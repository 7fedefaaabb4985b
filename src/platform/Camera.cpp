/*
 * Maintains the list of enabled cameras and converts points between world and screen. OnEnable and
 * OnDisable edit the list, and main and allCameras read it in enabling order. The two conversions
 * are inverses built on the same half extents, so a change to one needs the matching change in the
 * other.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace {
// Enabled cameras; stale handles (cameras of a finished engine) read as null and are skipped.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

void Camera::Fields(FieldVisitor& visitor) {
    visitor.Field("orthographicSize", orthographicSize);
    visitor.Field("backgroundColor", backgroundColor);
}

void Camera::OnEnable() {
    auto& list = Enabled();
    // Clearing dead handles here keeps them from piling up when a camera went away without
    // OnDisable.
    std::erase_if(list, [](const Ref<Camera>& c) { return !c; });
    list.push_back(this);
}

void Camera::OnDisable() {
    auto& list = Enabled();
    std::erase_if(list, [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

Camera* Camera::main() {
    for (const Ref<Camera>& c : Enabled())
        if (Camera* cam = c.Get(); cam && cam->gameObject().CompareTag("MainCamera")) return cam;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : Enabled())
        if (Camera* cam = c.Get()) out.push_back(cam);
    return out;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Transform& t = transform();
    Vector3 eye = t.position();
    // Rotating the offset by the negative angle undoes the camera's own turn, giving view
    // coordinates.
    float r = -t.rotation() * kDeg2Rad;
    float dx = world.x - eye.x, dy = world.y - eye.y;
    float vx = dx * std::cos(r) - dy * std::sin(r);
    float vy = dx * std::sin(r) + dy * std::cos(r);
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // Maps -halfW..halfW to 0..width: with size 5 and a 2000x1000 screen halfW is 10, so vx 5
    // gives 0.75 and pixel 1500.
    return {(vx / halfW * 0.5f + 0.5f) * static_cast<float>(pixelWidth()),
            (vy / halfH * 0.5f + 0.5f) * static_cast<float>(pixelHeight()), world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Transform& t = transform();
    Vector3 eye = t.position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // The same mapping backwards: pixel 1500 of 2000 gives 0.25 * 2 * 10 = 5.
    float vx = (screen.x / static_cast<float>(pixelWidth()) - 0.5f) * 2 * halfW;
    float vy = (screen.y / static_cast<float>(pixelHeight()) - 0.5f) * 2 * halfH;
    float r = t.rotation() * kDeg2Rad;
    return {eye.x + vx * std::cos(r) - vy * std::sin(r), eye.y + vx * std::sin(r) + vy * std::cos(r),
            eye.z + screen.z};
}
