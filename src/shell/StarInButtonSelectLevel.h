#pragma once
#include "core/Mode.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Image;

// One star slot of a level button: the unlit star always shows, the lit one on top when the star is won.
class StarInButtonSelectLevel final : public Behaviour {
public:
    COMPONENT_TYPE(StarInButtonSelectLevel)

    Ref<Image> unlitImage;
    Ref<Image> litImage;
    // The lit image as the last SetStar(true) left it; the pop animation works on it.
    Ref<Image> litStar;

    void Fields(FieldVisitor& visitor) override;

    // Stars look the same in both modes; the mode is part of the call for the button's sake only.
    void SetStar(bool lit, Mode mode);
    // The lit star pops in: at twice its size at once, then back to its size over 0.2 s.
    void PopStar();
    void ShowLitStar();

    static constexpr float kPopSeconds = 0.2f;
};
