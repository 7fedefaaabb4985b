#pragma once
#include <string>

#include "core/SingletonDontDestroy.h"

// The publisher's checking hooks. The game calls them at level results and coin gains; this build of the
// publisher's side forwards nothing, so they have no effect.
class VantorChecking final : public SingletonDontDestroy<VantorChecking> {
public:
    COMPONENT_TYPE(VantorChecking)

    void LogLevel(int levelPlay, int duration, int wave, const std::string& difficulty, const std::string& status) {}
    void LogResource(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                     const std::string& currency, int amount, int valueBefore, int valueAfter) {}
};
