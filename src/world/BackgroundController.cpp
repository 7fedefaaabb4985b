#include "world/BackgroundController.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {
Routine LoadTheme(Ref<BackgroundController> self, std::string path, std::function<void()> onReady) {
    self->ClearBackground();
    self->request = Resources::LoadAsync(path);
    auto request = self->request;
    co_await WaitFor(request);
    if (!self) co_return;
    if (TemplatePtr tpl = request->asset())
        self->current = &Instantiate(*tpl, &self->transform());
    else
        Log::Error("background " + path + " cannot be loaded: " + request->error());
    self->request = nullptr;
    // A missing theme leaves the sky empty but must not keep the loading screen up for ever.
    if (onReady) onReady();
}
}  // namespace

std::string BackgroundController::ThemePath(MapTheme theme) {
    return "BG/Theme" + std::to_string(static_cast<int>(theme));
}

void BackgroundController::SetBackGround(MapTheme theme, std::function<void()> onReady) {
    // A newer request wins: the older load never places its theme.
    loading_.Stop();
    loading_ = StartRoutine(*this, LoadTheme(this, ThemePath(theme), std::move(onReady)));
}

void BackgroundController::ClearBackground() {
    if (GameObject* old = current.Get()) Destroy(*old);
    current = nullptr;
}
