/*
 * Runs a one-line text entry on top of the event system's selection. Each Update compares the
 * selection with editing_ to notice that the field was entered or left, then applies the text and
 * keys latched for the frame. Typed changes end in SetText, which cuts, stores, shows and reports
 * them in that order, and every way out of an edit goes through Leave.
 */
#include "platform/InputField.h"

#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/FieldVisitor.h"
#include "platform/Graphic.h"
#include "platform/Text.h"

namespace {
// UTF-8 continuation bytes look like 10xxxxxx, so counting the other bytes counts code points.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CodePointCount(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += !IsContinuation(c);
    return n;
}

// The first `limit` characters of s (whole UTF-8 sequences).
std::string CutTo(const std::string& s, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Cuts just before the first byte of the character past the limit: with limit 2, "aéb" (61
        // C3 A9 62) is cut at index 3, which keeps both bytes of the é.
        if (!IsContinuation(s[i]) && count++ == limit) return s.substr(0, i);
    }
    return s;
}

void EraseLastCharacter(std::string& s) {
    while (!s.empty() && IsContinuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}
}  // namespace

void InputField::Fields(FieldVisitor& visitor) {
    SelectableFields(visitor);
    visitor.Field("text", text_);
    visitor.Field("characterLimit", characterLimit_);
    visitor.Field("textComponent", textComponent_);
    visitor.Field("placeholder", placeholder_);
    // A negative limit from the fields becomes 0, which means no limit.
    SetCharacterLimit(characterLimit_);
}

void InputField::Start() { Show(); }

bool InputField::isFocused() const {
    const EventSystem* events = EventSystem::current();
    return editing_ && events && events->selectedGameObject() == &gameObject();
}

void InputField::ActivateInputField() {
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (EventSystem* events = EventSystem::current(); events && events->selectedGameObject() == &gameObject())
        events->SetSelectedGameObject(nullptr);
}

void InputField::SetText(const std::string& text) {
    std::string cut = characterLimit_ > 0 ? CutTo(text, static_cast<size_t>(characterLimit_)) : text;
    // Equal text ends here without an event, so a listener that sets the same text again does not
    // loop.
    if (cut == text_) return;
    text_ = std::move(cut);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Leave() {
    // Cleared before the listeners run, so one that disables the field does not make OnDisable
    // leave a second time.
    editing_ = false;
    DeactivateInputField();
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    if (editing_) Leave();
    Selectable::OnDisable();
}

void InputField::Update() {
    const EventSystem* events = EventSystem::current();
    const bool selected = events && events->selectedGameObject() == &gameObject() && IsInteractable();
    if (selected && !editing_) {
        editing_ = true;
        textOnEnter_ = text_;
    } else if (!selected && editing_) {
        Leave();  // pressed elsewhere
        return;
    }
    if (!editing_) return;

    const Input& input = Engine::Current().input();
    std::string typed;
    for (char c : input.text())
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) typed += c;  // one line: no control characters
    // The frame's typed text is added and cut to the limit before its keys act, so "ab" with one
    // Backspace adds only "a".
    std::string next = text_ + typed;
    if (characterLimit_ > 0 && CodePointCount(next) > static_cast<size_t>(characterLimit_))
        next = CutTo(next, static_cast<size_t>(characterLimit_));
    for (int key : input.keys()) {
        if (key == Input::kKeyBackspace) {
            EraseLastCharacter(next);
        } else if (key == Input::kKeyReturn) {
            // The text is stored first, so onSubmit reports what was typed in this same frame.
            // Later keys of the frame are dropped.
            SetText(next);
            onSubmit.Invoke(text_);
            Leave();
            return;
        } else if (key == Input::kKeyEscape) {
            SetText(textOnEnter_);
            Leave();
            return;
        }
    }
    SetText(next);
}

void InputField::Show() {
    if (Text* t = textComponent()) t->SetText(text_);
    if (Graphic* p = placeholder()) p->SetEnabled(text_.empty());
}
