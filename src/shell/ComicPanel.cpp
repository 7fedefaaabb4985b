/*
 * Plays the story as one coroutine begun in Start, which shows and moves the pages, logs each of
 * the three steps and paces them with fixed waits. A missing page or target skips its own action
 * but not the wait, so the timing stays the same. At the end the panel hides itself and loads the
 * map of the reached level.
 */
#include "shell/ComicPanel.h"

#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Tween.h"
#include "services/AnalyticsManager.h"

void ComicPanel::Fields(FieldVisitor& visitor) {
    visitor.Field("pages", pages);
    visitor.Field("page3Target", page3Target);
    visitor.Field("page1Target", page1Target);
}

void ComicPanel::Start() { StartRoutine(*this, Play()); }

// Null for an index past the list as well as for an empty slot, so each step tests the result.
SkeletonGraphic* ComicPanel::Page(size_t index) const { return index < pages.size() ? pages[index].Get() : nullptr; }

Routine ComicPanel::Play() {
    for (size_t k : {0u, 1u})
        if (SkeletonGraphic* page = Page(k)) page->gameObject().SetActive(true);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogComic1();
    co_await WaitForSeconds{kFirstPageSeconds};

    // The story waits for the first page to make room before the second one plays. Where that room is is
    // read now: at the start the canvas may not have laid the target out yet.
    if (SkeletonGraphic* page = Page(0); page && page1Target)
        Tweens::MoveY(page->transform(), page1Target->transform().position().y, kPageMoveSeconds);
    // As long as the move above, so the second page starts its animation when the first has
    // arrived.
    co_await WaitForSeconds{kPageMoveSeconds};
    if (SkeletonGraphic* page = Page(1)) page->state().SetAnimation(0, "animation", false);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogComic2();
    co_await WaitForSeconds{kSecondPageSeconds};

    for (size_t k : {0u, 1u})
        if (SkeletonGraphic* page = Page(k)) Tweens::LocalMoveY(page->transform(), kPagesOutLocalY, kPagesOutSeconds);
    if (SkeletonGraphic* page = Page(2)) {
        if (page3Target) Tweens::Move(page->transform(), page3Target->transform().position(), kPagesOutSeconds);
        page->gameObject().SetActive(true);
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogComic3();
    // Counted from the start of the 1.5 s tweens above, which leaves the third page about 3.7 s at
    // rest.
    co_await WaitForSeconds{kLastPageSeconds};

    gameObject().SetActive(false);
    if (GameManager* game = GameManager::Instance()) game->LoadMap(game->GetLevelReached());
}
