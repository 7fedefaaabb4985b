#include "shell/ResizeListButtonLevel.h"

#include "platform/GameObject.h"
#include "platform/GridLayoutGroup.h"
#include "platform/RectTransform.h"

void ResizeListButtonLevel::Start() {
    GridLayoutGroup* grid = GetComponent<GridLayoutGroup>();
    RectTransform* rect = RectTransform::Of(gameObject());
    // A one-column grid has nothing to share the width among.
    if (!grid || !rect || grid->constraintCount() < 2) return;
    grid->SetCellSize({rect->size().x / static_cast<float>(grid->constraintCount() - 1), grid->cellSize().y});
}
