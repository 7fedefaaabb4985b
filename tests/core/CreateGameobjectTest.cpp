/*
 * Loads the spawner's template from the game's assets, instantiates it and checks the effects it
 * produces. SetUp points the resource root at the assets and registers the component types before
 * the load, then instantiates the template before asking for the singleton. The tests then drive
 * the spawner by direct calls or through the event bus and look at the objects that result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/CoreComponents.h"
#include "core/CreateGameobject.h"
#include "core/GameEvents.h"
#include "core/SmartPool.h"
#include "platform/Instantiate.h"
#include "platform/PlatformComponents.h"
#include "platform/Resources.h"

namespace {
// The spawner as the game's own template sets it up, with the effect templates it names.
class CreateGameobjectTest : public EngineFixture {
protected:
    void SetUp() override {
        // The resource root is static state, so the old value is kept here and put back in
        // TearDown.
        savedRoot_ = Resources::Root();
        Resources::SetRoot(ZORBEL_SOURCE_DIR "/assets");
        RegisterPlatformComponents();
        RegisterCoreComponents();
        TemplatePtr tpl = Resources::Load("Manager/CreateGameobject");
        ASSERT_TRUE(tpl);
        spawnerObject_ = &Instantiate(*tpl);
        // Runs after Instantiate so that the lookup finds the template's copy, which the next
        // assertion confirms.
        spawner_ = CreateGameobject::Instance();
        ASSERT_EQ(spawner_, spawnerObject_->GetComponent<CreateGameobject>());
    }
    void TearDown() override { Resources::SetRoot(savedRoot_); }

    GameObject* spawnerObject_ = nullptr;
    CreateGameobject* spawner_ = nullptr;
    std::string savedRoot_;
};

TEST_F(CreateGameobjectTest, DebrisOfBreakableGroupsIsPublishedAndReturnedAfterThreeSeconds) {
    std::vector<Ref<GameObject>> spawned;
    auto sub = GameEvents::Get().onObjectSpawned.Subscribe([&](GameObject* o) { spawned.emplace_back(o); });
    spawner_->CreatePart({1, 2, 0}, 0, 1, 3);
    // Adds nothing: the size check below expects three pieces, all from the first call.
    spawner_->CreatePart({1, 2, 0}, 0, 4, 3);  // not a breakable material
    ASSERT_EQ(spawned.size(), 3u);
    for (auto& part : spawned) {
        EXPECT_TRUE(part->name().starts_with("Stone ")) << part->name();
        EXPECT_TRUE(part->activeSelf());
        EXPECT_FLOAT_EQ(part->transform().position().x, 1);
    }
    // At 60 frames a second, 170 frames are 2.83 s, just short of the three seconds; the 20 after
    // them make 3.17 s.
    Frames(170);
    for (auto& part : spawned) EXPECT_TRUE(part->activeSelf());
    Frames(20);
    for (auto& part : spawned) EXPECT_FALSE(part->activeSelf());
}

TEST_F(CreateGameobjectTest, CloudShowsOnBurstAndHidesOnRequest) {
    GameObject* cloud = spawner_->chillingCloudEffect.Get();
    ASSERT_EQ(cloud, spawnerObject_->Find("ChillingCloud"));
    EXPECT_FALSE(cloud->activeSelf());
    GameEvents::Get().onChillingCloudBurst.Push({});
    EXPECT_TRUE(cloud->activeSelf());
    spawner_->HideCloudEffect();
    EXPECT_FALSE(cloud->activeSelf());
}

TEST_F(CreateGameobjectTest, PotionEffectSitsAtItsNewParentsOrigin) {
    GameObject& animal = scene().CreateObject("Animal");
    // Placed off the origin so that an effect left at world (0, 0) would fail the position checks.
    animal.transform().SetPosition({4, 5, 0});
    spawner_->AttachPotionEffect(animal);
    ASSERT_EQ(animal.transform().childCount(), 1);
    GameObject& effect = animal.transform().GetChild(0)->gameObject();
    EXPECT_EQ(effect.name(), "PotionEffect_00");
    EXPECT_FLOAT_EQ(effect.transform().position().x, 4);
    EXPECT_FLOAT_EQ(effect.transform().position().y, 5);
    EXPECT_TRUE(effect.activeInHierarchy());
}
}  // namespace
