#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

// On the map's root beside its MapController: an enemy or a captive friend that is still in the world but
// out of the camera's view gets a marker just inside the edge of the view, on the line towards it, so the
// player knows a target is left and where to aim.
class OffViewMarkers final : public Behaviour {
public:
    COMPONENT_TYPE(OffViewMarkers)
    void LateUpdate() override;
    // Markers on show now.
    int Shown() const;

    // How far inside the view's edge a marker sits, world units.
    static constexpr float kInset = 0.6f;
    static constexpr const char* kSprite = "Sprites/Cannon/warning";

private:
    GameObject& Marker(size_t index);
    std::vector<Ref<GameObject>> markers_;
};
