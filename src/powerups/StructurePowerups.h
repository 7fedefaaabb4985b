#pragma once
#include <string>

class LoadObjControl;

// What the area powerups do to one structure controller. Each runs as a routine of the structure, so a
// structure that goes away takes its effect with it.
class StructurePowerups {
public:
    // Chilling cloud: once per structure, after 2 s, every wood, stone and glass piece is swapped, left to
    // right, for the Glass template of its name; impact damage waits until the swap has settled.
    static void Freeze(LoadObjControl& structure);
    // Rain: (int)(width x 2) + 1 bananas over the structure's width, one every 0.2 s, falling from height y.
    static void RainBananas(LoadObjControl& structure, float y);
    // Earthquake: for 2 s, every 0.1 s, a random kick to each dynamic piece standing on the ground.
    static void Quake(LoadObjControl& structure);

    // "WoodPlank4 (3)" -> "GlassPlank4": the numbering dropped, every Wood and Stone turned to Glass.
    static std::string GlassName(const std::string& pieceName);

    static constexpr float kFreezeDelay = 2;
    static constexpr float kFreezeStep = 0.02f;
    static constexpr float kFreezeSettle = 0.4f;
};
