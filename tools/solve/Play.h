#pragma once
#include <string>
#include <vector>

#include "Script.h"
#include "Shot.h"
#include "ShotRecorder.h"
#include "platform/Ref.h"

class AppLoop;
class Bird;
class Engine;
class GameManager;
class ScriptHost;

// What a shot or a line of play left: a win, the enemies and friends still there, the score.
struct Outcome {
    int won = 0;
    int left = 0;
    int score = 0;
    long simulated = 0;
};

// Drives one map of the headless game the way a finger would, through the script player, and records
// every step so the play can be written out as a zorbel script.
class Play {
public:
    Play(Engine& engine, AppLoop& loop, ScriptHost& host) : engine_(engine), loop_(loop), host_(host) {}

    // One frame of the fixed step; a shot is over when the next animal is ready, the map is won, or after
    // kShotFrames; a won map shows its stars within kFinishFrames.
    static constexpr float kStep = 1.0f / 60;
    static constexpr long kShotFrames = 14 * 60;
    static constexpr long kFinishFrames = 40 * 60;

    long simulated = 0;

    GameManager& game();
    void Frame();
    long frame() const;
    // The launcher would take a shot now (the animal has sat down, nothing else holds it).
    bool Ready();
    // Plays until the launcher has been ready for a few frames; false when the map is won first or
    // maxFrames pass.
    bool WaitReady(long maxFrames);
    // Presses, drags the barrel to the angle, releases, and taps for the skill after its delay.
    void Fire(const Shot& shot);
    // Plays on after a shot until the next one can be taken or the map is won.
    Outcome Settle();
    int TargetsLeft() { return TargetsLeft(game()); }
    // The enemies and friends still standing in the game's map (0 without a map).
    static int TargetsLeft(GameManager& game);
    bool AnimalsLeft();
    bool LastAnimal();
    // The animal on the launcher has a skill to tap for.
    bool HasSkill();
    // The animals in the scene, the launched one and its copies included (they appear at the tap, so
    // after Fire).
    std::vector<Ref<Bird>> Animals();
    // One of them has not hit anything yet.
    static bool InFlight(const std::vector<Ref<Bird>>& animals);
    // The shots fired so far, in order.
    const std::vector<Shot>& shots() const { return shots_; }
    // Everything played so far as a zorbel script that ends at endFrame.
    std::string Script(long endFrame) const;
    // The same as the game's demonstration plays it (release frames, exact barrel angles, taps); empty
    // before the first release.
    std::string ShotListText() const;

private:
    struct Recorded {
        long frame;
        ScriptStep::Kind kind;
        int x, y;
    };
    void Pointer(ScriptStep::Kind kind, int x, int y);
    void CloseOffer();
    float BarrelAngle();

    Engine& engine_;
    AppLoop& loop_;
    ScriptHost& host_;
    std::vector<Recorded> steps_;
    std::vector<Shot> shots_;
    ShotRecorder recorder_;
};
