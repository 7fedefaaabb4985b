/*
 * Turns the area and the screen's height / width ratio into an orthographic size for the camera.
 * Refresh and SetArea apply the new size at once, while SetAreaSmooth moves only the target, which
 * Update then approaches frame by frame. SizeFor reads the ratio stored by Refresh, so Refresh has
 * to run before any size is right.
 */
#include "world/CameraAutoScale.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/FieldVisitor.h"
#include "platform/Screen.h"
#include "platform/Time.h"

void CameraAutoScale::Fields(FieldVisitor& v) {
    v.Field("camera", camera);
    v.Field("area", area);
    v.Field("cover", cover);
    v.Field("smoothTime", smoothTime);
}

void CameraAutoScale::Awake() {
    if (!camera) camera = GetComponent<Camera>();
    Refresh();
}

void CameraAutoScale::Refresh() {
    // The ratio is taken again with each refresh: a turned screen has the inverse shape.
    screenRatio = static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, Screen::width()));
    isPortrait = Screen::width() < Screen::height();
    targetSize = SizeFor(area);
    sizeVelocity = 0;
    if (Camera* c = camera.Get()) c->orthographicSize = targetSize;
}

float CameraAutoScale::SizeFor(Vector2 size) const {
    const float r = screenRatio;
    // For an area of 20 by 10 on a 16:9 screen (ratio 0.5625), covering keeps the height of 10 and
    // gives 5; fitting takes 20 * 0.5625 = 11.25 and gives 5.625.
    const float areaRatio = size.x > 0 ? size.y / size.x : 0;
    float visibleHeight = size.y;
    if (cover ? r <= areaRatio : r > areaRatio) visibleHeight = size.x * r;
    return visibleHeight / 2;
}

void CameraAutoScale::SetArea(float width, float height) {
    area = {width, height};
    targetSize = SizeFor(area);
    sizeVelocity = 0;
    if (Camera* c = camera.Get()) c->orthographicSize = targetSize;
}

// sizeVelocity is kept, so an easing already under way bends toward the new size without a jolt.
void CameraAutoScale::SetAreaSmooth(float width, float height) {
    area = {width, height};
    targetSize = SizeFor(area);
}

void CameraAutoScale::Update() {
    if (isPortrait != (Screen::width() < Screen::height())) Refresh();
    Camera* c = camera.Get();
    if (c && c->orthographicSize != targetSize)
        c->orthographicSize = SmoothDamp(c->orthographicSize, targetSize, sizeVelocity, smoothTime, Time::deltaTime());
}

float CameraAutoScale::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): with smoothTime 0.1 and a step of 0.02 s, x is 0.4 and decay about
    // 0.67.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}
