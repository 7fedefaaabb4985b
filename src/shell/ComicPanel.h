#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class SkeletonGraphic;

// The first-run story: three comic pages in one timed sequence (16.333 s of game time), then the first map.
class ComicPanel final : public Behaviour {
public:
    COMPONENT_TYPE(ComicPanel)

    static constexpr float kFirstPageSeconds = 6.6f;
    static constexpr float kPageMoveSeconds = 2.0f;
    static constexpr float kSecondPageSeconds = 2.533f;
    static constexpr float kPagesOutSeconds = 1.5f;
    static constexpr float kLastPageSeconds = 5.2f;
    static constexpr float kPagesOutLocalY = 2000;

    // The three pages, in order.
    std::vector<Ref<SkeletonGraphic>> pages;
    Ref<GameObject> page3Target;
    Ref<GameObject> page1Target;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;

private:
    Routine Play();
    SkeletonGraphic* Page(size_t index) const;
};
