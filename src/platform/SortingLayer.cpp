/*
 * Turns layer names into draw order, where a name's position in one fixed list is its index.
 */
#include "platform/SortingLayer.h"

#include <algorithm>
#include <set>

#include "platform/Log.h"

const std::vector<std::string>& SortingLayer::Names() {
    static const std::vector<std::string> names{"Background", "Ground",  "Default", "Object",
                                                "Character",  "Player", "Effect",  "UI"};
    return names;
}

int SortingLayer::Index(const std::string& name) {
    const auto& n = Names();
    auto it = std::find(n.begin(), n.end(), name);
    if (it == n.end()) {
        // The set lives as long as the process, and insert reports true only for a new name.
        static std::set<std::string> reported;  // a template typo is told once, not every frame
        if (reported.insert(name).second) Log::Warning("Unknown sorting layer \"" + name + "\"; drawing it as Default");
        // kDefault must stay in the list, otherwise this would return an index past its end.
        it = std::find(n.begin(), n.end(), kDefault);
    }
    return static_cast<int>(it - n.begin());
}

bool SortingLayer::Exists(const std::string& name) {
    const auto& n = Names();
    return std::find(n.begin(), n.end(), name) != n.end();
}
