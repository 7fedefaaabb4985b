#include "world/CamBackgroundScale.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

void CamBackgroundScale::Fields(FieldVisitor& v) {
    v.Field("cam", cam);
    v.Field("isMax", isMax);
}

float CamBackgroundScale::FramedHeight(Vector2 size, float screenRatio) const {
    const bool taller = size.x > 0 && screenRatio > size.y / size.x;
    return isMax != taller ? size.x * screenRatio : size.y;
}

float CamBackgroundScale::ExtraBelow(float extraHeight) {
    return std::min(extraHeight * kExtraBelow, kMaxExtraBelow);
}

CamOrthographicStat CamBackgroundScale::ScaleCamera(Vector2 size, Vector2 targetPosition) {
    const float screenRatio =
        static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, Screen::width()));
    // The area is framed as the reference 16:9 screen frames it; another shape shows at least that view:
    // a wider screen more at the sides, a taller one (portrait) the same width with more sky above and a
    // little more ground below, so the play stays low on the screen yet clear of the bottom banner.
    const float reference = FramedHeight(size, kReferenceRatio);
    const float height =
        screenRatio > kReferenceRatio ? reference * (screenRatio / kReferenceRatio) : reference;
    startSize = height / 2;
    Camera* camera = cam.Get() ? cam.Get() : Camera::main();
    const float z = camera ? camera->transform().position().z : -10.0f;
    const float extra = height - reference;
    return {height / 2, {targetPosition.x, targetPosition.y + extra / 2 - ExtraBelow(extra), z}};
}
