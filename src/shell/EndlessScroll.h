#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/PointerEventData.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

class Button;
class RectTransform;
class ScrollRect;

// A recycling vertical list on a scroll view: rows numbered from 0 grow upward (row 0 at the bottom), and
// only as many row objects as fill the view plus two exist. As the view scrolls, the row object farthest
// from the view's centre moves to the other end and is filled with its new row. Every pooled object is
// named after the row it shows, and the list reads those names back, so nothing else may be a child of the
// content.
class EndlessScroll final : public Behaviour, public IDropHandler {
public:
    COMPONENT_TYPE(EndlessScroll)

    // Fills a row object with the data of a row.
    std::function<void(int row, GameObject& item)> onFill = [](int, GameObject&) {};
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> content;
    Ref<RectTransform> container;
    Ref<GameObject> itemTemplate;
    float baseContentY = 0;
    bool baseCaptured = false;
    std::vector<Ref<RectTransform>> items;
    Ref<RectTransform> highItem;
    Ref<RectTransform> lowItem;
    float itemHeight = 0;
    int highIndex = 0;
    int lowIndex = 0;
    int count = 0;
    // Shown when the start row lies above / below every pooled row; both bring the list back to its start.
    Ref<Button> backUpButton;
    Ref<Button> backDownButton;
    int startIndex = 0;
    Vector2 homePosition{};

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnDrop(PointerEventData& eventData) override;

    // Shows `rowCount` rows of `height` with row `start` (clamped) at the bottom of the view. The pool is
    // built from `rowTemplate` the first time and again only when a different template is passed.
    void Setup(GameObject& rowTemplate, float height, int rowCount, int start);
    // Moves row objects from one end of the pool to the other until the pool is centred on the view.
    void Recycle();
    // The list as Setup left it.
    void BackHome();

private:
    void BuildPool(GameObject& rowTemplate);
    void Fill(RectTransform& item, int row);
    RectTransform* Extreme(bool highest) const;
    float DistanceToView(const RectTransform& item) const;
    bool listening_ = false;
};
