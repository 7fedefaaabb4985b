#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class Image;

// A picture sequence: each press shows the next of its child images, round and round.
class Tutorial final : public Behaviour {
public:
    COMPONENT_TYPE(Tutorial)
    std::vector<Ref<Image>> images;
    int currentIndex = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowNext();
};
