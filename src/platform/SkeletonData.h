#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

// Skeleton data: a JSON resource beside the skeleton's pictures, for example
// "Skin/Monkey/monkey_SkeletonData":
//   {"skins": ["normal", "summer"],
//    "animations": {"idle": {"duration": 1.0}, "attack": {"duration": 0.4}},
//    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 0.3,
//               "rotation": 0, "scaleX": 1, "scaleY": 1}],
//    "defaultMix": 0, "sprites": "Skin/Monkey", "spriteBone": "body"}
// Bones list parents before children. "sprites" is the folder of the pictures (default: the data file's
// folder) and "spriteBone" the bone the picture hangs from (default: the first bone). Positions are in
// skeleton units: world units in the level, 100 canvas units on the interface.
//
// Picture naming: the skeleton is drawn as one picture, chosen by skin and shown animation:
//   <sprites>/<skin>_<animation>, else <sprites>/<skin>, else <sprites>/<first skin>.
// So "Skin/Monkey/summer_idle" is the summer monkey idling, "Skin/Monkey/summer" any other summer pose.
struct SkeletonData {
    struct BoneData {
        std::string name;
        int parent = -1;  // index into bones, -1 for a root
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };

    std::string path;
    std::vector<std::string> skins;            // never empty ("default" when the file lists none)
    std::map<std::string, float, std::less<>> animations;  // name -> duration in seconds
    std::vector<BoneData> bones;               // never empty ("root" when the file lists none)
    float defaultMix = 0;
    std::string spriteFolder;
    int spriteBone = 0;

    bool HasSkin(std::string_view name) const;
    // Duration of an animation; negative when there is none of that name.
    float Duration(std::string_view animation) const;
    int FindBone(std::string_view name) const;

    static Result<SkeletonData> Parse(std::string_view text, std::string_view path);
    // Cached per path; null when missing or broken (the reason is logged once).
    static std::shared_ptr<const SkeletonData> Load(std::string_view path);
    static void ClearCache();
};
