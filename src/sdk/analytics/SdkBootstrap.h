#pragma once
#include <chrono>
#include <string>

// How the front end runs the publisher SDK. The SDK keeps its files beside the stored settings, so the
// front end installs the file-backed settings (under --data-dir) before Start.
class SdkBootstrap {
public:
    // Before the first scene loads: applies the SDK settings file when one is given (a bad file is
    // reported and the built-in settings stay), registers both halves of the SDK, creates its host and
    // starts the start-up. The warehouse sender is created here too, so the records parked by the last
    // run go out without waiting for a new one. Safe to call again: a running start-up is left alone.
    static void Start(const std::string& settingsFile = "");
    // Once the first scene has loaded: starts the action loop (once a second, real time).
    static void OnFirstSceneLoaded();
    // At exit, after the quit has reached the host: lets the stop's sends and store writes finish for
    // at most kQuitWait, then cancels the requests still in flight. Records not acknowledged by then
    // stay parked in the store, which is written once more, so nothing is lost.
    static void Shutdown();

    static constexpr std::chrono::milliseconds kQuitWait{2000};
};
