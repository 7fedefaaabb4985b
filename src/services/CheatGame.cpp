/*
 * Decides from a stored list whether this device gets the panel, and turns submitted text into map
 * numbers. SetDeviceCheat stores the list and Awake reads it once, through IsThisDeviceListed, so
 * a list stored later does not change a panel already set up. Both inputs go through
 * ParseMapInput, and a text that yields no number leaves the progress alone.
 */
#include "services/CheatGame.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/PlayerProgress.h"
#include "platform/Button.h"
#include "platform/Clipboard.h"
#include "platform/Device.h"
#include "platform/FieldVisitor.h"
#include "platform/InputField.h"
#include "platform/Settings.h"
#include "platform/Text.h"

namespace {
bool IdentifierChar(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string_view TrimCommand(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}
}  // namespace

void CheatGame::Fields(FieldVisitor& v) {
    v.Field("panel", panel);
    v.Field("normalInput", normalInput);
    v.Field("hardInput", hardInput);
    v.Field("button", button);
}

std::string CheatGame::DeviceCheat() { return Settings::Current().GetString(kDeviceCheatKey, ""); }
void CheatGame::SetDeviceCheat(const std::string& list) { Settings::Current().SetString(kDeviceCheatKey, list); }

bool CheatGame::IsListedDevice(std::string_view list, std::string_view deviceId) {
    if (deviceId.empty()) return false;
    size_t i = 0;
    // Each round skips separators, then takes one word. From ["ab-1", "CD2"] come ab-1 and CD2, so
    // "cd2" matches and "ab" does not. An identifier holding a character outside the word set,
    // such as a dot, can never match.
    while (i < list.size()) {
        while (i < list.size() && !IdentifierChar(static_cast<unsigned char>(list[i]))) ++i;
        const size_t start = i;
        while (i < list.size() && IdentifierChar(static_cast<unsigned char>(list[i]))) ++i;
        // Separators at the end of the list leave an empty word, which i > start skips.
        if (i > start && SameIgnoringCase(list.substr(start, i - start), deviceId)) return true;
    }
    return false;
}

// The list is a temporary string, which lives until this statement ends, so the view passed on
// stays valid during the search.
bool CheatGame::IsThisDeviceListed() { return IsListedDevice(DeviceCheat(), Device::UniqueIdentifier()); }

std::optional<int> CheatGame::ParseMapInput(std::string_view text) {
    text = TrimCommand(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" fails the end test and a number too big for int fails on ec; both give none instead of
    // being clamped.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // "0" and "-3" become 1, and "500" becomes 216.
    return std::clamp(value, 1, kMaxMapInput);
}

void CheatGame::Awake() {
    if (GameObject* shown = panel.Get()) shown->SetActive(IsThisDeviceListed());
    if (InputField* input = normalInput.Get())
        input->onSubmit.AddListener(*this, [](const std::string& text) {
            if (std::optional<int> map = ParseMapInput(text))
                PlayerProgress().SetMapNormal(*map);
        });
    if (InputField* input = hardInput.Get())
        input->onSubmit.AddListener(*this, [](const std::string& text) {
            if (std::optional<int> map = ParseMapInput(text))
                PlayerProgress().SetMapHard(*map);
        });
    if (Button* copy = button.Get())
        copy->onClick.AddListener(*this, [] { Clipboard::Set(Device::UniqueIdentifier()); });
}
