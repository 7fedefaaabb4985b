#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

class FieldVisitor;
class RectTransform;

// A second placement of some interface rects for a portrait screen (taller than wide): a menu laid out
// along a landscape screen's width re-lays along the height, and a window sized for the landscape
// height grows into the portrait screen's spare height (scale); both go back to the template's own
// placement when the screen turns landscape again.
class PortraitLayout final : public Behaviour {
public:
    COMPONENT_TYPE(PortraitLayout)
    struct Placement {
        Ref<RectTransform> rect;
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 anchoredPosition{};
        float scale = 1;  // times the template's own scale
        void Fields(FieldVisitor& visitor);
    };
    std::vector<Placement> placements;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    bool portraitApplied() const { return applied_ == Applied::Portrait; }

private:
    enum class Applied { None, Landscape, Portrait };
    void Refresh();
    static void Place(const Placement& placement, Vector3 ownScale);

    std::vector<Placement> landscape_;  // the template's own placement of the same rects
    std::vector<Vector3> ownScales_;    // and their own scales
    Applied applied_ = Applied::None;
};
