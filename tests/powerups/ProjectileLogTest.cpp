#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InLevelFixture.h"
#include "core/GameEvents.h"

namespace {

class InLevelShots : public InLevelFixture {};

// A powerup projectile thrown in place of an animal is logged as what it is, not as the animal it replaced.
TEST_F(InLevelShots, AProjectileShotIsLoggedAsItsOwnKind) {
    for (const char* kind : {"TNT", "Snowball"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(Play(4));
        const size_t before = fakes.analytics->events.size();
        (std::string(kind) == "TNT" ? GameEvents::Get().onUseTnt : GameEvents::Get().onUseChillingCloud)
            .Push({});
        Frames(1);
        ASSERT_TRUE(FireIntoTheGround());
        std::vector<std::string> shots;
        for (size_t e = before; e < fakes.analytics->events.size(); ++e)
            if (fakes.analytics->events[e].rfind("InfoAnimal", 0) == 0) shots.push_back(fakes.analytics->events[e]);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_NE(shots[0].find(std::string("TypeAnimal=") + kind), std::string::npos) << shots[0];
    }
}

}  // namespace
