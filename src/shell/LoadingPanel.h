#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

class Image;
class Text;

// The loading screen. It is open when the game starts and whenever a map loads; it stays up at least
// kMinimumSeconds of real time and until the load it waits for is done, then runs the action left for its
// end and closes. At game start it decides between the home screen and the first-run story.
class LoadingPanel final : public Behaviour {
public:
    COMPONENT_TYPE(LoadingPanel)

    // True once the load the screen waits for is finished.
    using CheckLoadDone = std::function<bool()>;

    static constexpr const char* kFirstTimePlayKey = "KEY_FIRST_TIME_PLAY";
    static constexpr const char* kFirstLoadingMap1Key = "KEY_FIRST_LOADING_MAP1";
    static constexpr const char* kLoadMap1DoneKey = "KEY_LOAD_MAP1_DONE";
    static constexpr float kMinimumSeconds = 1.2f;
    // A run started on a chosen map (the command line's --map) makes no start-up choice of its own:
    // the map's load takes the screen, and the first-run story waits for a normal start.
    static inline bool directMapStart = false;
    static constexpr float kTextStepSeconds = 0.3f;

    std::function<void()> pendingAction;
    bool isLoading = false;
    Ref<Text> loadingText;
    // Optional: filled as the count runs.
    Ref<Image> progressFill;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // With checkLoadDone the action runs at once and the screen waits for the test; without it the action
    // waits for the end of the count.
    void SetAction(std::function<void()> action, CheckLoadDone checkLoadDone);
    void EndLoading();

private:
    Routine EndLoad();
    Routine WaitLoad(CheckLoadDone checkLoadDone);
    Routine AnimText();
    void ShowCount(float count);

    Tween count_;
    RoutineHandle waitLoad_;
};
