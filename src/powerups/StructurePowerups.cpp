/*
 * Runs the three area effects on a structure's child pieces: each entry point first looks at the
 * children, then starts a routine on the structure that does the timed work. Routines that touch
 * scene objects hold Refs and look them up again after a wait, since a piece or the whole
 * structure can be gone by then. Freezing also raises the game manager's isTowerLoading flag at
 * the call and lowers it when the swap has settled.
 */
#include "powerups/StructurePowerups.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/CreateGameobject.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/Instantiate.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"
#include "powerups/DataObject.h"
#include "world/LoadObjControl.h"
#include "world/PhysicImpulse.h"
#include "world/PhysicSpriteGameobj.h"

namespace {
// The search goes on behind the inserted text, so a replacement that contains `from` cannot loop;
// `from` itself must not be empty.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void SetTowerLoading(bool loading) {
    if (GameManager* gm = GameManager::Instance()) gm->isTowerLoading = loading;
}

// For 50 pieces the waits add up to 2 + 50 x 0.02 + 0.4 = 3.4 s; a skipped piece still costs its
// step.
Routine FreezePieces(Ref<LoadObjControl> structure, std::vector<Ref<GameObject>> pieces) {
    co_await WaitForSeconds{StructurePowerups::kFreezeDelay};
    GameManager* gm = GameManager::Instance();
    std::vector<Ref<Rigidbody2D>> bodies;
    for (const Ref<GameObject>& ref : pieces) {
        co_await WaitForSeconds{StructurePowerups::kFreezeStep};
        GameObject* piece = ref.Get();
        DataObject* names = gm ? gm->dataObject.Get() : nullptr;
        if (!piece || piece->IsDestroying() || !names) continue;
        TemplatePtr glass = names->Find(StructurePowerups::GlassName(piece->name()));
        // A piece with no listed Glass template stays as it is.
        if (!glass) continue;
        Transform& old = piece->transform();
        const int sibling = old.GetSiblingIndex();
        GameObject& made = Instantiate(*glass, old.position(), old.rotation(), old.parent());
        // The replacement takes the old piece's place among the siblings, so the child order
        // survives the swap.
        made.transform().SetSiblingIndex(sibling);
        bodies.emplace_back(made.GetComponent<Rigidbody2D>());
        if (LoadObjControl* owner = structure.Get())
            if (auto* sprite = made.GetComponent<PhysicSpriteGameobj>())
                owner->spritePieces.emplace_back(sprite);
        Destroy(*piece);
    }
    // Kinematic replacements are released only now, so none of them starts to fall while its
    // neighbours are still being swapped.
    for (const Ref<Rigidbody2D>& body : bodies)
        if (body && body->isKinematic()) body->SetBodyType(RigidbodyType2D::Dynamic);
    co_await WaitForSeconds{StructurePowerups::kFreezeSettle};
    SetTowerLoading(false);
}

Routine DropBananas(float minX, float maxX, float y, int count) {
    for (int i = 0; i < count; ++i) {
        co_await WaitForSeconds{GameConstants::rainInterval};
        if (CreateGameobject* spawner = CreateGameobject::Instance())
            spawner->SpawnBanana({Random::Range(minX, maxX), y, 0});
    }
}

Routine Shake(Ref<LoadObjControl> structure) {
    // 2 s over 0.1 s gives 20 pulses; rounding keeps a float quotient just under 20 from becoming
    // 19.
    const int pulses = static_cast<int>(std::lround(GameConstants::quakeDuration / GameConstants::quakeStep));
    for (int i = 0; i < pulses; ++i) {
        co_await WaitForSeconds{GameConstants::quakeStep};
        LoadObjControl* s = structure.Get();
        if (!s) co_return;
        // The pieces are picked before the first kick, so they are all judged on the same state.
        // The kick replaces a piece's velocity instead of adding to it.
        std::vector<Rigidbody2D*> shaken;
        Transform& t = s->transform();
        for (int c = 0; c < t.childCount(); ++c) {
            GameObject& child = t.GetChild(c)->gameObject();
            auto* body = child.GetComponent<Rigidbody2D>();
            auto* piece = child.GetComponent<PhysicImpulse>();
            if (body && body->bodyType() == RigidbodyType2D::Dynamic && piece &&
                piece->isActiveAndEnabled() && piece->TouchingGround())
                shaken.push_back(body);
        }
        for (Rigidbody2D* body : shaken) {
            const float x = Random::Range(-GameConstants::quakeSpeedX, GameConstants::quakeSpeedX);
            const float y = Random::Range(-GameConstants::quakeSpeedY, GameConstants::quakeSpeedY);
            body->SetVelocity({x, y});
        }
    }
}
}  // namespace

std::string StructurePowerups::GlassName(const std::string& pieceName) {
    std::string name = pieceName;
    // In "WoodPlank4 (3)" the brackets are at 11 and 13, so 4 characters go from 10 on, the space
    // included. Without a closing bracket the rest of the name goes.
    if (const size_t open = name.find('('); open != std::string::npos) {
        const size_t close = name.find(')', open);
        const size_t from = open > 0 ? open - 1 : 0;
        name.erase(from, close == std::string::npos ? std::string::npos : close + 1 - from);
    }
    ReplaceAll(name, "Stone", "Glass");
    ReplaceAll(name, "Wood", "Glass");
    return name;
}

void StructurePowerups::Freeze(LoadObjControl& structure) {
    if (structure.isChilled) return;
    // Set before the routine starts, so a second cloud during the delay is turned away.
    structure.isChilled = true;
    SetTowerLoading(true);
    struct Piece {
        float x;
        Ref<GameObject> object;
    };
    std::vector<Piece> found;
    Transform& t = structure.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        auto* piece = child.GetComponent<PhysicImpulse>();
        if (piece && IsBreakableMaterial(piece->group))
            found.push_back({child.transform().position().x, &child});
    }
    // Sorting by x gives the left-to-right sweep, and equal x keeps the child order. The list is
    // fixed up front because the swap itself changes the children.
    std::stable_sort(found.begin(), found.end(), [](const Piece& a, const Piece& b) { return a.x < b.x; });
    std::vector<Ref<GameObject>> pieces;
    for (const Piece& p : found) pieces.push_back(p.object);
    StartRoutine(structure, FreezePieces(&structure, std::move(pieces)));
}

void StructurePowerups::RainBananas(LoadObjControl& structure, float y) {
    Transform& t = structure.transform();
    if (t.childCount() == 0) return;
    float minX = t.GetChild(0)->position().x, maxX = minX;
    for (int i = 1; i < t.childCount(); ++i) {
        const float x = t.GetChild(i)->position().x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    // A width of 3.2 gives (int)6.4 + 1 = 7 bananas; the + 1 leaves one for a structure whose
    // children share the same x.
    const int count = static_cast<int>((maxX - minX) * GameConstants::rainSpreadFactor) + 1;
    StartRoutine(structure, DropBananas(minX, maxX, y, count));
}

void StructurePowerups::Quake(LoadObjControl& structure) {
    if (structure.transform().childCount() == 0) return;
    StartRoutine(structure, Shake(&structure));
}
