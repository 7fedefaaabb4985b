#pragma once
#include <string>

#include "platform/Ref.h"
#include "platform/Selectable.h"
#include "platform/UiEvent.h"

class Graphic;
class Text;

// A one-line text entry. A press on it takes the keyboard (the event system's selected object); typed
// text arrives through Input, Backspace deletes the last character, Return submits and leaves the field,
// Escape restores the text it had when the field was entered and leaves. Pressing anywhere else leaves
// it too. Leaving always reports onEndEdit. `textComponent` shows the text, `placeholder` shows while it
// is empty.
class InputField final : public Selectable {
public:
    COMPONENT_TYPE(InputField)

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    const std::string& text() const { return text_; }
    // Sets the text (cut to characterLimit) and reports onValueChanged when it differs.
    void SetText(const std::string& text);
    // Characters allowed; 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n) { characterLimit_ = n < 0 ? 0 : n; }
    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t) { textComponent_ = t; }
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g) { placeholder_ = g; }

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

private:
    void Leave();
    void Show();
    std::string text_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool editing_ = false;
    std::string textOnEnter_;
};
