/*
 * Starts the shell on a fresh engine and checks, through the log and GameManager, that map 1 loads
 * by itself, but only after the opening story.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "core/GameManager.h"
#include "platform/PlatformComponents.h"
#include "shell/GameComponents.h"
#include "shell/ShellStart.h"

namespace {
class FirstRunTest : public EngineFixture {
protected:
    // Matches any part of an Info line, so text around the searched words does not matter.
    bool Logged(const std::string& line) const {
        auto lines = Lines(Log::Level::Info);
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
    }
};

TEST_F(FirstRunTest, StoryPlaysThenTheFirstMapLoads) {
    RegisterPlatformComponents();
    RegisterGameComponents();
    ASSERT_TRUE(StartShell());
    Frames(60 * 16);  // 16 s: the story is still on
    EXPECT_FALSE(Logged("LogTrackStartLoading1a"));
    EXPECT_FALSE(GameManager::Instance()->mapObject);
    // 960 frames have run, exactly 16 s; 30 more make 16.5 s.
    Frames(30);  // past 16.333 s
    EXPECT_TRUE(Logged("LogTrackStartLoading1a"));
    Frames(60);
    ASSERT_TRUE(GameManager::Instance()->mapObject);
    EXPECT_EQ(GameManager::Instance()->currentMap, 1);
}
}  // namespace
