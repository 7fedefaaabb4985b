#pragma once
#include <string>

#include "launcher/ShotList.h"
#include "platform/Subscription.h"

// Writes down a played line as a shot list while it is played: after every frame it looks at the
// launcher, and each release becomes a shot (the barrel angle exactly, the game frames waited), each
// tap after it that shot's tap delay. The same counting as the game's demonstration, which plays it back.
class ShotRecorder {
public:
    ShotRecorder();
    void AfterFrame();
    const ShotList& list() const { return list_; }
    bool empty() const { return list_.shots.empty(); }

private:
    ShotList list_;
    bool counting_ = false;
    int since_ = 0;
    int pressedAt_ = 0;  // since_ when the finger went down to aim
    int launches_ = 0;
    Subscription mapStarted_, checkpointReady_;
};

// A worker's script and shot list in one message, and back.
std::string JoinPayload(const std::string& script, const std::string& shots);
void SplitPayload(const std::string& payload, std::string& script, std::string& shots);

// The path names a shot list (".shots") rather than an input script.
bool IsShotListFile(const std::string& path);
