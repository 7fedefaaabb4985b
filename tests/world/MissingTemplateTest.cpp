#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "core/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "shell/UIManager.h"

namespace fs = std::filesystem;

namespace {

// The game's assets copied without one file or folder, read from the copy for the test's length.
struct Missing {
    const char* resource;
    int map;
};
class MissingTemplate : public MenuFixture, public ::testing::WithParamInterface<Missing> {
protected:
    void Without(const std::string& resource) {
        saved_ = Resources::Root();
        const std::string copy = MakeTempDir();
        fs::copy(saved_, copy, fs::copy_options::recursive);
        fs::remove_all(fs::path(copy) / "Resources" / resource);
        Resources::SetRoot(copy);
        Resources::ClearCache();
    }
    void TearDown() override {
        if (!saved_.empty()) {
            Resources::SetRoot(saved_);
            Resources::ClearCache();
        }
    }
    std::string saved_;
};

// A map whose map or checkpoint template is missing goes back to the level list with a notice; nothing of
// it stays behind and no HUD opens over an empty scene.
TEST_P(MissingTemplate, AMapThatCannotBeBuiltReturnsToTheLevelListWithANotice) {
    const Missing& c = GetParam();
    Without(c.resource);
    StartGame();
    ui->SetActiveHome(false);
    GameManager& game = *GameManager::Instance();
    game.LoadMap(c.map);
    Seconds(5);
    EXPECT_EQ(notices, std::vector<std::string>{"Level " + std::to_string(c.map) + " cannot be loaded"});
    EXPECT_TRUE(At("SelectLevelPanel").activeSelf());
    EXPECT_FALSE(At("LoadingPanel").activeSelf());
    EXPECT_FALSE(At("GamePlayPanel").activeSelf());
    EXPECT_FALSE(game.mapObject);
}

INSTANTIATE_TEST_SUITE_P(Templates, MissingTemplate,
                         ::testing::Values(Missing{"Map/Map 2.json", 2}, Missing{"Checkpoint/Map 3", 3}));

}  // namespace
