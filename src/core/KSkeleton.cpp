/*
 * Starts animations on the state of a world or an interface skeleton, after a null check on the
 * component. Both kinds hand over the same state type, so one helper serves both for a single
 * play.
 */
#include "core/KSkeleton.h"

#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonGraphic.h"

namespace {
void PlayOnce(AnimationState& state, const std::string& nameAnim, std::function<void()> callBack, int trackIndex) {
    auto entry = state.SetAnimation(trackIndex, nameAnim, false);
    // The handler goes on the entry that SetAnimation has just returned, not on the state, so it
    // is tied to this play and other animations started on the track do not trigger it.
    if (callBack) entry->OnComplete(std::move(callBack));
}
}  // namespace

void KSkeleton::SetAnimACallBackComplete(SkeletonAnimation* skeletonA, const std::string& nameAnim,
                                         std::function<void()> callBack, int trackIndex) {
    if (skeletonA) PlayOnce(skeletonA->state(), nameAnim, std::move(callBack), trackIndex);
}

void KSkeleton::SetAnimGCallBackComplete(SkeletonGraphic* skeletonG, const std::string& nameAnim,
                                         std::function<void()> callBack, int trackIndex) {
    if (skeletonG) PlayOnce(skeletonG->state(), nameAnim, std::move(callBack), trackIndex);
}

void KSkeleton::SetAnimALoop(SkeletonAnimation* skeletonA, const std::string& nameAnim, int trackIndex) {
    if (skeletonA) skeletonA->state().SetAnimation(trackIndex, nameAnim, true);
}

void KSkeleton::SetAnimGLoop(SkeletonGraphic* skeletonG, const std::string& nameAnim, int trackIndex) {
    if (skeletonG) skeletonG->state().SetAnimation(trackIndex, nameAnim, true);
}
