/*
 * Checks the shipped templates and the device showcase map against the real resource folders, so a
 * newly added device or piece is covered without editing a list. The template tests load by path
 * or by derived name; the map test plays the whole loading flow. Two of them end by requiring an
 * empty error log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameFixture.h"
#include "GameFlowFixture.h"
#include "core/GameManager.h"
#include "launcher/Crossbow.h"
#include "platform/Instantiate.h"
#include "platform/Physics2D.h"
#include "platform/Resources.h"
#include "powerups/DataObject.h"
#include "powerups/StructurePowerups.h"
#include "world/MapController.h"

namespace {
class PowerupTemplatesTest : public GameFixture {};

// Every template of a powerup object or a device loads and builds without a complaint.
TEST_F(PowerupTemplatesTest, EveryPowerupAndDeviceTemplateBuildsCleanly) {
    Physics2D::Current();
    std::vector<std::string> paths = {
        "Effect/TntProjectile",     "Effect/Snowball",       "Effect/Banana 0",
        "Effect/Banana 1",          "Effect/PotionEffect",   "Manager/DataObject",
        "UI/Powerup/PowerupButton", "UI/Powerup/PowerupBar", "UI/Powerup/UnlockPanel"};
    // The stem drops the file extension, giving the extensionless path that the loader is called
    // with.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() + "/Resources/Devices"))
        paths.push_back("Devices/" + entry.path().stem().string());
    // Nine paths are listed above, so this needs at least nine devices and catches a folder that
    // is nearly empty.
    ASSERT_GE(paths.size(), 18u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto loaded = Resources::TryLoad(path);
        ASSERT_TRUE(loaded) << loaded.error();
        Instantiate(**loaded);
    }
    // Errors logged during the first frames count too, not only those from building.
    Frames(2);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(Lines(Log::Level::Error).empty()) << Lines(Log::Level::Error).front();
}

// The chilling cloud finds a Glass counterpart for every wood and stone piece there is.
TEST_F(PowerupTemplatesTest, EveryWoodAndStonePieceHasItsGlassTemplate) {
    GameObject& holder = Instantiate(*Resources::Load("Manager/DataObject"));
    DataObject& names = *holder.GetComponent<DataObject>();
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() + "/Resources/Pieces")) {
        const std::string name = entry.path().stem().string();
        // rfind from position 0 is a prefix test; pieces of other materials are skipped.
        if (name.rfind("Wood", 0) != 0 && name.rfind("Stone", 0) != 0) continue;
        // The number mimics a piece placed in a map: "WoodBlock (1)" must become "GlassBlock".
        const std::string glass = StructurePowerups::GlassName(name + " (1)");
        TemplatePtr found = names.Find(glass);
        ASSERT_TRUE(found) << name << " has no " << glass;
        EXPECT_EQ(found->name(), glass);
        ++checked;
    }
    // Without a minimum, a folder with no matching pieces would pass unnoticed.
    EXPECT_GE(checked, 12);
    EXPECT_FALSE(names.Find("TNT")) << "a crate is no Glass piece";
}
}  // namespace

namespace {
class DemoMapTest : public GameFlowFixture {};

// The device showcase map (map -10) loads, its structures settle, and nothing in it complains.
TEST_F(DemoMapTest, TheDeviceShowcaseSettles) {
    ASSERT_TRUE(LoadAndSettle(-10));
    ASSERT_TRUE(map());
    EXPECT_EQ(map()->structures.size(), 2u);
    EXPECT_FALSE(map()->enemies.empty());
    // The launcher takes its first animal.
    Seconds(3);
    ASSERT_TRUE(game().crossbow);
    EXPECT_TRUE(game().crossbow->currentAnimal);
    EXPECT_TRUE(Lines(Log::Level::Error).empty()) << Lines(Log::Level::Error).front();
}
}  // namespace
