#include "platform/Device.h"

#include <random>

#include "platform/Settings.h"

std::string Device::UniqueIdentifier() {
    Settings& settings = Settings::Current();
    std::string id = settings.GetString(kIdentifierKey);
    if (!id.empty()) return id;
    // Not the game's seeded source: two machines must not share an identifier, and making one must not
    // shift a replayed run's draws.
    std::random_device entropy;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id += kHex[entropy() % 16];
    settings.SetString(kIdentifierKey, id);
    settings.Save();
    return id;
}
