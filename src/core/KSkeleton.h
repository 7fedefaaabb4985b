#pragma once
#include <functional>
#include <string>

#include "core/SingletonDontDestroy.h"

class SkeletonAnimation;
class SkeletonGraphic;

// The common skeleton calls of the game: play an animation once with a call when it ends, or loop it.
// The A forms take a world skeleton, the G forms an interface one; a null skeleton does nothing.
class KSkeleton : public SingletonDontDestroy<KSkeleton> {
public:
    COMPONENT_TYPE(KSkeleton)

    // Plays nameAnim once on the track; callBack (if set) runs when that play ends, once.
    static void SetAnimACallBackComplete(SkeletonAnimation* skeletonA, const std::string& nameAnim,
                                         std::function<void()> callBack, int trackIndex = 0);
    static void SetAnimGCallBackComplete(SkeletonGraphic* skeletonG, const std::string& nameAnim,
                                         std::function<void()> callBack, int trackIndex = 0);
    // Loops nameAnim on the track.
    static void SetAnimALoop(SkeletonAnimation* skeletonA, const std::string& nameAnim, int trackIndex = 0);
    static void SetAnimGLoop(SkeletonGraphic* skeletonG, const std::string& nameAnim, int trackIndex = 0);
};
