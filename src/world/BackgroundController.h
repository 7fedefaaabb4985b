#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "world/MapTheme.h"

class ResourceRequest;
class SpriteRenderer;

// Holds the map's backdrop: one theme template ("BG/Theme" + number) instantiated under it, replaced when
// the next map asks for its theme. Each frame the backdrop is fitted to the camera's view: scaled evenly
// with the play area and standing on the view's ground line, its sliced tiles (the sky) grown upward to
// the top of the view, so no shape of screen shows a gap and nothing is stretched.
class BackgroundController final : public Behaviour {
public:
    COMPONENT_TYPE(BackgroundController)
    Ref<GameObject> current;
    std::shared_ptr<ResourceRequest> request;

    // Loads the theme behind the loading screen; onReady runs once it stands.
    void SetBackGround(MapTheme theme, std::function<void()> onReady);
    void ClearBackground();
    // Places the theme on the view of the main camera (its parent); runs every frame.
    void Fit();
    void LateUpdate() override { Fit(); }
    // The theme's scale on a view of that half height and width / height ratio.
    static float ScaleFor(float orthographicSize, float aspect);

    // Makes an instantiated theme the current one and fits it.
    void TakeTheme(GameObject& theme);

    static std::string ThemePath(MapTheme theme);

    // A theme is laid out for a 16:9 view of this half height whose ground line (where the map's ground
    // meets the sky) lies kGroundAbove above the view's bottom, as every map's camera frames it.
    static constexpr float kDesignSize = 7.03f;
    static constexpr float kGroundAbove = 1.5f;

private:
    struct GrowingTile {
        Ref<SpriteRenderer> renderer;
        float bottom;  // local y of its lower edge, which stays
        float height;  // the height it was laid out with, its least
    };
    RoutineHandle loading_;
    std::vector<GrowingTile> growing_;
};
