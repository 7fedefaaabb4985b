/*
 * Sets the highest unlocked map and cuts recorded analytics lines to the name before the first
 * space.
 */
#include "ServicesFixture.h"

#include "core/GameManager.h"

void ServicesFixture::Reach(int level) { GameManager::Instance()->SetMapUnlocked(level); }

std::vector<std::string> ServicesFixture::EventNames() const {
    std::vector<std::string> names;
    for (const std::string& line : fakes.analytics->events) names.push_back(line.substr(0, line.find(' ')));
    return names;
}
