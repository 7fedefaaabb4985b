#pragma once
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ServiceFakes.h"

// The game's components registered and the outside services replaced by fakes the test steers.
class ServicesFixture : public GameFixture {
protected:
    ServicesFixture() : fakes(InstallServiceFakes()) {}

    // The highest unlocked map of the current mode.
    void Reach(int level);
    // Analytics events sent so far, names only.
    std::vector<std::string> EventNames() const;
    // One frame of that many real seconds (game time moves at most a third of a second of it).
    void RealSeconds(double seconds) { Frames(1, static_cast<float>(seconds)); }

    ServiceFakes fakes;
};
