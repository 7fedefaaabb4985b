#pragma once
#include "platform/Component.h"

// Fits a row's grid to the row's width when the row starts: the cell width is the width shared among one
// column fewer than the grid's column count, the cell height is kept.
class ResizeListButtonLevel final : public Behaviour {
public:
    COMPONENT_TYPE(ResizeListButtonLevel)

    void Start() override;
};
