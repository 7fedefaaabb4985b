#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class ButtonLevel;

// One row of the level list: its six level buttons, left to right.
class List_6_NoteLevel final : public Component {
public:
    COMPONENT_TYPE(List_6_NoteLevel)

    std::vector<Ref<ButtonLevel>> buttons;

    void Fields(FieldVisitor& visitor) override;
};
