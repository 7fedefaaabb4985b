/*
 * Lays children out in a grid of equal cells and reports the size such a grid needs. ChildCount
 * and SetLayoutChildren share the LaidOut filter, so the measured count matches the children
 * placed. A fixed constraint sets one dimension and derives the other from the count; a flexible
 * grid fits cells to its present rect. Placement then works in three steps: count cells, align the
 * used block, and turn each child's index into a cell.
 */
#include "platform/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace {
// The child's rect when the grid places it: active, not being destroyed, an interface object.
RectTransform* LaidOut(const Transform& child) {
    const GameObject& o = child.gameObject();
    return o.activeInHierarchy() && !o.IsDestroying() ? RectTransform::Of(o) : nullptr;
}

// Rounds up, so 7 children in 3 columns need 3 rows. A divisor of 0 or less gives back a.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

void GridLayoutGroup::Fields(FieldVisitor& visitor) {
    visitor.Field("cellSize", cellSize_);
    visitor.Field("spacing", spacing_);
    visitor.Field("paddingLeft", padding_.left);
    visitor.Field("paddingRight", padding_.right);
    visitor.Field("paddingTop", padding_.top);
    visitor.Field("paddingBottom", padding_.bottom);
    visitor.Enum("startCorner", startCorner_, {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    visitor.Enum("startAxis", startAxis_, {"Horizontal", "Vertical"});
    visitor.Enum("childAlignment", childAlignment_, TextAnchorNames());
    visitor.Enum("constraint", constraint_, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    visitor.Field("constraintCount", constraintCount_);
    // The visitor may have written the field directly, so it goes through the setter again to keep
    // it at 1 or more; it is used as a divisor.
    SetConstraintCount(constraintCount_);
}

int GridLayoutGroup::ChildCount() const {
    const Transform& t = transform();
    int n = 0;
    for (int i = 0; i < t.childCount(); ++i) n += LaidOut(*t.GetChild(i)) != nullptr;
    return n;
}

// Each cell brings a gap and the last gap is taken off: 3 columns of 100 with spacing 10 and no
// padding give 110 * 3 - 10 = 320.
Vector2 GridLayoutGroup::SizeFor(int columns, int rows) const {
    return {padding_.left + padding_.right + (cellSize_.x + spacing_.x) * columns - spacing_.x,
            padding_.top + padding_.bottom + (cellSize_.y + spacing_.y) * rows - spacing_.y};
}

Vector2 GridLayoutGroup::MinSize() const {
    const int n = ChildCount();
    switch (constraint_) {
        case Constraint::FixedColumnCount: return SizeFor(constraintCount_, CeilDiv(n, constraintCount_));
        case Constraint::FixedRowCount: return SizeFor(CeilDiv(n, constraintCount_), constraintCount_);
        case Constraint::Flexible: break;
    }
    // Flexible: one column at the least; rows as many as the current width needs.
    return {SizeFor(1, 0).x, PreferredSize().y};
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int n = ChildCount();
    int columns = 0, rows = 0;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            columns = constraintCount_;
            rows = CeilDiv(n, columns);
            break;
        case Constraint::FixedRowCount:
            rows = constraintCount_;
            columns = CeilDiv(n, rows);
            break;
        case Constraint::Flexible: {
            // The smallest square that holds all children: 7 give 3 columns.
            columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
            // Rows follow from how many cells fit across the width the grid has now.
            const RectTransform* rt = RectTransform::Of(gameObject());
            const float width = rt ? rt->size().x : 0;
            // Adding one spacing makes up for the last cell having no gap after it: width 320
            // gives 330 / 110 = 3 cells. The 0.001 keeps rounding from losing a cell that fits
            // exactly, and a rect that is too narrow still gets one.
            const int across = std::max(1, static_cast<int>(std::floor((width - padding_.left - padding_.right + spacing_.x + 0.001f) /
                                                                        (cellSize_.x + spacing_.x))));
            rows = CeilDiv(n, across);
            break;
        }
    }
    return SizeFor(columns, rows);
}

void GridLayoutGroup::SetLayoutChildren() {
    RectTransform* own = RectTransform::Of(gameObject());
    if (!own) return;
    const int n = ChildCount();
    // The clamps below need an upper bound of at least 1, so an empty grid must leave here.
    if (n == 0) return;
    const Rect ownRect = own->rect();
    const Vector2 size = ownRect.size();

    int countX, countY;
    if (constraint_ == Constraint::FixedColumnCount) {
        countX = constraintCount_;
        countY = CeilDiv(n, countX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        countY = constraintCount_;
        countX = CeilDiv(n, countY);
    } else {
        countX = std::max(1, static_cast<int>(std::floor((size.x - padding_.left - padding_.right + spacing_.x + 0.001f) /
                                                          (cellSize_.x + spacing_.x))));
        countY = std::max(1, static_cast<int>(std::floor((size.y - padding_.top - padding_.bottom + spacing_.y + 0.001f) /
                                                          (cellSize_.y + spacing_.y))));
    }
    const bool byRow = startAxis_ == Axis::Horizontal;
    const int perLine = byRow ? countX : countY;
    // Counts only cells that are filled, so that alignment ignores empty ones: 2 children in a
    // 3-column grid use 2 columns and are centred as a pair.
    const int usedX = byRow ? std::clamp(countX, 1, n) : std::clamp(countX, 1, CeilDiv(n, perLine));
    const int usedY = byRow ? std::clamp(countY, 1, CeilDiv(n, perLine)) : std::clamp(countY, 1, n);

    // The block of used cells, aligned inside the padding. Offsets run right and down from the top left.
    const Vector2 block{usedX * cellSize_.x + (usedX - 1) * spacing_.x, usedY * cellSize_.y + (usedY - 1) * spacing_.y};
    const int align = static_cast<int>(childAlignment_);
    // align % 3 picks left, centre or right and align / 3 the row, so this relies on the order of
    // TextAnchor. With 100 units free, centre shifts the block by 50.
    const float startX = padding_.left + (size.x - block.x - padding_.left - padding_.right) * 0.5f * static_cast<float>(align % 3);
    const float startY = padding_.top + (size.y - block.y - padding_.top - padding_.bottom) * 0.5f * static_cast<float>(align / 3);
    const int corner = static_cast<int>(startCorner_);

    const Transform& t = transform();
    for (int c = 0, i = 0; c < t.childCount() && i < n; ++c) {
        RectTransform* laidOut = LaidOut(*t.GetChild(c));
        if (!laidOut) continue;
        // By row with 3 per line, child 4 lands at x = 1, y = 1; by column the two swap.
        int x = byRow ? i % perLine : i / perLine;
        int y = byRow ? i / perLine : i % perLine;
        // Odd corners are the right ones and the last two the lower ones, so the order of Corner
        // matters. Mirroring stays within the used block: with 3 columns, x = 0 becomes 2.
        if (corner % 2 == 1) x = usedX - 1 - x;
        if (corner / 2 == 1) y = usedY - 1 - y;
        const Vector2 pivot = laidOut->pivot();
        const float left = startX + (cellSize_.x + spacing_.x) * static_cast<float>(x);
        const float top = startY + (cellSize_.y + spacing_.y) * static_cast<float>(y);
        // The position is that of the pivot, measured from the top left with y upwards, hence the
        // minus signs. A 100-unit cell at left 110, top 0 with a centred pivot goes to (160, -50).
        laidOut->PlaceIn(ownRect, {0, 1}, {0, 1}, cellSize_, {left + cellSize_.x * pivot.x, -top - cellSize_.y * (1 - pivot.y)});
        // Counts placed children only, so skipped ones leave no hole in the grid.
        ++i;
    }
}
