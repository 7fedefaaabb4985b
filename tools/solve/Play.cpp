/*
 * Plays a map by feeding pointer steps to the engine and ticking the loop, so a shot reaches the
 * game as a finger drag, a release and, if wanted, a later tap. Callers wait with WaitReady, shoot
 * with Fire, then call Settle, which ends when the launcher is steadily ready again, the map is
 * won or its loop runs out. Each step fed in is also logged with the loop's frame number, and
 * Script turns that log into replayable text.
 */
#include "Play.h"

#include <algorithm>
#include <cmath>

#include "AppLoop.h"
#include "ScriptPlayer.h"
#include "animals/Bird.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "launcher/Crossbow.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "powerups/offers/ClaimPowerupPanel.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/MapController.h"

namespace {

// The close button of the powerup offer at a map's start, by scene path.
constexpr const char* kOfferPanel = "Canvas/ClaimPowerupPanel";
constexpr const char* kOfferClose = "Canvas/ClaimPowerupPanel/closeButton";
// Below this an animal has fallen past the end of the ground and never lands.
constexpr float kBelowGround = -3;
// Where the finger aims and taps, in reference pixels: clear of the HUD along the top and bottom.
constexpr int kFingerX = 1100;
constexpr int kTapX = 1300, kTapY = 820;

}  // namespace

GameManager& Play::game() { return *GameManager::Instance(); }

void Play::Frame() {
    loop_.Tick(host_, kStep);
    recorder_.AfterFrame();
    ++simulated;
}

std::string Play::ShotListText() const { return recorder_.empty() ? std::string() : recorder_.list().Text(); }

long Play::frame() const { return loop_.frame(); }

// Applies one pointer step through the script player, exactly as a replay of the script will.
void Play::Pointer(ScriptStep::Kind kind, int x, int y) {
    ScriptStep step;
    step.kind = kind;
    step.x = static_cast<float>(x);
    step.y = static_cast<float>(y);
    ScriptPlayer player({step});
    player.BeforeFrame(engine_, host_);
    // No frame runs here, so steps sent between two Frame calls carry the same frame number and
    // Script puts no wait between them.
    steps_.push_back({loop_.frame(), kind, x, y});
}

bool Play::Ready() {
    GameManager& g = game();
    Crossbow* bow = g.crossbow.Get();
    if (!bow || !bow->currentAnimal || !g.isGameplayInput || g.isMapWon || g.isChoosingAnimal || g.isYellowFlying ||
        g.isSkillRunning || g.isOverlayOpen)
        return false;
    const Bird* last = bow->lastLaunched.Get();
    // Even with the next animal loaded, the launcher counts as busy while the last one launched
    // has both skill flags set.
    return !(last && last->canSkillAfterCollision && last->canUseSkill);
}

// The powerup offer that opens with the HUD holds the launcher; a player closes it as soon as its close
// button is there.
void Play::CloseOffer() {
    GameObject* panel = engine_.scene().Find(kOfferPanel);
    if (!panel || !panel->activeInHierarchy()) return;
    const ClaimPowerupPanel* offer = panel->GetComponent<ClaimPowerupPanel>();
    if (!offer || !offer->canClose) return;
    ScriptStep step;
    step.kind = ScriptStep::Kind::Click;
    step.text = kOfferClose;
    ScriptPlayer player({step});
    player.BeforeFrame(engine_, host_);
    steps_.push_back({loop_.frame(), step.kind, 0, 0});
}

bool Play::WaitReady(long maxFrames) {
    long steady = 0;
    for (long i = 0; i < maxFrames; ++i) {
        if (game().isMapWon) return false;
        if (game().isOverlayOpen) CloseOffer();
        // One busy check resets the count, so a launcher that is ready for a moment does not pass.
        // Twenty ready checks in a row span 19 frames, hence a maxFrames below 20 can only return
        // false.
        steady = Ready() ? steady + 1 : 0;
        if (steady >= 20) return true;
        Frame();
    }
    return false;
}

float Play::BarrelAngle() {
    Crossbow* bow = game().crossbow.Get();
    float a = bow && bow->barrel ? bow->barrel->localRotation() : 0;
    // Folds the angle into -180 to 180, so that 350 reads as -10 and 725 as 5; otherwise the error
    // in Fire could be a whole turn too large.
    a = std::fmod(a, 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}

void Play::Fire(const Shot& shot) {
    shots_.push_back(shot);
    const float start = BarrelAngle();
    // The finger starts lower for a higher aim, which leaves room to drag upwards: aiming at 30
    // from a barrel at 10 gives 560 + 180 = 740.
    int y = std::clamp(560 + static_cast<int>((shot.angle - start) * 9), 250, 960);
    Pointer(ScriptStep::Kind::Down, kFingerX, y);
    Frame();
    float gain = 0.11f;  // degrees per reference pixel upwards; measured as the drag goes
    for (int i = 0; i < 30; ++i) {
        const float a = BarrelAngle();
        const float err = shot.angle - a;
        if (std::fabs(err) < 0.4f) break;
        // Screen y grows downwards, so a positive error means a smaller y. An error of 20 degrees
        // at gain 0.11 asks for 182 pixels, from 740 to 558.
        int move = static_cast<int>(std::lround(err / gain));
        if (move == 0) move = err > 0 ? 1 : -1;
        const int next = std::clamp(y - move, 180, 1000);
        // At the edge of the drag range no further correction is possible, so the shot goes with
        // the angle reached.
        if (next == y) break;
        Pointer(ScriptStep::Kind::Move, kFingerX, next);
        Frame();
        const float moved = BarrelAngle() - a;
        // If those 182 pixels turned the barrel 18.2 degrees, the gain becomes 0.1. Turns of 0.2
        // degrees or less keep the old gain, and the clamp keeps it positive, so the drag
        // direction follows the error's sign.
        if (std::fabs(moved) > 0.2f && (y - next) != 0) gain = std::clamp(moved / (y - next), 0.02f, 0.5f);
        y = next;
    }
    Pointer(ScriptStep::Kind::Up, kFingerX, y);
    Frame();
    if (shot.tapDelay > 0) {
        // The release frame has already run, so a delay of 1 taps straight after it and a delay of
        // 10 runs nine more frames first.
        for (int i = 1; i < shot.tapDelay; ++i) Frame();
        Pointer(ScriptStep::Kind::Down, kTapX, kTapY);
        Pointer(ScriptStep::Kind::Up, kTapX, kTapY);
        Frame();
    }
}

// Also 0 when there is no map controller, so a zero alone does not prove a win.
int Play::TargetsLeft(GameManager& game) {
    MapController* map = game.mapController.Get();
    if (!map) return 0;
    int left = 0;
    // A defeated enemy or freed friend flies to the HUD first, on its own layer: it no longer counts.
    const auto standing = [](const auto& t) {
        return t && !t->IsDestroyed() && t->gameObject().layer() != GameConstants::layerFlyToHud;
    };
    for (auto& e : map->enemies) left += standing(e) ? 1 : 0;
    for (auto& f : map->friends) left += standing(f) ? 1 : 0;
    return left;
}

Outcome Play::Settle() {
    Outcome out;
    for (long i = 0; i < kShotFrames; ++i) {
        if (game().isMapWon) break;
        if (Ready()) {
            // A ready launcher must hold for WaitReady's full count; if it turns busy again,
            // settling goes on. Those inner frames are not counted in i, so a shot can run longer
            // than kShotFrames.
            if (WaitReady(60)) break;
            continue;
        }
        Frame();
    }
    out.won = game().isMapWon ? 1 : 0;
    out.left = TargetsLeft();
    out.score = game().score;
    return out;
}

std::vector<Ref<Bird>> Play::Animals() {
    std::vector<Ref<Bird>> out;
    for (Bird* bird : engine_.scene().FindObjectsOfType<Bird>()) out.emplace_back(bird);
    return out;
}

// Answers only for the animals passed in; ones that appear after the list was taken are not seen.
bool Play::InFlight(const std::vector<Ref<Bird>>& animals) {
    for (const Ref<Bird>& bird : animals)
        if (bird && bird->isFlying && bird->transform().position().y > kBelowGround) return true;
    return false;
}

bool Play::AnimalsLeft() {
    Crossbow* bow = game().crossbow.Get();
    return bow && (bow->currentAnimal || !bow->animalQueue.empty());
}

// Looks at the queue alone: true while the final animal is still loaded, when AnimalsLeft is true
// as well.
bool Play::LastAnimal() {
    Crossbow* bow = game().crossbow.Get();
    return !bow || bow->animalQueue.empty();
}

bool Play::HasSkill() {
    Crossbow* bow = game().crossbow.Get();
    if (!bow || !bow->currentAnimal) return false;
    const Bird* bird = bow->currentAnimal->gameObject().GetComponent<Bird>();
    return bird && GameManager::HasActiveSkill(bird->typeBird);
}

std::string Play::Script(long endFrame) const {
    std::string out;
    long last = 0;
    for (const auto& s : steps_) {
        // Waits are differences between logged frames: steps at 100, 100 and 103 give a wait of
        // 100, two steps, then a wait of 3.
        if (s.frame > last) out += "wait " + std::to_string(s.frame - last) + "\n";
        last = std::max(last, s.frame);
        if (s.kind == ScriptStep::Kind::Click) {
            out += std::string("click ") + kOfferClose + "\n";
            continue;
        }
        const char* verb = s.kind == ScriptStep::Kind::Down ? "down" : s.kind == ScriptStep::Kind::Up ? "up" : "move";
        out += std::string(verb) + " " + std::to_string(s.x) + " " + std::to_string(s.y) + "\n";
    }
    // Pads the script up to endFrame, so a replay also runs the frames after the last input.
    if (endFrame > last) out += "wait " + std::to_string(endFrame - last) + "\n";
    return out;
}
