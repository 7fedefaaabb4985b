#pragma once
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Vec.h"

// Places the active children of its object in a grid of equal cells: filled row by row (or column by
// column) from startCorner, the block of cells aligned in the rect by childAlignment inside the padding.
// Each child is anchored to the top left and sized to the cell.
class GridLayoutGroup final : public Behaviour, public ILayoutElement, public ILayoutGroupController {
public:
    COMPONENT_TYPE(GridLayoutGroup)
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    void Fields(FieldVisitor& visitor) override;

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    Padding padding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { startCorner_ = c; }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { startAxis_ = a; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    Vector2 MinSize() const override;
    // The size the grid needs for its children (columns from the constraint, or a square-ish block).
    Vector2 PreferredSize() const override;
    void SetLayoutChildren() override;

private:
    int ChildCount() const;
    Vector2 SizeFor(int columns, int rows) const;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{};
    Padding padding_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};
