#pragma once
#include "platform/Component.h"
#include "platform/Vec.h"

// An orthographic camera looking down the z axis from its Transform. It shows 2 x orthographicSize world
// units of height over the whole screen, and as much width as the screen's aspect gives. The front end
// draws the world through the main camera: the first enabled camera tagged "MainCamera".
class Camera final : public Behaviour {
public:
    COMPONENT_TYPE(Camera)

    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    // Null when no enabled camera carries the tag.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    float aspect() const;  // screen width / height
    int pixelWidth() const;
    int pixelHeight() const;

    // Screen pixels (origin bottom left) and world units. The z of a screen point is the distance in
    // front of the camera, so ScreenToWorldPoint({x, y, 10}) from a camera at z = -10 lands on z = 0.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
};
