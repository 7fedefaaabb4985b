#pragma once
#include <string>
#include <vector>

class Engine;

// Plays one map's opening through the game's own loader, map flow and physics, and lists every broken
// rule of the level data: the launcher's start child, structure controllers directly under the
// checkpoint, something to defeat or free, pieces that break while the structures settle, a checkpoint
// that does not stand still once ready (StabilityCheck), star fractions,
// the animal templates of both modes, and a Hard queue that is shorter or other than the Normal one.
class MapCheck {
public:
    explicit MapCheck(Engine& engine) : engine_(engine) {}
    std::vector<std::string> Run(int map);

private:
    bool RunUntil(bool (*test)(), float maxSeconds);
    void Seconds(float seconds);
    Engine& engine_;
};
