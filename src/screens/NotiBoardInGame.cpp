/*
 * Awake subscribes the board to notices, and each one shows it, replaces the text and restarts the
 * hide timer. The timer counts real time, so a notice also goes away while the time scale is 0.
 */
#include "screens/NotiBoardInGame.h"

#include "core/GameEvents.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/Text.h"

void NotiBoardInGame::Fields(FieldVisitor& v) {
    v.Field("noticeText", noticeText);
    v.Field("image", image);
}

void NotiBoardInGame::Awake() {
    GameEvents::Get().onNotice.Subscribe([this](const std::string& text) { Show(text); }).AddTo(gameObject());
}

// Active at start-up only so that it subscribes; it stays hidden until the first notice.
void NotiBoardInGame::Start() {
    // A set fadeRoutine means a notice arrived before Start; hiding the board then would swallow
    // it.
    if (!fadeRoutine) gameObject().SetActive(false);
}

void NotiBoardInGame::Show(const std::string& text) {
    gameObject().SetActive(true);
    if (noticeText) noticeText->SetText(text);
    // Left running, the old timer would hide the newer notice early: with notices at 0 s and 1 s,
    // the second would vanish at 1.5 s instead of 2.5 s.
    fadeRoutine.Stop();
    fadeRoutine = StartRoutine(*this, HideLater());
}

Routine NotiBoardInGame::HideLater() {
    co_await WaitForSecondsRealtime{kShowSeconds};
    gameObject().SetActive(false);
}
