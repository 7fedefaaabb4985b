/*
 * Checks the text form of a shot list in both directions: what Text() writes must come back from
 * Parse() unchanged, and a malformed text must give an error message instead of a list.
 */
#include <gtest/gtest.h>

#include <string>

#include "launcher/ShotList.h"

namespace {

TEST(ShotList, ReadsBackWhatItWritesExactly) {
    ShotList list;
    list.stepCarry = 0.013333335518836975;
    list.hasRandom = true;
    // The state is larger than a signed 64-bit integer can hold, so it has to be read as unsigned.
    list.random = {11143971652811267804ull, 48603};
    // Each shot is wait, aim, angle, tapDelay. The last has aim equal to wait, the highest value
    // allowed, and an angle too small for a fixed few decimals.
    list.shots = {{144, 3, 25.9426327f, 42}, {115, 0, -0.1f / 3, 0}, {113, 113, 1e-7f, 1}};
    auto back = ShotList::Parse(list.Text("# a header\n"));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->stepCarry, list.stepCarry);
    EXPECT_TRUE(back->hasRandom);
    EXPECT_EQ(back->random.state, list.random.state);
    EXPECT_EQ(back->random.increment, list.random.increment);
    // Stops on a mismatch, since the loop indexes both lists.
    ASSERT_EQ(back->shots.size(), list.shots.size());
    for (size_t i = 0; i < list.shots.size(); ++i) {
        EXPECT_EQ(back->shots[i].wait, list.shots[i].wait);
        EXPECT_EQ(back->shots[i].aim, list.shots[i].aim);
        EXPECT_EQ(back->shots[i].angle, list.shots[i].angle);  // bit for bit: the barrel turns to it exactly
        EXPECT_EQ(back->shots[i].tapDelay, list.shots[i].tapDelay);
    }
    EXPECT_EQ(ShotList::ResourcePath(12, Mode::Hard), "Solutions/12-hard");
}

TEST(ShotList, BadListsSayWhichLineAndWhy) {
    // A shot takes exactly four numbers, so both three and five are refused. In "shot 10 12 5 0"
    // the aim of 12 exceeds the wait of 10.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"", "no shot"},
        {"# only a comment\ncarry 0\n", "no shot"},
        {"shot 10 2 5\n", "line 1: shot wants"},
        {"carry 0\nshot 10 2 5 0 9\n", "line 2: shot wants"},
        {"shot 10 12 5 0\n", "AIM <= WAIT"},
        {"shot -1 0 5 0\n", "line 1: shot wants"},
        {"shot 10 2 5 -3\n", "line 1: shot wants"},
        {"shot 10 2 five 0\n", "line 1: shot wants"},
        {"carry -1\nshot 1 0 0 0\n", "line 1: carry"},
        {"random 12\nshot 1 0 0 0\n", "line 1: random"},
        {"shot 1 0 0 0\nfire 1 2\n", "line 2: unknown word 'fire'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto list = ShotList::Parse(c.text);
        ASSERT_FALSE(list);
        EXPECT_NE(list.error().find(c.says), std::string::npos) << list.error();
    }
}

}  // namespace
