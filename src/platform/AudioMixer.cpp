/*
 * Reads mixers from JSON and turns decibel parameters into linear gains for named groups. Parse
 * checks the whole description first, so later code can follow group parents and snapshot
 * parameters without checking again. Each parameter has two layers: a blend that snapshots move,
 * evaluated from the clock when read, and an optional value from SetFloat that hides it until
 * ClearFloat. Load shares one mixer per path, so a change made through one reference is seen
 * through the others.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProcessReset.h"
#include "platform/Resources.h"
#include "platform/Time.h"

namespace {
using Json = nlohmann::json;
constexpr float kSilentDb = -80, kLoudestDb = 20;

// Without an engine the clock stands at 0, so a transition begun then with a duration above 0
// stays at its starting values.
double MixerNow() { return Engine::HasCurrent() ? Time::realtimeSinceStartup() : 0.0; }

std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>> loaded;
    static const bool registered = (ProcessReset::Register(&AudioMixer::ClearLoaded), true);
    (void)registered;
    return loaded;
}

struct BadField {
    std::string where, why;
};

float Decibels(const Json& j, const std::string& where) {
    if (!j.is_number()) throw BadField{where, "expected a number of decibels"};
    return j.get<float>();
}
}  // namespace

float AudioMixer::Parameter::Mixed(double now) const {
    // Testing the duration first also keeps the division below from dividing by zero.
    if (duration <= 0 || now >= start + duration) return to;
    const float t = static_cast<float>((now - start) / duration);
    // Halfway through a 2 second blend from -20 to 0 this gives -10; the clamp holds the value at
    // from if the clock reads earlier than the start.
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

Result<std::shared_ptr<AudioMixer>> AudioMixer::Parse(std::string_view text, std::string_view path) {
    using R = Result<std::shared_ptr<AudioMixer>>;
    const std::string file = "Audio mixer \"" + std::string(path) + "\"";
    // The false argument makes a syntax error return a discarded value instead of throwing; the
    // catch below handles BadField only.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return R::Fail(file + ": not valid JSON");
    if (!json.is_object()) return R::Fail(file + ": expected an object");
    auto mixer = std::make_shared<AudioMixer>();
    mixer->path_ = std::string(path);
    try {
        for (auto& [key, value] : json.items())
            if (key != "parameters" && key != "groups" && key != "snapshots") throw BadField{"/" + key, "unknown field"};
        if (json.contains("parameters")) {
            const Json& params = json["parameters"];
            if (!params.is_object()) throw BadField{"/parameters", "expected an object"};
            for (auto& [name, value] : params.items()) {
                const float db = Decibels(value, "/parameters/" + name);
                // Equal ends and no duration make the parameter rest at its file value until a
                // snapshot moves it.
                mixer->parameters_[name] = Parameter{db, db, 0, 0, std::nullopt};
            }
        }
        if (json.contains("groups")) {
            const Json& groups = json["groups"];
            if (!groups.is_object()) throw BadField{"/groups", "expected an object"};
            for (auto& [name, value] : groups.items()) {
                const std::string at = "/groups/" + name;
                if (name.empty()) throw BadField{"/groups", "a group needs a name"};
                if (!value.is_object()) throw BadField{at, "expected an object"};
                Group g;
                for (auto& [k, v] : value.items()) {
                    if (!v.is_string()) throw BadField{at + "/" + k, "expected a text"};
                    if (k == "parent") g.parent = v.get<std::string>();
                    else if (k == "volume") g.volume = v.get<std::string>();
                    else throw BadField{at + "/" + k, "unknown field"};
                }
                if (!g.volume.empty() && !mixer->parameters_.contains(g.volume))
                    throw BadField{at + "/volume", "no parameter \"" + g.volume + "\""};
                mixer->groups_[name] = g;
            }
            // Parents are checked after all groups are read, so a group may name a parent that is
            // read later.
            for (auto& [name, g] : mixer->groups_) {
                std::set<std::string> seen{name};
                for (std::string p = g.parent; !p.empty(); p = mixer->groups_[p].parent) {
                    // This must come before the loop's step, where operator[] would add a missing
                    // group to the map being walked.
                    if (!mixer->groups_.contains(p)) throw BadField{"/groups/" + name + "/parent", "no group \"" + p + "\""};
                    if (!seen.insert(p).second) throw BadField{"/groups/" + name + "/parent", "groups form a loop"};
                }
            }
        }
        if (json.contains("snapshots")) {
            const Json& snapshots = json["snapshots"];
            if (!snapshots.is_object()) throw BadField{"/snapshots", "expected an object"};
            for (auto& [name, value] : snapshots.items()) {
                const std::string at = "/snapshots/" + name;
                if (!value.is_object()) throw BadField{at, "expected an object"};
                auto& values = mixer->snapshots_[name];
                for (auto& [param, db] : value.items()) {
                    // TransitionToSnapshot relies on this: it looks parameters up with operator[],
                    // which would create a missing one.
                    if (!mixer->parameters_.contains(param)) throw BadField{at + "/" + param, "no such parameter"};
                    values[param] = Decibels(db, at + "/" + param);
                }
            }
        }
    } catch (const BadField& bad) {
        return R::Fail(file + " at " + bad.where + ": " + bad.why);
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view path) {
    auto& loaded = Loaded();
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    std::shared_ptr<AudioMixer> mixer;
    if (auto file = Resources::FilePath(path, {".json"}); !file) {
        Log::Error("Audio mixer \"" + std::string(path) + "\": " + file.error());
    } else {
        std::ifstream in(*file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (auto parsed = Parse(text, path); !parsed) Log::Error(parsed.error());
        else mixer = *parsed;
    }
    // A failed load is stored as null, so the error is logged once and later calls return null
    // without reading the file.
    loaded.emplace(std::string(path), mixer);
    return mixer;
}

void AudioMixer::ClearLoaded() { Loaded().clear(); }

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second.set = decibels;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    decibels = it->second.set ? *it->second.set : it->second.Mixed(MixerNow());
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    // The blend kept running underneath, so the parameter returns to where that is now, not to
    // where it was when overridden.
    it->second.set.reset();
    return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
    // An unknown group adds no decibels and so gets gain 1.
    float db = 0;
    // Parents were checked for loops when parsing.
    for (auto it = groups_.find(group); it != groups_.end(); it = groups_.find(it->second.parent)) {
        float v = 0;
        if (!it->second.volume.empty()) GetFloat(it->second.volume, v);
        // Each level is limited before adding, so a parameter at 40 counts as 20.
        db += std::clamp(v, kSilentDb, kLoudestDb);
        if (it->second.parent.empty()) break;
    }
    // Adding decibels multiplies gains: a group at -14 under a parent at -6 gives -20, a gain of
    // 0.1. A sum of -80 or below becomes full silence.
    return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20.0f);
}

bool AudioMixer::TransitionToSnapshot(const std::string& name, float seconds) {
    auto it = snapshots_.find(name);
    if (it == snapshots_.end()) return false;
    const double now = MixerNow();
    // Only parameters the snapshot lists are moved; the others keep their blend.
    for (auto& [param, db] : it->second) {
        Parameter& p = parameters_[param];
        // Starting from the blended value avoids a jump when one transition interrupts another,
        // and it must be read before the fields it depends on are overwritten. A value from
        // SetFloat still hides the result.
        p.from = p.Mixed(now);
        p.to = db;
        p.start = now;
        p.duration = std::max(0.0f, seconds);
    }
    snapshot_ = name;
    return true;
}

AudioMixerRef AudioMixerRef::Parse(const std::string& reference) {
    // The last # splits the reference, so the mixer path may itself contain one: A#B#C gives A#B
    // and C.
    const size_t hash = reference.rfind('#');
    if (hash == std::string::npos || hash == 0 || hash + 1 == reference.size()) {
        if (!reference.empty()) Log::Warning("Audio mixer reference \"" + reference + "\" is not <mixer>#<name>");
        return {};
    }
    return AudioMixerRef{AudioMixer::Load(reference.substr(0, hash)), reference.substr(hash + 1)};
}

bool TransitionToSnapshot(const std::string& reference, float seconds) {
    AudioMixerRef ref = AudioMixerRef::Parse(reference);
    if (!ref) return false;
    if (ref.mixer->TransitionToSnapshot(ref.name, seconds)) return true;
    Log::Warning("Audio mixer \"" + ref.mixer->path() + "\" has no snapshot \"" + ref.name + "\"");
    return false;
}
