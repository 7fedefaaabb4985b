/*
 * Turns JSON skeleton descriptions into shared, read-only data. Load looks in a cache by path and,
 * on a miss, reads the file, hands its text to Parse and stores the outcome. Inside Parse the
 * helpers throw BadSkeletonField with the place of the bad value, and Parse catches it and returns
 * a failed Result; unknown fields count as errors. Defaults for skins, bones and the sprite folder
 * are filled in once the fields have been read. A process reset empties the cache.
 */
#include "platform/SkeletonData.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/ProcessReset.h"
#include "platform/Resources.h"

namespace {
using Json = nlohmann::json;

std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& SkeletonCache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    // A static initializer runs once, so the reset hook is registered a single time however often
    // the cache is used.
    static const bool registered = (ProcessReset::Register(&SkeletonData::ClearCache), true);
    (void)registered;
    return cache;
}

// Thrown inside Parse only, carrying the JSON path of the bad value.
struct BadSkeletonField {
    std::string where, why;
};

float Number(const Json& j, const std::string& where) {
    // Whole numbers pass too, so 90 and 90.0 read alike.
    if (!j.is_number()) throw BadSkeletonField{where, "expected a number"};
    return j.get<float>();
}

std::string StringAt(const Json& j, const std::string& where) {
    if (!j.is_string()) throw BadSkeletonField{where, "expected a text"};
    return j.get<std::string>();
}

void ParseBones(const Json& list, SkeletonData& data) {
    if (!list.is_array()) throw BadSkeletonField{"/bones", "expected a list"};
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "/bones/" + std::to_string(i);
        const Json& b = list[i];
        if (!b.is_object()) throw BadSkeletonField{at, "expected an object"};
        SkeletonData::BoneData bone;
        for (auto& [key, value] : b.items()) {
            const std::string where = at + "/" + key;
            if (key == "name") bone.name = StringAt(value, where);
            else if (key == "parent") {
                std::string parent = StringAt(value, where);
                // Only bones already in the list can be found, so a parent's index is always lower
                // than its child's and a bone cannot name itself. Skeleton::BoneToSkeleton relies
                // on this for its walk to end.
                bone.parent = data.FindBone(parent);
                if (bone.parent < 0) throw BadSkeletonField{where, "no earlier bone is named \"" + parent + "\""};
            } else if (key == "x") bone.x = Number(value, where);
            else if (key == "y") bone.y = Number(value, where);
            else if (key == "rotation") bone.rotation = Number(value, where);
            else if (key == "scaleX") bone.scaleX = Number(value, where);
            else if (key == "scaleY") bone.scaleY = Number(value, where);
            else throw BadSkeletonField{where, "unknown field"};
        }
        // Checked after the loop, when every field has been seen; an empty name is refused just
        // like an absent one.
        if (bone.name.empty()) throw BadSkeletonField{at + "/name", "missing"};
        // The new bone is not in the list yet, so a match here is an earlier bone. Unique names
        // keep lookups by name unambiguous.
        if (data.FindBone(bone.name) >= 0) throw BadSkeletonField{at + "/name", "duplicate bone \"" + bone.name + "\""};
        data.bones.push_back(std::move(bone));
    }
}

void ParseAnimations(const Json& map, SkeletonData& data) {
    if (!map.is_object()) throw BadSkeletonField{"/animations", "expected an object"};
    for (auto& [name, value] : map.items()) {
        const std::string at = "/animations/" + name;
        if (!value.is_object()) throw BadSkeletonField{at, "expected an object"};
        float duration = 0;
        for (auto& [key, v] : value.items()) {
            if (key == "duration") duration = Number(v, at + "/duration");
            else throw BadSkeletonField{at + "/" + key, "unknown field"};
        }
        // The negated test also refuses NaN, which duration < 0 would let through. An animation
        // that gives no duration keeps 0 and passes.
        if (!(duration >= 0)) throw BadSkeletonField{at + "/duration", "must not be negative"};
        data.animations[name] = duration;
    }
}
}  // namespace

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(skins.begin(), skins.end(), name) != skins.end();
}

float SkeletonData::Duration(std::string_view animation) const {
    auto it = animations.find(animation);
    // -1 cannot be mistaken for a length, since ParseAnimations refuses negative durations; 0 is a
    // valid one.
    return it == animations.end() ? -1.0f : it->second;
}

int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

Result<SkeletonData> SkeletonData::Parse(std::string_view text, std::string_view path) {
    const std::string file = "Skeleton data \"" + std::string(path) + "\"";
    // The false turns exceptions off: broken text gives a discarded value, tested next.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return Result<SkeletonData>::Fail(file + ": not valid JSON");
    if (!json.is_object()) return Result<SkeletonData>::Fail(file + ": expected an object");
    SkeletonData data;
    data.path = std::string(path);
    std::string spriteBone;
    try {
        // Bones first: spriteBone names one of them.
        if (json.contains("bones")) ParseBones(json["bones"], data);
        for (auto& [key, value] : json.items()) {
            if (key == "bones") continue;
            if (key == "skins") {
                if (!value.is_array()) throw BadSkeletonField{"/skins", "expected a list"};
                for (size_t i = 0; i < value.size(); ++i) data.skins.push_back(StringAt(value[i], "/skins/" + std::to_string(i)));
            } else if (key == "animations") {
                ParseAnimations(value, data);
            } else if (key == "defaultMix") {
                // A negative mix is raised to 0 (-0.2 becomes 0) rather than refused, unlike a
                // negative duration.
                data.defaultMix = std::max(0.0f, Number(value, "/defaultMix"));
            } else if (key == "sprites") {
                data.spriteFolder = StringAt(value, "/sprites");
                // CheckPath answers with the reason for refusing the path; an empty answer means
                // it is accepted.
                if (std::string why = Resources::CheckPath(data.spriteFolder); !why.empty()) throw BadSkeletonField{"/sprites", why};
            } else if (key == "spriteBone") {
                spriteBone = StringAt(value, "/spriteBone");
            } else {
                throw BadSkeletonField{"/" + key, "unknown field"};
            }
        }
    } catch (const BadSkeletonField& bad) {
        return Result<SkeletonData>::Fail(file + " at " + bad.where + ": " + bad.why);
    }
    // Skeleton takes the first skin without checking, so the list must not stay empty.
    if (data.skins.empty()) data.skins.push_back("default");
    if (data.bones.empty()) data.bones.push_back(BoneData{"root"});
    if (!spriteBone.empty()) {
        // Looked up only after the default bone is in place, so a file without bones may still
        // name "root" and gets index 0.
        data.spriteBone = data.FindBone(spriteBone);
        if (data.spriteBone < 0)
            return Result<SkeletonData>::Fail(file + " at /spriteBone: no bone is named \"" + spriteBone + "\"");
    }
    if (data.spriteFolder.empty()) {
        // Without a "sprites" field the pictures are looked for beside the data: "animals/cow"
        // gives "animals", while a plain "cow" gives an empty folder, which Skeleton::SpriteFor
        // turns into no prefix.
        const size_t slash = data.path.rfind('/');
        data.spriteFolder = slash == std::string::npos ? "" : data.path.substr(0, slash);
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
    auto& cache = SkeletonCache();
    // A hit may be null: an earlier load of this path failed.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (auto file = Resources::FilePath(path, {".json"}); !file) {
        Log::Error("Skeleton data \"" + std::string(path) + "\": " + file.error());
    } else {
        std::ifstream in(*file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (auto parsed = Parse(text, path); !parsed) Log::Error(parsed.error());
        else data = std::make_shared<const SkeletonData>(std::move(*parsed));
    }
    // Failures are stored as well, so a bad file is read and logged once, and later calls get null
    // until the cache is cleared.
    cache.emplace(std::string(path), data);
    return data;
}

// Skeletons that still hold data keep it alive through their shared pointers; the next Load of the
// same path reads the file again and makes a separate object.
void SkeletonData::ClearCache() { SkeletonCache().clear(); }
