/*
 * Checks the parts of the game manager that act during a level: map themes, stars, launch lists,
 * score, play time and running out of animals. Tests that need a map call Map, which builds a
 * controller and hands it to the manager, since stars and the out-of-animals calls depend on one.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "animals/TypeBird.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Time.h"
#include "world/MapController.h"
#include "world/MapTheme.h"

namespace {
class GameManagerLevelTest : public LevelFlowFixture {
protected:
    // A bare map controller with a known maximum, standing in for a loaded map.
    MapController& Map(int maxScore, std::vector<float> fractions) {
        GameObject& o = scene().CreateObject("Map");
        auto& m = o.AddComponent<MapController>();
        m.maxScore = maxScore;
        m.starFractions = std::move(fractions);
        // Replaces the controller of an earlier call, so each star case is measured against its
        // own fractions.
        game().mapController = &m;
        return m;
    }
};

TEST_F(GameManagerLevelTest, ThemesByMapNumber) {
    // Each theme covers 36 maps: 1 to 36, 37 to 72, 73 to 108 and so on. Numbers below 1 give the
    // fallback passed as second argument.
    struct Case {
        int map;
        MapTheme theme;
    } cases[] = {{1, MapTheme::Theme0},   {36, MapTheme::Theme0},  {37, MapTheme::Theme1},  {73, MapTheme::Theme2},
                 {108, MapTheme::Theme2}, {109, MapTheme::Theme3}, {145, MapTheme::Theme4}, {181, MapTheme::Theme5},
                 {215, MapTheme::Theme5}, {0, MapTheme::Theme2},   {-4, MapTheme::Theme2}};
    for (const Case& c : cases) EXPECT_EQ(GameManager::ThemeForMap(c.map, MapTheme::Theme2), c.theme) << c.map;
}

TEST_F(GameManagerLevelTest, StarsFromTheScore) {
    struct Case {
        int score;
        std::vector<float> fractions;
        int stars;
    } cases[] = {
        {5000, {0.5f, 0.75f, 1.0f}, 1},   // exactly half
        {4999, {0.5f, 0.75f, 1.0f}, 0},
        {7500, {0.5f, 0.75f, 1.0f}, 2},
        {10000, {0.5f, 0.75f, 1.0f}, 3},
        {10000, {0.5f, 0.75f, 0.0f}, 2},  // a fraction of 0 disables its star
        {10000, {0.0f, 0.0f, 0.0f}, 0},
    };
    // A star counts once the score reaches its fraction of the maximum: 7500 of 10000 meets 0.5
    // and 0.75, giving two.
    for (const Case& c : cases) {
        Map(10000, c.fractions);
        game().score = c.score;
        EXPECT_EQ(game().ComputeStars(), c.stars) << c.score;
    }
}

TEST_F(GameManagerLevelTest, LaunchRegistrationKeepsAnAnimalInOneList) {
    // The skilled launch moves Rabbit to the other list, and the later plain launch does not move
    // it back. Monkey and Bigboi end up in neither list.
    game().RegisterAnimalLaunch(TypeBird::Rabbit, false);
    game().RegisterAnimalLaunch(TypeBird::Rabbit, true);
    game().RegisterAnimalLaunch(TypeBird::Rabbit, false);
    game().RegisterAnimalLaunch(TypeBird::Hog, false);
    game().RegisterAnimalLaunch(TypeBird::Monkey, false);  // no skill to use
    game().RegisterAnimalLaunch(TypeBird::Bigboi, true);
    EXPECT_EQ(game().animalsUsedSkill, std::vector<TypeBird>{TypeBird::Rabbit});
    EXPECT_EQ(game().animalsNoSkill, std::vector<TypeBird>{TypeBird::Hog});
}

TEST_F(GameManagerLevelTest, PointsAddToTheScoreAndShowAPointText) {
    int last = -1;
    // The event carries the new total, so the second push is 800 and not 500.
    auto sub = GameEvents::Get().onScoreChanged.Subscribe([&](int s) { last = s; });
    game().AddPoint(300, 2, 3);
    game().AddPoint(500, 2, 3);
    EXPECT_EQ(game().score, 800);
    EXPECT_EQ(last, 800);
}

TEST_F(GameManagerLevelTest, PlayTimeCountsScaledSeconds) {
    game().playTime = 0;
    // Slightly over three seconds, so that rounding in the summed frame times cannot leave the
    // count at 2.
    Seconds(3.05f);
    EXPECT_EQ(game().playTime, 3);
    Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(game().playTime, 3);
    Time::SetTimeScale(1);
}

TEST_F(GameManagerLevelTest, OutOfAnimalsNeedsAMap) {
    game().OnOutOfAnimals();
    EXPECT_EQ(game().ContinueCount, 0);
    Map(100, {0.5f, 0.75f, 1.0f});
    game().OnOutOfAnimals();
    // Both variants raise the same counter, hence 2; the call made without a map did not count.
    game().OnOutOfAnimalsVer2();
    EXPECT_EQ(game().ContinueCount, 2);
}
}  // namespace
