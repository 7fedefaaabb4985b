/*
 * Checks the cheat panel at three levels: its static text helpers alone, the component on a small
 * object tree built by hand, and the panel within the running game. The device list is read when
 * the component starts, so the tests set it with SetDeviceCheat before they activate the object or
 * start the game. Submitted text passes from an input field to the game manager's unlocked maps,
 * or is ignored when it is not a number.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "ServicesFixture.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/Clipboard.h"
#include "platform/Device.h"
#include "platform/InputField.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "services/CheatGame.h"

namespace {

// Commas, blanks, line breaks, quotes and brackets all separate identifiers, and case does not
// matter. A hyphen is part of an identifier, so a1b2-77 does not list a1b2. An empty identifier
// matches nothing, even in a list of bare separators.
TEST(CheatGameList, MatchesWholeIdentifiersOnly) {
    const struct {
        const char* list;
        const char* id;
        bool listed;
    } cases[] = {
        {"", "", false},
        {"a1b2,c3d4", "", false},
        {",,;", "", false},
        {"a1b2,c3d4", "c3d4", true},
        {"a1b2 c3d4\n", "a1b2", true},
        {R"(["a1b2", "c3d4"])", "c3d4", true},
        {"A1B2", "a1b2", true},
        {"xa1b2x", "a1b2", false},
        {"a1b2", "a1b", false},
        {"a1b2-77", "a1b2", false},
        {"", "a1b2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheatGame::IsListedDevice(c.list, c.id), c.listed) << "list '" << c.list << "' id '" << c.id << "'";
}

// Whole numbers are held between 1 and 216: 300 gives 216 and -5 gives 1. A number too large for
// an int is not clamped but gives no map, just like text with letters in it.
TEST(CheatGameInput, ParsesAnIntegerAndClampsItToTheMaps) {
    const struct {
        const char* text;
        std::optional<int> map;
    } cases[] = {{"300", 216}, {"216", 216}, {"12", 12}, {" 7 ", 7}, {"+5", 5}, {"-5", 1},
                 {"abc", std::nullopt}, {"", std::nullopt}, {"12a", std::nullopt}, {"99999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(CheatGame::ParseMapInput(c.text), c.map) << c.text;
}

class CheatPanel : public ServicesFixture {
protected:
    // The root is created inactive so that the fields are filled before the component starts;
    // activating it last lets it read the device list and connect the inputs. The button stays
    // unset here, so the component has to cope without one.
    CheatGame& Make() {
        GameObject& root = scene().CreateObject("CheatGame", nullptr, false);
        GameObject& shown = scene().CreateObject("panel", &root.transform());
        GameObject& normal = scene().CreateObject("normalInput", &shown.transform());
        GameObject& hard = scene().CreateObject("hardInput", &shown.transform());
        CheatGame& cheat = root.AddComponent<CheatGame>();
        cheat.panel = &shown;
        cheat.normalInput = &normal.AddComponent<InputField>();
        cheat.hardInput = &hard.AddComponent<InputField>();
        root.SetActive(true);
        return cheat;
    }
};

TEST_F(CheatPanel, ShownOnlyOnListedDevices) {
    const std::string id = Device::UniqueIdentifier();
    const struct {
        // The last row lists just the first eight characters of the identifier, which must not be
        // enough.
        std::string list;
        bool shown;
    } cases[] = {{"", false}, {"someone-else", false}, {"someone-else," + id, true}, {id.substr(0, 8), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        CheatGame::SetDeviceCheat(c.list);
        EXPECT_EQ(Make().panel->activeSelf(), c.shown);
    }
}

TEST_F(CheatPanel, InputsSetTheUnlockedMaps) {
    CheatGame& cheat = Make();
    GameManager* game = GameManager::Instance();
    cheat.normalInput->onSubmit.Invoke("300");
    cheat.hardInput->onSubmit.Invoke("40");
    EXPECT_EQ(game->GetMapNormal(), 216);
    EXPECT_EQ(game->GetMapHard(), 40);
    // Text that is no number leaves the earlier result in place.
    cheat.normalInput->onSubmit.Invoke("twelve");
    EXPECT_EQ(game->GetMapNormal(), 216);
}

// The panel and both inputs are left unset, so copying must work without them.
TEST_F(CheatPanel, TheButtonCopiesTheDeviceIdentifier) {
    GameObject& root = scene().CreateObject("CheatGame", nullptr, false);
    CheatGame& cheat = root.AddComponent<CheatGame>();
    cheat.button = &root.AddComponent<Button>();
    root.SetActive(true);
    cheat.button->onClick.Invoke();
    EXPECT_EQ(Clipboard::Get(), Device::UniqueIdentifier());
}

// The game's canvas holds the panel: it shows on a device the remote list names, and on no other.
struct CheatList {
    const char* name;
    bool listThisDevice;
    const char* others;
};
class CheatPanelInTheGame : public MenuFixture, public ::testing::WithParamInterface<CheatList> {};

TEST_P(CheatPanelInTheGame, ShowsOnlyOnAListedDevice) {
    const CheatList& c = GetParam();
    // Gives a list such as "other-id, " followed by this device's identifier. It must be set
    // before the game starts, since the panel decides then.
    CheatGame::SetDeviceCheat(std::string(c.others) + (c.listThisDevice ? ", " + Device::UniqueIdentifier() : ""));
    StartGame();
    ASSERT_EQ(At("CheatGame/panel").activeSelf(), c.listThisDevice);
    // The input sits under the panel, so submitting is tried only where the panel shows.
    if (!c.listThisDevice) return;
    At("CheatGame/panel/normalInput").GetComponent<InputField>()->onSubmit.Invoke("31");
    EXPECT_EQ(GameManager::Instance()->GetMapNormal(), 31);
}

// The name ends up in the test's name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Lists, CheatPanelInTheGame,
                         ::testing::Values(CheatList{"listed", true, "other-id"}, CheatList{"notListed", false, "other-id"},
                                           CheatList{"empty", false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
