#pragma once
#include <functional>
#include <memory>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "world/MapTheme.h"

class ResourceRequest;

// Holds the map's backdrop: one theme template ("BG/Theme" + number) instantiated under it, replaced when
// the next map asks for its theme.
class BackgroundController final : public Behaviour {
public:
    COMPONENT_TYPE(BackgroundController)
    Ref<GameObject> current;
    std::shared_ptr<ResourceRequest> request;

    // Loads the theme behind the loading screen; onReady runs once it stands.
    void SetBackGround(MapTheme theme, std::function<void()> onReady);
    void ClearBackground();

    static std::string ThemePath(MapTheme theme);

private:
    RoutineHandle loading_;
};
