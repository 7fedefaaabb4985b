#pragma once
#include <limits>
#include <memory>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Physics2DSettings.h"
#include "platform/PhysicsDebugDraw.h"
#include "platform/PoseCache.h"
#include "platform/RaycastHit2D.h"
#include "platform/Ref.h"

class b2Body;
class b2World;
class Collider2D;
class Rigidbody2D;
class FixedJoint2D;
class ConstantForce2D;
class AreaEffector2D;
class ContactTracker;

// The 2D physics world of the running engine (Box2D): steps it at the engine's fixed step, keeps bodies
// and transforms in step, and delivers the contact and trigger calls of each step once the step is over.
// Everything a game script needs is static and acts on the current engine's world, which is made on first
// use.
class Physics2D final : public EngineModule {
public:
    static constexpr int kAllLayers = -1;
    // Every layer but 2, "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics2D(Physics2DSettings settings = Physics2DSettings::Load());
    ~Physics2D() override;

    // The current engine's world, installed into the engine if it has none yet.
    static Physics2D& Current();

    // One step of the engine's fixed update, unless stepping is left to scripts.
    void FixedStep(float dt) override;
    void Reset() override;

    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    // Off: the world only moves when a script calls Simulate.
    static bool autoSimulation();
    static void SetAutoSimulation(bool automatic);
    // One step of dt seconds now, with its contact calls. Refused (false) from inside a contact call.
    static bool Simulate(float dt);

    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    // Whether queries report triggers, and colliders that hold the ray's origin (hit at distance 0).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool hit);

    // The first collider along the ray within distance, on a layer in layerMask.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = kDefaultRaycastLayers);
    // Every collider overlapping the circle, each once.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = kAllLayers);
    // A collider holding the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);

    // Awake dynamic bodies on the masked layers moving faster than speed (units/s) or turning faster than
    // angularSpeed (degrees/s): none means what was set moving there has come to rest, if not yet to sleep.
    // A new world in place of one that holds no body (the ground aside): what is built next is then
    // simulated the same whatever the old world had been through (its broad phase hands out the ids in
    // which contacts are solved). False, and nothing changes, while any body exists.
    static bool RenewIfEmpty();
    static int MovingBodies(float speed, float angularSpeed, int layerMask = kAllLayers);

    // Shapes and contacts in world units for the debug overlay.
    static void CollectDebugDraw(PhysicsDebugDraw& out);

    const Physics2DSettings& settings() const { return settings_; }
    // The Box2D world underneath, for measurements against raw Box2D (bench/); game code goes through the
    // components.
    b2World& nativeWorld() { return *world_; }
    // Steps taken so far.
    uint32_t stepCount() const { return step_; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class FixedJoint2D;
    friend class ConstantForce2D;
    friend class AreaEffector2D;
    struct Callbacks;
    template <class T>
    struct Registry {
        std::vector<Ref<T>> items;
        void Add(T& c);
        void Remove(T& c);
    };

    void Register(Rigidbody2D& c);
    void Unregister(Rigidbody2D& c);
    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void Register(FixedJoint2D& c);
    void Unregister(FixedJoint2D& c);
    void Register(ConstantForce2D& c);
    void Unregister(ConstantForce2D& c);
    void Register(AreaEffector2D& c);
    void Unregister(AreaEffector2D& c);
    void CreateWorld();
    void DestroyWorld();
    bool Step(float dt);
    void PrepareStep(float dt);
    void FinishStep(float dt);
    b2World& world() { return *world_; }
    b2Body& groundBody() { return *ground_; }
    ContactTracker& contacts() { return *contacts_; }
    PoseCache& poses() { return poses_; }
    // Layer pairs changed: contacts between them are made or dropped at the next step.
    void RefilterLayers(int layerA, int layerB);
    bool ShouldCollide(int layerA, int layerB) const { return settings_.Collides(layerA, layerB); }
    uint32_t NextEffectorPass() { return ++effectorPass_; }

    Physics2DSettings settings_;
    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<b2World> world_;
    PoseCache poses_;
    b2Body* ground_ = nullptr;
    bool autoSimulation_ = true;
    bool queriesHitTriggers_ = true;
    bool queriesStartInColliders_ = true;
    uint32_t step_ = 0;
    uint32_t effectorPass_ = 0;
    Registry<Rigidbody2D> bodies_;
    Registry<Collider2D> colliders_;
    Registry<FixedJoint2D> joints_;
    Registry<ConstantForce2D> forces_;
    Registry<AreaEffector2D> effectors_;
};
