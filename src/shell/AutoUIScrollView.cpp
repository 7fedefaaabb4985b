/*
 * Measures its own width once, in Awake, and enables the fitter only below minWidth; an equal
 * width or a later resize changes nothing here.
 */
#include "shell/AutoUIScrollView.h"

#include "platform/ContentSizeFitter.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

void AutoUIScrollView::Fields(FieldVisitor& v) {
    v.Field("minWidth", minWidth);
    v.Field("sizeFitter", sizeFitter);
}

void AutoUIScrollView::Awake() {
    ownRect = GetComponent<RectTransform>();
    if (ownRect && ownRect->size().x < minWidth && sizeFitter) sizeFitter->SetEnabled(true);
}
