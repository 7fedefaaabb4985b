#pragma once
#include "core/SingletonDontDestroy.h"
#include "platform/Vec.h"

class Camera;

// Keeps the orthographic camera sized to show a world area on any screen shape: covering the screen
// (cover) or fitting inside it, re-fitted when the screen turns between portrait and landscape and
// eased toward a new area set with SetAreaSmooth.
class CameraAutoScale final : public SingletonDontDestroy<CameraAutoScale> {
public:
    COMPONENT_TYPE(CameraAutoScale)
    Ref<Camera> camera;
    Vector2 area{20, 10};
    bool cover = true;
    bool isPortrait = false;
    float screenRatio = 1;
    float targetSize = 5;
    float smoothTime = 0.1f;
    float sizeVelocity = 0;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Update() override;

    void SetArea(float width, float height);
    void SetAreaSmooth(float width, float height);
    // The orthographic size that shows the area (width, height) on the current screen shape.
    float SizeFor(Vector2 size) const;

    // Critically damped approach of current toward target (no speed limit); updates velocity.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

private:
    void Refresh();
};
