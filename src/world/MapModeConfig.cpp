#include "world/MapModeConfig.h"

#include <string>

#include "platform/FieldVisitor.h"
#include "platform/Log.h"

void MapModeConfig::Fields(FieldVisitor& v) {
    // The animals travel as their value names; a name that is no animal is reported and left out.
    std::vector<std::string> names;
    for (TypeBird animal : animals) names.emplace_back(KEnum::Name(animal));
    v.Field("animals", names);
    animals.clear();
    for (const std::string& name : names) {
        TypeBird animal;
        if (KEnum::Parse(name, animal))
            animals.push_back(animal);
        else
            Log::Error("map animals: \"" + name + "\" is not an animal");
    }
    v.Field("starFractions", starFractions);
}
