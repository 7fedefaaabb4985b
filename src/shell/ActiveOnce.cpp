/*
 * Every enable shuts the close gate and hides the hint; a delayed callback then shows the hint and
 * opens the gate, which the click listener from Awake tests.
 */
#include "shell/ActiveOnce.h"

#include "core/KCouroutine.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

void ActiveOnce::Fields(FieldVisitor& v) {
    v.Field("button", button);
    v.Field("hint", hint);
}

void ActiveOnce::Awake() {
    if (Button* b = button.Get())
        b->onClick.AddListener(*this, [this] {
            if (canClose) gameObject().SetActive(false);
        });
}

void ActiveOnce::OnEnable() {
    canClose = false;
    if (Text* h = hint.Get()) h->gameObject().SetActive(false);
    KCouroutine::DelayByTime(kCloseDelay, &gameObject(), [self = Ref<ActiveOnce>(this)] {
        // The callback runs later, so it holds a Ref and checks it before touching the layer.
        ActiveOnce* layer = self.Get();
        if (!layer) return;
        if (Text* h = layer->hint.Get()) h->gameObject().SetActive(true);
        layer->canClose = true;
    });
}
