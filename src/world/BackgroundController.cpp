#include "world/BackgroundController.h"

#include <algorithm>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "world/CamBackgroundScale.h"

namespace {
Routine LoadTheme(Ref<BackgroundController> self, std::string path, std::function<void()> onReady) {
    self->ClearBackground();
    self->request = Resources::LoadAsync(path);
    auto request = self->request;
    co_await WaitFor(request);
    if (!self) co_return;
    if (TemplatePtr tpl = request->asset())
        self->TakeTheme(Instantiate(*tpl, &self->transform()));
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
    growing_.clear();
}

void BackgroundController::TakeTheme(GameObject& theme) {
    current = &theme;
    growing_.clear();
    for (SpriteRenderer* r : theme.GetComponentsInChildren<SpriteRenderer>(true))
        if (r->drawMode() == SpriteRenderer::DrawMode::Sliced) {
            const float height = r->size().y;
            growing_.push_back({r, r->transform().localPosition().y - height / 2, height});
        }
    Fit();
}

float BackgroundController::ScaleFor(float orthographicSize, float aspect) {
    // The play area's size: the view's height on screens as wide as 16:9 or wider, the height that its
    // width would have at 16:9 on narrower ones (where the camera adds sky, not a larger play area).
    const float playSize = orthographicSize * std::min(1.0f, aspect * CamBackgroundScale::kReferenceRatio);
    return playSize / kDesignSize;
}

void BackgroundController::Fit() {
    GameObject* theme = current.Get();
    const Camera* camera = gameObject().GetComponentInParent<Camera>();
    if (!camera) camera = Camera::main();
    if (!theme || !camera) return;
    const float size = camera->orthographicSize;
    const float s = ScaleFor(size, camera->aspect());
    // A view taller than 16:9 shows part of its extra height below the ground line (CamBackgroundScale).
    const float below = CamBackgroundScale::ExtraBelow(2 * (size - s * kDesignSize));
    Transform& root = theme->transform();
    root.SetLocalScale({s, s, 1});
    // In the camera's frame: the theme's ground line on the view's ground line.
    const float cameraY = camera->transform().position().y;
    const float offsetY = transform().position().y - cameraY;
    const float rootY = -size + below + kGroundAbove + (kDesignSize - kGroundAbove) * s - offsetY;
    root.SetLocalPosition({0, rootY, 0});
    const float viewTop = cameraY + size;
    for (const GrowingTile& tile : growing_) {
        SpriteRenderer* r = tile.renderer.Get();
        Transform* parent = r ? r->transform().parent() : nullptr;
        if (!parent) continue;
        const float scaleY = parent->lossyScale().y;
        if (scaleY <= 0) continue;
        const float bottomWorld = parent->TransformPoint(Vector2{0, tile.bottom}).y;
        // A little past the top, so rounding never leaves a line of the camera's colour.
        const float height = std::max(tile.height, (viewTop - bottomWorld) / scaleY + 0.1f);
        r->SetSize({r->size().x, height});
        Vector3 p = r->transform().localPosition();
        p.y = tile.bottom + height / 2;
        r->transform().SetLocalPosition(p);
    }
}
