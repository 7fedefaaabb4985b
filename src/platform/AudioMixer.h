#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Result.h"

// A mixer: named groups (each through its parent to the top) whose volume follows a parameter in
// decibels, and snapshots that move the parameters over time. A JSON resource, for example
// "Audio/GameMixer":
//   {"parameters": {"Music": 0, "Sound": 0, "Ambience": 0},
//    "groups": {"Master": {}, "Music": {"parent": "Master", "volume": "Music"},
//               "Sound": {"parent": "Master", "volume": "Sound"}},
//    "snapshots": {"Menu": {"Ambience": 0}, "Gameplay": {"Ambience": -10}}}
// A parameter set by SetFloat stays at that value (snapshots no longer move it) until ClearFloat, so the
// player's volume settings win over the mix of a screen. Transitions run on real time.
class AudioMixer {
public:
    static Result<std::shared_ptr<AudioMixer>> Parse(std::string_view text, std::string_view path);
    // One shared mixer per path, so every source and setting meets in it; null when missing or broken
    // (the reason is logged).
    static std::shared_ptr<AudioMixer> Load(std::string_view path);
    static void ClearLoaded();

    const std::string& path() const { return path_; }

    // False (nothing changed) for a parameter the mixer does not have.
    bool SetFloat(const std::string& name, float decibels);
    bool GetFloat(const std::string& name, float& decibels) const;
    bool ClearFloat(const std::string& name);

    bool HasGroup(const std::string& group) const { return groups_.contains(group); }
    // Linear gain of a group, its parents' included: 0 dB is 1, -80 dB and below silence.
    float GroupGain(const std::string& group) const;

    // Moves every parameter the snapshot names, unless set by SetFloat, to the snapshot's value over
    // `seconds` of real time (at once for 0). False for an unknown snapshot.
    bool TransitionToSnapshot(const std::string& name, float seconds);
    const std::string& currentSnapshot() const { return snapshot_; }

private:
    struct Parameter {
        float from = 0, to = 0;
        double start = 0;
        float duration = 0;
        std::optional<float> set;  // by SetFloat
        float Mixed(double now) const;
    };
    struct Group {
        std::string parent;
        std::string volume;  // parameter name, empty for 0 dB
    };
    std::string path_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::map<std::string, Group, std::less<>> groups_;
    std::map<std::string, std::map<std::string, float>, std::less<>> snapshots_;
    std::string snapshot_;
};

// A mixer snapshot or group named by reference text "<mixer resource path>#<name>"
// ("Audio/GameMixer#Gameplay"), as template fields hold them.
struct AudioMixerRef {
    std::shared_ptr<AudioMixer> mixer;
    std::string name;
    explicit operator bool() const { return mixer != nullptr; }
    // Empty when the text has no '#' or the mixer does not load (logged).
    static AudioMixerRef Parse(const std::string& reference);
};

// Switches to a snapshot named by reference ("Audio/GameMixer#Menu") over `seconds` of real time.
// False when the reference does not name one.
bool TransitionToSnapshot(const std::string& reference, float seconds);
