/*
 * Plays one short animation on a world skeleton and a UI skeleton through the KSkeleton helpers,
 * once with a callback and then looping. Both players need their data asset set and Initialize
 * called before the helpers can find the animation.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "core/KSkeleton.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonGraphic.h"

class KSkeletonTest : public EngineFixture {
protected:
    KSkeletonTest() {
        // The animation lasts half a second, which the frame count in the test relies on.
        assets.Write("Skin/Page/page_SkeletonData.json", R"({"animations": {"animation": {"duration": 0.5}}})");
    }
    TempAssets assets;
};

TEST_F(KSkeletonTest, OnceWithCallbackAndLoopOnBothKinds) {
    GameObject& o = scene().CreateObject("Page");
    auto& world = o.AddComponent<SkeletonAnimation>();
    auto& ui = o.AddComponent<SkeletonGraphic>();
    for (auto* player : {&world.player(), &ui.player()}) {
        player->skeletonDataAsset = "Skin/Page/page_SkeletonData";
        player->Initialize(true);
    }
    int worldDone = 0, uiDone = 0;
    KSkeleton::SetAnimACallBackComplete(&world, "animation", [&] { ++worldDone; }, 0);
    // Uses track 1 while the world skeleton uses track 0, so the track argument is checked too.
    KSkeleton::SetAnimGCallBackComplete(&ui, "animation", [&] { ++uiDone; }, 1);
    EXPECT_FALSE(world.state().GetCurrent(0)->loop());
    // One second, twice the animation's length; a looping play could have called back more than
    // once.
    Frames(60);
    EXPECT_EQ(worldDone, 1);
    EXPECT_EQ(uiDone, 1);

    KSkeleton::SetAnimALoop(&world, "animation");
    KSkeleton::SetAnimGLoop(&ui, "animation", 1);
    EXPECT_TRUE(world.state().GetCurrent(0)->loop());
    EXPECT_TRUE(ui.state().GetCurrent(1)->loop());
    KSkeleton::SetAnimALoop(nullptr, "animation");  // no skeleton: nothing happens
    KSkeleton::SetAnimACallBackComplete(&world, "animation", nullptr, 0);  // no callback is fine
}
