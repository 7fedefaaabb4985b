/*
 * Loads a map's checkpoint template and map template directly, then has the game load the same map
 * and steps the engine until the checkpoint reports ready. Run gathers its findings as text: the
 * level data rules first, then what ten more simulated seconds did to the pieces. StabilityCheck
 * has to record the pieces before those seconds run, since its verdict compares against the moment
 * of readiness. An empty list means that no rule was found broken.
 */
#include "MapCheck.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "StabilityCheck.h"
#include "animals/TypeBird.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/KEnum.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/LoadObjControl.h"
#include "world/MapController.h"
#include "world/MapModeConfig.h"
#include "world/PhysicImpulse.h"

namespace {


// How far a piece may shift or turn while the structure takes its weight.
constexpr float kMaxDrift = 0.2f;
// In degrees, compared after the difference has been folded at 360.
constexpr float kMaxTurn = 10.0f;

// Counts checkpoint-ready events over the whole process and is not reset between maps, so Run
// compares it with the value it had on entry.
int readyCount = 0;

void CheckMode(const char* mode, const MapModeConfig& config, std::vector<std::string>& problems) {
    if (config.animals.empty()) problems.push_back(std::string(mode) + ": no animals");
    for (TypeBird animal : config.animals) {
        const std::string path = std::string("Character/") + KEnum::Name(animal);
        if (!Resources::TryLoad(path)) problems.push_back(std::string(mode) + ": no template " + path);
    }
    // The size test has to return early, because the loop below indexes exactly three entries.
    const auto& f = config.starFractions;
    if (f.size() != 3) {
        problems.push_back(std::string(mode) + ": star fractions are not three");
        return;
    }
    for (size_t i = 0; i < 3; ++i) {
        // Written as a negated range so that NaN, which fails both comparisons, is reported too.
        if (!(f[i] > 0 && f[i] <= 1)) problems.push_back(std::string(mode) + ": star fraction out of (0, 1]");
        // Equal neighbours count as broken: 0.3, 0.6, 0.6 is reported at i = 2.
        if (i > 0 && !(f[i] > f[i - 1])) problems.push_back(std::string(mode) + ": star fractions not ascending");
    }
}

}  // namespace

// Simulated time, not wall time: 10 seconds is 600 frames of 1/60 s, run as fast as the engine can
// step them.
void MapCheck::Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine_.Frame(1.0f / 60);
}

// Steps a frame before each test, so a condition already met on entry still costs one frame. With
// 40 seconds it gives up after 2400 frames. The test is a plain function pointer, so a lambda
// passed here cannot capture, and what it reads must have static storage.
bool MapCheck::RunUntil(bool (*test)(), float maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
        engine_.Frame(1.0f / 60);
        if (test()) return true;
    }
    return false;
}

std::vector<std::string> MapCheck::Run(int map) {
    std::vector<std::string> problems;
    const std::string cpPath = MapController::CheckpointPath(map, 0);
    // Both templates are tried before the game loads the map, so a failed load ends the run at
    // once with the loader's error text. This one is also kept as the reference for piece
    // positions further down.
    auto cp = Resources::TryLoad(cpPath);
    if (!cp) return {cpPath + ": " + cp.error()};
    if (!(*cp)->Find("Crossbow")) problems.push_back(cpPath + ": no child \"Crossbow\"");
    auto mapTemplate = Resources::TryLoad("Map/Map " + std::to_string(map));
    if (!mapTemplate) return {"Map/Map " + std::to_string(map) + ": " + mapTemplate.error()};

    GameManager& game = *GameManager::Instance();
    const int before = readyCount;
    static int* counter = &readyCount;
    // Subscribed before LoadMap so that a ready event raised during the load itself is counted as
    // well.
    auto sub = GameEvents::Get().onCheckpointReady.Subscribe([](const CheckpointReady&) { ++*counter; });
    static int wanted;
    wanted = before;
    const double startTime = Time::realtimeSinceStartup();
    game.LoadMap(map);
    if (!RunUntil([] { return readyCount > wanted; }, 40)) {
        problems.push_back("the checkpoint never got ready (structures do not settle)");
        return problems;
    }
    MapController* controller = game.mapController.Get();
    if (!controller) return {"no MapController on the map's root"};
    if (std::getenv("VALIDATE_VERBOSE"))
        std::printf("map %d: ready after %.1f s, %zu enemies, %zu friends, max score %d\n", map,
                    Time::realtimeSinceStartup() - startTime, controller->enemies.size(),
                    controller->friends.size(), controller->maxScore);
    CheckMode("normal", controller->normalConfig, problems);
    CheckMode("hard", controller->hardConfig, problems);
    // Practice maps have one mode; on the others Hard asks more of the player with what it gives.
    const auto& normalAnimals = controller->normalConfig.animals;
    const auto& hardAnimals = controller->hardConfig.animals;
    // A hard queue of equal length passes as long as it differs from the normal one.
    if (map > 0 && (hardAnimals == normalAnimals || hardAnimals.size() > normalAnimals.size()))
        problems.push_back("hard: the same animals as normal, or more");
    if (controller->enemies.empty() && controller->friends.empty()) problems.push_back("no enemy and no friend");

    GameObject& checkpoint = *controller->checkpoints.at(0);
    for (LoadObjControl* tower : checkpoint.GetComponentsInChildren<LoadObjControl>(true))
        if (tower->transform().parent() != &checkpoint.transform())
            problems.push_back("structure controller " + tower->gameObject().name() + " is not a direct child");
    for (PhysicImpulse* piece : checkpoint.GetComponentsInChildren<PhysicImpulse>(true)) {
        Transform* parent = piece->transform().parent();
        if (!parent || !parent->gameObject().GetComponent<LoadObjControl>())
            problems.push_back("piece " + piece->gameObject().name() + " is not under a structure controller");
    }

    // The structures stand: nothing cracks, falls apart or slides off once damage counts. Damage is off
    // while they settle, so a piece that moved from where the template put it would have broken.
    const StabilityCheck stability(checkpoint);
    // Counted before the simulation runs, as the baseline for the number of broken pieces.
    const size_t pieceCount = checkpoint.GetComponentsInChildren<PhysicImpulse>(true).size();
    Seconds(StabilityCheck::kSeconds);
    // Looked up again because the frames just run may have removed the map, and the controller and
    // checkpoint are used below.
    if (!game.mapController.Get()) return {"the map went away while settling"};
    if (std::optional<std::string> unstable = stability.Verdict()) problems.push_back(*unstable);
    std::vector<PhysicImpulse*> pieces = checkpoint.GetComponentsInChildren<PhysicImpulse>(true);
    if (pieces.size() != pieceCount)
        problems.push_back(std::to_string(pieceCount - pieces.size()) + " pieces broke while settling");
    for (PhysicImpulse* piece : pieces) {
        const std::string name = piece->transform().parent()->gameObject().name() + "/" + piece->gameObject().name();
        // The template is searched by "parent/piece" path. A piece without a matching node skips
        // the position test, but its damage stage is still checked.
        if (const TemplateNode* node = (*cp)->Find(name)) {
            const Vector3 p = piece->transform().localPosition();
            const Vector3 q = node->transform.position;
            // remainder folds the difference into -180 to 180, so angles of 359 and 1 differ by 2
            // degrees rather than 358.
            const float turn = std::fabs(std::remainder(piece->transform().localRotation() - node->transform.rotation, 360.0f));
            // Drift is the straight distance in x and y: 0.15 on both axes gives about 0.21 and is
            // reported.
            if (std::hypot(p.x - q.x, p.y - q.y) > kMaxDrift || turn > kMaxTurn)
                problems.push_back(name + " moved while settling");
        }
        if (piece->stage != 0)
            problems.push_back(piece->transform().parent()->gameObject().name() + "/" + piece->gameObject().name() +
                               " damaged while settling (stage " + std::to_string(piece->stage) + ")");
    }
    // A map that had no targets from the start already has an entry in problems, so this line
    // speaks only when they vanished during settling and nothing else was reported.
    if (controller->enemies.empty() && controller->friends.empty() && problems.empty())
        problems.push_back("the enemies fell to pieces while settling");
    return problems;
}
