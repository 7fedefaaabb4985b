/*
 * Checks the gate that limits how many maps may be started offline in a row. Each case wipes the
 * settings, may set its own limit, then plays a list of starts, switching the connection before
 * each one and comparing the answer, the notice and the stored count.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/NetworkReachability.h"
#include "platform/Settings.h"
#include "services/NetworkManager.h"

namespace {

class Gate : public ServicesFixture {
protected:
    Gate() {
        auto fixed = std::make_unique<FixedReachability>(true);
        // The service takes ownership in the next line, so the plain pointer is kept to switch the
        // connection later.
        reachability = fixed.get();
        NetworkReachability::Install(std::move(fixed));
    }
    FixedReachability* reachability;
};

TEST_F(Gate, OnlyAFewMapsInARowStartOffline) {
    struct Start {
        bool online;
        bool allowed;
    };
    const struct {
        const char* name;
        std::optional<int> maxOffline;  // none: the default
        std::vector<Start> starts;
    } cases[] = {
        {"default: the third offline start is refused",
         {},
         {{false, true}, {false, true}, {false, false}, {false, false}}},
        {"an online start resets the count",
         {},
         {{false, true}, {false, true}, {true, true}, {false, true}, {false, true}, {false, false}}},
        {"0 refuses every offline start", 0, {{false, false}, {true, true}, {false, false}}},
        {"online starts are never counted", 1, {{true, true}, {true, true}, {false, true}, {false, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the offline count left by the case before: the first case ends refused, and the
        // second must begin allowed.
        Settings::Current().DeleteAll();
        if (c.maxOffline) NetworkManager::SetMaxMapCanPlayOffline(*c.maxOffline);
        NetworkManager* gate = NetworkManager::Instance();
        for (const Start& start : c.starts) {
            notices.clear();
            reachability->Set(start.online);
            EXPECT_EQ(gate->CheckCanPlay(), start.allowed);
            EXPECT_EQ(gate->isOnline, start.online);
            // A refusal shows exactly one notice, and an allowed start shows none.
            EXPECT_EQ(notices, start.allowed ? std::vector<std::string>{} : std::vector<std::string>{"No internet"});
            if (start.online) {
                EXPECT_EQ(NetworkManager::CurrentMapPlayOffline(), 0);
            }
        }
    }
}

}  // namespace
