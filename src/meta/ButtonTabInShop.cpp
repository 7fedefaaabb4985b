/*
 * Drives one shop tab: SetOnClick gives it its action and records its resting height, and
 * SetSelected swaps the looks and slides it up or down from there.
 */
#include "meta/ButtonTabInShop.h"

#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

void ButtonTabInShop::Fields(FieldVisitor& visitor) {
    visitor.Field("selectedLook", selectedLook);
    visitor.Field("normalLook", normalLook);
    visitor.Field("raise", raise);
    visitor.Field("moveDuration", moveDuration);
}

void ButtonTabInShop::Awake() {
    button_ = GetComponent<Button>();
    if (button_)
        button_->onClick.AddListener(*this, [this] {
            // Calling an empty std::function throws, so a press before SetOnClick is ignored.
            if (onClick_) onClick_();
        });
}

void ButtonTabInShop::SetOnClick(std::function<void()> callback) {
    onClick_ = std::move(callback);
    // Call this while the tab is at rest. If it stood raised by 20, that height would become the
    // base and the next selection would lift it to 40.
    if (const RectTransform* rect = RectTransform::Of(gameObject())) baseY = rect->anchoredPosition().y;
}

void ButtonTabInShop::SetSelected(bool selected) {
    if (selectedLook) selectedLook->SetActive(selected);
    if (normalLook) normalLook->SetActive(!selected);
    RectTransform* rect = RectTransform::Of(gameObject());
    if (!rect) return;
    // The running move is stopped before the height is read, so two tweens never fight over y and
    // a quick change of tab goes on from where the tab is.
    lift_.Kill();
    const float from = rect->anchoredPosition().y;
    const float to = baseY + (selected ? raise : 0.f);
    Ref<RectTransform> target = rect;
    // Real time: the shop also opens over a paused map (short of coins there).
    lift_ = Tweens::Number(from, to, moveDuration, [target](float y) {
                if (RectTransform* r = target.Get()) r->SetAnchoredPosition({r->anchoredPosition().x, y});
            })
                .SetIgnoreTimeScale()
                .SetLink(gameObject());
}
