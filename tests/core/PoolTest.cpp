/*
 * Checks the object pool: naming, reuse, preloading, the spawn callback, destroyed copies and
 * timed returns. Spawn takes a free copy from the template's stack or makes a new one, places it,
 * runs the callback and then activates it. Despawn deactivates the copy, puts it back under the
 * pool's holder and makes it free again. The templates come from the test fixtures, and a probe
 * component counts how often a copy is enabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/CoreComponents.h"
#include "core/PoolIdentify.h"
#include "core/SmartPool.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/PlatformComponents.h"
#include "platform/Resources.h"

namespace {
// Shows whether a copy has been activated yet, and how many times.
struct PoolProbe : Behaviour {
    COMPONENT_TYPE(PoolProbe)
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class PoolTest : public EngineFixture {
protected:
    void SetUp() override {
        savedRoot_ = Resources::Root();
        Resources::SetRoot(ZORBEL_SOURCE_DIR "/tests/fixtures");
        RegisterPlatformComponents();
        RegisterCoreComponents();
        // Must come before the load, because the Puff template carries this component.
        ComponentRegistry::Register<PoolProbe>();
        pool_ = SmartPool::Instance();
        puff_ = Resources::Load("Pool/Puff");
        ASSERT_TRUE(pool_);
        ASSERT_TRUE(puff_);
    }
    void TearDown() override { Resources::SetRoot(savedRoot_); }

    SmartPool* pool_ = nullptr;
    TemplatePtr puff_;
    std::string savedRoot_;
};

TEST_F(PoolTest, CopiesAreNumberedWithTwoDigitsFirst) {
    std::vector<std::string> names;
    // Nothing is returned in between, so each of the twelve spawns has to make a new copy.
    for (int i = 0; i < 12; ++i) names.push_back(pool_->Spawn(puff_, {}, 0)->name());
    EXPECT_EQ(names[0], "Puff_00");
    EXPECT_EQ(names[9], "Puff_09");
    EXPECT_EQ(names[10], "Puff_10");
    EXPECT_EQ(names[11], "Puff_11");

    GameObject* holder = pool_->GetPool(puff_).holder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "Puff_pool");
    EXPECT_EQ(holder->transform().parent(), &pool_->transform());
    EXPECT_EQ(holder->transform().childCount(), 12);
}

TEST_F(PoolTest, ReturnedCopiesAreReusedAndASecondReturnIsIgnored) {
    GameObject* a = pool_->Spawn(puff_, {1, 1, 0}, 0);
    pool_->Despawn(*a);
    // If this were stacked again, the same copy could be handed to two callers at once. The free
    // count must stay at 1.
    pool_->Despawn(*a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool_->GetPool(puff_).freeCount(), 1u);

    GameObject* again = pool_->Spawn(puff_, {2, 0, 0}, 0);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(a->activeSelf());
    // Once for the first spawn and once for the reuse.
    EXPECT_EQ(a->GetComponent<PoolProbe>()->enables, 2);
    GameObject* fresh = pool_->Spawn(puff_, {}, 0);
    EXPECT_EQ(fresh->name(), "Puff_01");  // the stack was empty again
}

TEST_F(PoolTest, PreloadFillsOnlyANewPool) {
    pool_->Spawn(puff_, {}, 0);
    // The pool already exists through the spawn above, so the request for five adds nothing.
    pool_->Preload(puff_, 5);
    EXPECT_EQ(pool_->GetPool(puff_).spawnCount(), 1);
    EXPECT_EQ(pool_->GetPool(puff_).holder()->transform().childCount(), 1);

    TemplatePtr timed = Resources::Load("Pool/Timed");
    pool_->Preload(timed, 4);
    Pool& p = pool_->GetPool(timed);
    EXPECT_EQ(p.spawnCount(), 4);
    // Preloaded copies wait on the free stack, ready for the next spawns.
    EXPECT_EQ(p.freeCount(), 4u);
    for (int i = 0; i < p.holder()->transform().childCount(); ++i)
        EXPECT_FALSE(p.holder()->transform().GetChild(i)->gameObject().activeSelf());
}

TEST_F(PoolTest, CallbackSeesTheCopyPlacedButInactive) {
    GameObject& parent = scene().CreateObject("Parent");
    // Far from the spawn point, so a reused copy that kept an offset from this parent would fail
    // the position checks.
    parent.transform().SetPosition({100, 0, 0});
    for (int round = 0; round < 2; ++round) {  // a new copy, then a reused one
        SCOPED_TRACE(round);
        int calls = 0;
        GameObject* seen = nullptr;
        GameObject* copy = pool_->Spawn(puff_, {3, 4, 0}, 30, [&](GameObject& c) {
            ++calls;
            seen = &c;
            EXPECT_FALSE(c.activeSelf());
            EXPECT_FLOAT_EQ(c.transform().position().x, 3);
            EXPECT_FLOAT_EQ(c.transform().position().y, 4);
            EXPECT_FLOAT_EQ(c.transform().rotation(), 30);
            // Round 0 sees no enable yet, and round 1 sees only the one from round 0. Both show
            // that the callback runs before activation.
            EXPECT_EQ(c.GetComponent<PoolProbe>()->enables, round);
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seen, copy);
        EXPECT_TRUE(copy->activeInHierarchy());
        // Moved away while in play; returning it brings it back under the holder.
        copy->transform().SetParent(&parent.transform());
        pool_->Despawn(*copy);
        EXPECT_EQ(copy->transform().parent(), &pool_->GetPool(puff_).holder()->transform());
    }
}

TEST_F(PoolTest, CopyDestroyedWithItsNewParentIsSkipped) {
    GameObject* a = pool_->Spawn(puff_, {}, 0);
    GameObject* b = pool_->Spawn(puff_, {}, 0);
    pool_->Despawn(*b);
    pool_->Despawn(*a);  // a is on top of the stack
    GameObject& map = scene().CreateObject("Map");
    // Taken while both objects are alive. A Ref turns empty once its object is gone, while the raw
    // pointers are only compared from here on.
    Ref<GameObject> aRef(a), bRef(b);
    a->transform().SetParent(&map.transform(), false);
    b->transform().SetParent(&map.transform(), false);
    Destroy(map);  // b goes at the end of the frame, a already counts as gone

    std::vector<GameObject*> called;
    // Both entries on the stack belong to the destroyed map, so the spawn has to pass over them
    // and make a third copy. Its number is 02 because numbers are not given out again.
    GameObject* got = pool_->Spawn(puff_, {}, 0, [&](GameObject& c) { called.push_back(&c); });
    EXPECT_NE(got, a);
    EXPECT_NE(got, b);
    EXPECT_EQ(got->name(), "Puff_02");
    // The callback must not run for the skipped copies.
    EXPECT_EQ(called, std::vector<GameObject*>{got});

    Frames(1);
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(bRef);
    pool_->Despawn(*got);
    called.clear();
    // No dead entries are left in the way, so the copy just returned is the one handed out.
    EXPECT_EQ(pool_->Spawn(puff_, {}, 0, [&](GameObject& c) { called.push_back(&c); }), got);
    EXPECT_EQ(called, std::vector<GameObject*>{got});
}

TEST_F(PoolTest, ObjectFromNoPoolIsDestroyedAtOnce) {
    GameObject& loose = scene().CreateObject("Loose");
    Ref<GameObject> ref(&loose);
    pool_->Despawn(loose);
    // No frame has run since Despawn, so the object was not left for the end of the frame.
    EXPECT_FALSE(ref);
    EXPECT_EQ(Lines(Log::Level::Error), std::vector<std::string>{"Loose is not exist pool. It will be destroyed"});
}

TEST_F(PoolTest, TemplateCarryingPoolIdentifyKeepsIt) {
    GameObject* copy = pool_->Spawn(Resources::Load("Pool/Marked"), {}, 0);
    // The marker from the template is used, and no second one is added. The return below works
    // without an error, so the copy is still known to its pool.
    EXPECT_EQ(copy->GetComponents<PoolIdentify>().size(), 1u);
    pool_->Despawn(*copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Lines(Log::Level::Error).empty());
    EXPECT_EQ(Lines(Log::Level::Info), std::vector<std::string>{"PoolIdentify exist in object: Marked_00"});
}

TEST_F(PoolTest, DespawnAllReturnsActiveCopiesUnderTheHolder) {
    GameObject* a = pool_->Spawn(puff_, {}, 0);
    GameObject* b = pool_->Spawn(puff_, {}, 0);
    GameObject* away = pool_->Spawn(puff_, {}, 0);
    GameObject& elsewhere = scene().CreateObject("Elsewhere");
    // The copy stays active but leaves the holder, which puts it out of reach of DespawnAll.
    away->transform().SetParent(&elsewhere.transform());
    pool_->DespawnAll(puff_);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(away->activeSelf());
    EXPECT_EQ(pool_->GetPool(puff_).freeCount(), 2u);
}

TEST_F(PoolTest, DeSpawnByTimeReturnsAfterItsLifetimeFromEachEnable) {
    TemplatePtr timed = Resources::Load("Pool/Timed");
    GameObject* copy = pool_->Spawn(timed, {}, 0);
    Frames(20);  // 0.33 s
    // The first enable's timer must not carry over to the next use of this copy.
    pool_->Despawn(*copy);                 // returned early
    EXPECT_EQ(pool_->Spawn(timed, {}, 0), copy);
    Frames(20);  // the first deadline has passed, the new one has not
    EXPECT_TRUE(copy->activeSelf());
    // 32 frames after the second enable, or 0.53 s, the lifetime has run out.
    Frames(12);
    EXPECT_FALSE(copy->activeSelf());
    // The early return and the timed one together leave a single entry on the stack.
    EXPECT_EQ(pool_->GetPool(timed).freeCount(), 1u);
}
}  // namespace
