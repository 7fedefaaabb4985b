/*
 * Builds small interface trees in code: a root canvas that outlives scene loads, then panels,
 * labels and buttons created under a given parent. Panels and labels get their place from a pair
 * of anchors through Stretch, and LabelledButton is put together from Panel and Label.
 */
#include "platform/ServiceOverlay.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace {
// With no size delta and no offset, the anchors alone fix the edges: {0, 0} to {1, 1} fills the
// parent, {0.5, 0} to {1, 1} takes its right half.
RectTransform& Stretch(GameObject& object, Vector2 anchorMin, Vector2 anchorMax) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}
}  // namespace

GameObject& ServiceOverlay::CreateCanvas(const std::string& name, int sortingOrder) {
    Scene& scene = Engine::Current().scene();
    GameObject& root = scene.CreateObject(name);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1920, 1080});
    // Weighs the width and height ratios equally, so a screen that is not 16:9 gets a scale
    // between the two.
    scaler.SetMatchWidthOrHeight(0.5f);
    scene.DontDestroyOnLoad(root);
    return root;
}

GameObject& ServiceOverlay::Panel(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                                  Color color, bool blocksPointer) {
    GameObject& object = Engine::Current().scene().CreateObject(name, &parent.transform());
    Stretch(object, anchorMin, anchorMax);
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(blocksPointer);
    return object;
}

Text& ServiceOverlay::Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchorMin,
                            Vector2 anchorMax, float fontSize) {
    GameObject& object = Engine::Current().scene().CreateObject(name, &parent.transform());
    Stretch(object, anchorMin, anchorMax);
    auto& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    // Text takes no presses, so one that lands on a button's caption goes to the panel image
    // behind it.
    label.SetRaycastTarget(false);
    return label;
}

Button& ServiceOverlay::LabelledButton(GameObject& parent, const std::string& name, const std::string& text,
                                       Vector2 anchorMin, Vector2 anchorMax, std::function<void()> onClick) {
    // The panel must block the pointer here: its image is what receives the press for the button.
    GameObject& object = Panel(parent, name, anchorMin, anchorMax, {0.95f, 0.95f, 0.95f, 1}, true);
    Label(object, "label", text, {0, 0}, {1, 1}, 40).SetColor({0.1f, 0.1f, 0.1f, 1});
    auto& button = object.AddComponent<Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}
