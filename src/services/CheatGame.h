#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class InputField;

// The developer panel: shown only on devices listed in the remotely set "DEVICE_CHEAT"; its two inputs
// set the highest unlocked Normal and Hard map, its button copies this device's identifier.
class CheatGame final : public Behaviour {
public:
    COMPONENT_TYPE(CheatGame)

    void Fields(FieldVisitor& v) override;
    void Awake() override;

    Ref<GameObject> panel;
    Ref<InputField> normalInput;
    Ref<InputField> hardInput;
    Ref<Button> button;  // optional

    static std::string DeviceCheat();
    static void SetDeviceCheat(const std::string& list);

    // Whether the list names the identifier: the list is cut into words at every character that cannot be
    // part of an identifier (anything but letters, digits, '-' and '_'), so any list form works (commas,
    // spaces, lines, a JSON array), and a word must equal the identifier, letter case aside. A part of an
    // identifier, and an empty one, never match.
    static bool IsListedDevice(std::string_view list, std::string_view deviceId);
    // The same for this device and the stored list.
    static bool IsThisDeviceListed();
    // The map number a submitted text sets: the integer, at most 216 (one past the last map) and at
    // least 1; none when the text is not an integer.
    static std::optional<int> ParseMapInput(std::string_view text);

    static constexpr const char* kDeviceCheatKey = "DEVICE_CHEAT";
    static constexpr int kMaxMapInput = 216;
};
