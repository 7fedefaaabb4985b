#include "services/AnalyticsManager.h"

#include <algorithm>

#include "animals/TypeBird.h"
#include "core/GameManager.h"
#include "platform/Log.h"

std::string AnalyticsManager::FormatLevel(int level) {
    if (level < 10) return "00" + std::to_string(level);
    if (level < 100) return "0" + std::to_string(level);
    return std::to_string(std::min(level, 999));
}

void AnalyticsManager::LogInfoAnimal(int level, TypeBird animal, int index, int angle, bool usedSkill) {
    const GameManager* game = GameManager::Instance();
    SendWhenReady("InfoAnimal", {{"Level", FormatLevel(level)},
                                 {"TypeAnimal", KEnum::Name(animal)},
                                 {"IndexAnimal", FormatLevel(index)},
                                 {"AngleRelease", FormatLevel(angle)},
                                 {"UseSkill", usedSkill ? "true" : "false"},
                                 {"Mode", game ? KEnum::Name(game->GetCurrentMode()) : "Normal"}});
}

void AnalyticsManager::SendWhenReady(const std::string& event, const Parameters& parameters) {
    if (analyticsReady) Send(event, parameters);
}

void AnalyticsManager::Send(const std::string& event, const Parameters& parameters) {
    std::string line = kLogPrefix + event;
    for (const auto& [name, value] : parameters) line += " " + name + "=" + value;
    Log::Info(line);
}
