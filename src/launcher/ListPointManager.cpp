/*
 * Turns the dots' reports about blocked stretches into visibility. Init fills the list of dots,
 * each dot then adds or removes its neighbour during Update, and LateUpdate compares all flight
 * times with the earliest blocked one.
 */
#include "launcher/ListPointManager.h"

#include <algorithm>

#include "launcher/PointDirection.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

void ListPointManager::Init() {
    allPoints.clear();
    blockedPoints.clear();
    for (PointDirection* dot : gameObject().GetComponentsInChildren<PointDirection>(true)) allPoints.emplace_back(dot);
    Transform& self = transform();
    lastPoint = self.childCount() > 0 ? self.GetChild(self.childCount() - 1)->gameObject().GetComponent<PointDirection>()
                                      : nullptr;
    if (PointDirection* last = lastPoint.Get()) last->isHead = true;
}

void ListPointManager::LateUpdate() {
    // A starting value above the dots' flight times. With blocked dots at 0.7 and 0.4 it drops to
    // 0.4, and the dot at 0.4 is hidden too, since the comparison below is strict.
    float firstBlocked = 100;
    for (auto& ref : blockedPoints)
        if (PointDirection* dot = ref.Get()) firstBlocked = std::min(firstBlocked, dot->time);
    for (auto& ref : allPoints) {
        PointDirection* dot = ref.Get();
        SpriteRenderer* r = dot ? dot->renderer.Get() : nullptr;
        if (r) r->SetEnabled(blockedPoints.empty() || dot->time < firstBlocked);
    }
}

void ListPointManager::AddBlocked(PointDirection& dot) {
    Ref<PointDirection> ref(&dot);
    // A blocked stretch is reported again every frame, so without this search the list would keep
    // growing.
    if (std::find(blockedPoints.begin(), blockedPoints.end(), ref) == blockedPoints.end()) blockedPoints.push_back(ref);
}

void ListPointManager::RemoveBlocked(PointDirection& dot) {
    std::erase(blockedPoints, Ref<PointDirection>(&dot));
}

void ListPointManager::SetWarningColor(bool warning) {
    for (auto& ref : allPoints)
        if (PointDirection* dot = ref.Get()) dot->SetWarningColor(warning);
}
