#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

class ListPointManager;
class SpriteRenderer;

// One dot of the aiming arc. Every dot rides the same flight, the one the launcher describes each aiming
// frame, at its own moment `time`, drifting slowly along it; it tells its manager when the stretch of arc
// up to the next dot runs into an obstacle, so the arc can stop there.
class PointDirection final : public Behaviour {
public:
    COMPONENT_TYPE(PointDirection)

    // The flight every dot follows, written by the launcher.
    struct Flight {
        Vector2 origin;
        Vector2 direction;
        float speed = 0;
        float gravityScale = 1;
    };
    static void SetFlight(Vector2 origin, Vector2 direction, float speed, float gravityScale);
    static const Flight& flight();
    // Where the flight is t seconds after it starts, under the world's gravity.
    static Vector2 PositionAt(float t);

    // Scene.
    float minScale = 0.4f;
    int obstacleMask = ~0;
    Ref<SpriteRenderer> renderer;

    // Run time.
    float time = 0;
    float maxTime = 0;
    Vector2 scale{1, 1};
    bool isHead = false;
    Ref<ListPointManager> manager;
    Ref<PointDirection> nextPoint;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Red when true, green when false.
    void SetWarningColor(bool warning);

    static constexpr float kSpacing = 0.1f;  // flight seconds between neighbouring dots
    static constexpr float kDrift = 0.125f;  // flight seconds travelled per second
};
