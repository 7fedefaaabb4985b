#include "LauncherTestScene.h"
#include "UiBuilder.h"
#include "animals/Bird.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "launcher/BirdListControllerGameplay.h"
#include "launcher/Crossbow.h"
#include "platform/Image.h"
#include "platform/Instantiate.h"
#include "platform/Resources.h"
#include "platform/Settings.h"

namespace {
class BirdListControllerGameplayTest : public LauncherTestScene {
protected:
    // The HUD's queue row alone on a canvas, for the map being played.
    BirdListControllerGameplay& MakeRow(int mapNumber) {
        gm->currentMap = mapNumber;
        UiBuilder ui(scene());
        GameObject& canvas = ui.Canvas();
        TemplatePtr tpl = Resources::Load("UI/AnimalQueue/AnimalQueue");
        EXPECT_TRUE(tpl);
        Instantiate(*tpl, &canvas.transform());
        Frames(1);
        BirdListControllerGameplay* row = BirdListControllerGameplay::Current();
        EXPECT_TRUE(row);
        return *row;
    }
    static std::vector<std::string> IconNames(const BirdListControllerGameplay& row) {
        std::vector<std::string> names;
        for (auto& icon : row.birdListInGameplay) names.push_back(icon ? icon->name() : "(gone)");
        return names;
    }
};

// One place per animal of the map's Normal list, in order; the sloth's place has no picture; a replaced list
// rebuilds the row.
TEST_F(BirdListControllerGameplayTest, OnePlacePerAnimalTheSlothsWithoutAPicture) {
    BirdListControllerGameplay& row = MakeRow(1);
    auto animals = Resources::Load("Map/Map 1")->ComponentField<std::vector<std::string>>("", "MapController",
                                                                                          "normalConfig.animals");
    ASSERT_TRUE(animals && !animals->empty());
    EXPECT_EQ(IconNames(row), *animals);
    EXPECT_EQ(row.nextCharFrame.size(), animals->size());

    GameEvents::Get().onAnimalListReplaced.Push({TypeBird::Slothhh, TypeBird::Monkey, TypeBird::Slothhh, TypeBird::Panda});
    Frames(1);
    EXPECT_EQ(IconNames(row), (std::vector<std::string>{"Slothhh", "Monkey", "Slothhh", "Panda"}));
    EXPECT_EQ(row.nextCharFrame.size(), 4u);
    EXPECT_FALSE(row.birdListInGameplay[0]->GetComponent<Image>());
    EXPECT_TRUE(row.birdListInGameplay[1]->GetComponent<Image>());
    // Three places to a row, no closer than a frame's width: the fourth begins the next row.
    ASSERT_EQ(row.listPosition.size(), 4u);
    const float spacing = std::min(BirdListControllerGameplay::kIconSpacing, BirdListControllerGameplay::kMaxRowWidth / 2);
    EXPECT_GE(spacing, 90);
    EXPECT_FLOAT_EQ(row.listPosition[1].x - row.listPosition[0].x, spacing);
    EXPECT_FLOAT_EQ(row.listPosition[3].x, row.listPosition[0].x);
    EXPECT_FLOAT_EQ(row.listPosition[0].y - row.listPosition[3].y, BirdListControllerGameplay::kRowStep);

    GameEvents::Get().onAnimalAdded.Push(TypeBird::Slothhh);
    Frames(1);
    EXPECT_EQ(IconNames(row), std::vector<std::string>{"Slothhh"});
}

TEST_F(BirdListControllerGameplayTest, HardModeShowsNoRow) {
    Settings::Current().SetInt("ACTIVE_MODE", 1);
    gm->SetCurrentMode(Mode::Hard);
    BirdListControllerGameplay& row = MakeRow(1);
    EXPECT_TRUE(row.birdListInGameplay.empty());
}

// The launcher and the row move together; at the win, the animals still waiting are each worth their
// points, a sloth as much as any other.
struct QueueCase {
    std::vector<TypeBird> animals;
    std::vector<std::string> leftAfterOneShot;
};
class BirdListWin : public BirdListControllerGameplayTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(BirdListWin, TheWinCountsTheAnimalsLeft) {
    const QueueCase& queue = GetParam();
    BirdListControllerGameplay& row = MakeRow(1);
    GameEvents::Get().onAnimalListReplaced.Push(queue.animals);
    Crossbow& launcher = MakeLauncher(queue.animals);
    LoadFirstAnimal(launcher);
    ASSERT_TRUE(LoadedAnimal(launcher));
    // The front icon sits in the big frame; the launcher waits for it to settle.
    Seconds(1);
    EXPECT_FALSE(gm->isChoosingAnimal);

    Drag({0, 0}, {0, 0.1f});
    Release(pointer);
    Frames(2);
    EXPECT_EQ(IconNames(row), queue.leftAfterOneShot);

    const int before = gm->score;
    gm->WinMap();
    Seconds(3.5);
    EXPECT_EQ(gm->score - before, 3 * 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Queues, BirdListWin,
    ::testing::Values(QueueCase{{TypeBird::Monkey, TypeBird::Hog, TypeBird::Rabbit, TypeBird::Boom}, {"Hog", "Rabbit", "Boom"}},
                      QueueCase{{TypeBird::Slothhh, TypeBird::Slothhh, TypeBird::Monkey, TypeBird::Hog},
                                {"Slothhh", "Monkey", "Hog"}}));
}  // namespace
