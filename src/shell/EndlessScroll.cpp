/*
 * Shows a long list through a small pool of row objects. Setup binds the content, builds the pool
 * when the template is new, places and fills the rows and ends in Recycle, which runs again on
 * scroll changes and drops. They share the window from lowIndex to highIndex, with lowItem and
 * highItem as its end objects; both indices move together, so the window keeps its width. onFill
 * must be set before Setup, which fills the rows at once.
 */
#include "shell/EndlessScroll.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Instantiate.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"

void EndlessScroll::Fields(FieldVisitor& v) {
    v.Field("backUpButton", backUpButton);
    v.Field("backDownButton", backDownButton);
}

void EndlessScroll::Awake() {
    for (const Ref<Button>& back : {backUpButton, backDownButton})
        if (back) back->onClick.AddListener(*this, [this] { BackHome(); });
}

void EndlessScroll::OnDrop(PointerEventData&) {
    Recycle();
}

void EndlessScroll::Setup(GameObject& rowTemplate, float height, int rowCount, int start) {
    container = RectTransform::Of(gameObject());
    scrollRect = GetComponent<ScrollRect>();
    if (!container || !scrollRect || height <= 0) return;
    // One listener for the list's life: Recycle is idempotent, a second copy would only repeat it.
    if (!listening_) {
        scrollRect->onValueChanged.AddListener(*this, [this](Vector2) { Recycle(); });
        listening_ = true;
    }
    RectTransform* viewport = scrollRect->viewport();
    content = viewport && viewport->transform().childCount() > 0
                  ? RectTransform::Of(viewport->transform().GetChild(0)->gameObject())
                  : nullptr;
    if (!content) return;

    count = rowCount;
    itemHeight = height;
    // BuildPool sizes the pool from itemHeight, so the height has to be stored before this call.
    if (&rowTemplate != itemTemplate.Get()) BuildPool(rowTemplate);

    const int n = static_cast<int>(items.size());
    if (n == 0) return;
    // The last start leaves two pooled rows above the last real one; a list shorter than its pool starts at
    // 0.
    startIndex = std::max(0, std::min(start, count - n + 2));
    // With 100 rows and a pool of 10, a start of 98 is cut to 92 and the window is 92 to 101.
    // onFill is then called for rows 100 and 101 too, so it must cope with rows at or past count.
    lowIndex = startIndex;
    highIndex = n + startIndex - 1;
    highItem = items.back();
    lowItem = items.front();

    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                       static_cast<float>(count) * itemHeight + 1);
    // Captured once, since the lines below move the content; a second capture would add the last
    // start's offset to the new one.
    if (!baseCaptured) {
        baseContentY = content->anchoredPosition().y;
        baseCaptured = true;
    }
    scrollRect->StopMovement();
    // Lowering the content by whole rows brings row lowIndex to where row 0 stood: start 5 with
    // rows 100 high lowers it by 500.
    content->SetAnchoredPosition(
        {content->anchoredPosition().x, baseContentY - static_cast<float>(lowIndex) * itemHeight});
    homePosition = content->anchoredPosition();

    for (int k = 0; k < n; ++k) {
        RectTransform& item = *items[k];
        const int row = k + lowIndex;
        // Rows are anchored to the content's top, so their y is negative. Ten rows 100 high make a
        // content of 1001, and row 0 is centred at 50 - 1001 = -951, its lower edge on the
        // content's bottom.
        item.SetAnchoredPosition(
            {item.anchoredPosition().x, (static_cast<float>(row) + 0.5f) * itemHeight - content->size().y});
        Fill(item, row);
    }
    Recycle();
}

void EndlessScroll::BuildPool(GameObject& rowTemplate) {
    // Out of the content at once: the names of its children are read back before the end of the frame.
    for (const Ref<RectTransform>& item : items)
        if (item) {
            item->transform().SetParent(nullptr);
            Destroy(item->gameObject());
        }
    items.clear();
    itemTemplate = &rowTemplate;
    // A container 950 high with rows of 100 gets 9 + 2 = 11 objects.
    const int n = static_cast<int>(container->size().y / itemHeight) + 2;
    for (int k = 0; k < n; ++k) {
        GameObject& copy = Instantiate(rowTemplate, Vector3{}, 0, &content->transform());
        RectTransform* item = RectTransform::Of(copy);
        if (!item) {
            Destroy(copy);
            continue;
        }
        // Across the whole width of the content at its top, as tall as the template's row.
        const float height = item->rect().height;
        copy.transform().SetLocalPosition({});
        copy.transform().SetLocalScale({1, 1, 1});
        item->SetPivot({0.5f, 0.5f});
        item->SetAnchorMin({0, 1});
        item->SetAnchorMax({1, 1});
        item->SetSizeDelta({0, height});
        item->SetAnchoredPosition({0, 0});
        copy.SetActive(true);
        items.push_back(item);
    }
}

void EndlessScroll::Fill(RectTransform& item, int row) {
    onFill(row, item.gameObject());
    // Named after onFill, so the row number stands even if the callback renames the object.
    item.gameObject().SetName(std::to_string(row));
}

// Measured in world height from this object's own position, so it changes as the content scrolls.
float EndlessScroll::DistanceToView(const RectTransform& item) const {
    return std::fabs(item.transform().position().y - transform().position().y);
}

// Compares world heights; null when the pool has no live object.
RectTransform* EndlessScroll::Extreme(bool highest) const {
    RectTransform* best = nullptr;
    for (const Ref<RectTransform>& item : items) {
        if (!item) continue;
        const float y = item->transform().position().y;
        if (!best || (highest ? y > best->transform().position().y : y < best->transform().position().y))
            best = item.Get();
    }
    return best;
}

void EndlessScroll::Recycle() {
    if (!highItem || !lowItem || !content) return;
    // The top row being nearer to the centre means the view has moved up the list. With the top
    // row 300 above, the bottom one 500 below and rows of 100, the bottom row goes to 400 above;
    // the new bottom row is 400 below, and the tie ends the loop.
    while (highIndex < count && DistanceToView(*highItem) < DistanceToView(*lowItem)) {
        RectTransform& moved = *lowItem;
        moved.SetAnchoredPosition({moved.anchoredPosition().x, highItem->anchoredPosition().y + itemHeight});
        highItem = &moved;
        // Searched by position, because items keeps the order of creation, which stops matching
        // the order on screen after a move.
        lowItem = Extreme(false);
        ++highIndex;
        ++lowIndex;
        Fill(*highItem, highIndex);
    }
    // The mirror case for scrolling down; row 0 is the floor, so lowIndex never drops below it
    // here.
    while (lowIndex > 0 && DistanceToView(*highItem) > DistanceToView(*lowItem)) {
        RectTransform& moved = *highItem;
        moved.SetAnchoredPosition({moved.anchoredPosition().x, lowItem->anchoredPosition().y - itemHeight});
        lowItem = &moved;
        highItem = Extreme(true);
        --highIndex;
        --lowIndex;
        Fill(*lowItem, lowIndex);
    }

    int lowest = 9999, highest = -1;
    const Transform& holder = content->transform();
    for (int i = 0; i < holder.childCount(); ++i) {
        const std::string& name = holder.GetChild(i)->gameObject().name();
        int row = 0;
        auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), row);
        // The whole name must be a number: "12" counts, "Row 12" is skipped.
        if (error != std::errc() || end != name.data() + name.size()) continue;
        lowest = std::min(lowest, row);
        highest = std::max(highest, row);
    }
    // With start row 5 and rows 8 to 17 in the pool, 5 < 8 shows the down button; once row 5 is
    // pooled again, both buttons are hidden.
    if (backDownButton) backDownButton->gameObject().SetActive(startIndex < lowest);
    if (backUpButton) backUpButton->gameObject().SetActive(highest < startIndex);
}

void EndlessScroll::BackHome() {
    if (!content) return;
    // A glide still under way would carry the list off again.
    if (scrollRect) scrollRect->StopMovement();
    content->SetAnchoredPosition(homePosition);
}
