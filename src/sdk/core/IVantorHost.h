#pragma once
#include <string>

// What the SDK needs of the program that runs it. The host also drives the SDK: it calls
// VantorMain::Tick once per frame (or loop turn) on its main thread, and passes on focus, pause and quit
// (VantorMain::OnApplicationFocus, OnApplicationPause, OnApplicationQuit). Work the SDK must do on the
// main thread (MainThreadAction, the OnUpdate event, routines) runs inside Tick.
//
// VDefaultHost needs nothing but a directory; a game engine supplies its own (the game's is a scene
// component that ticks from its frame and shows the popup from a template).
class IVantorHost {
public:
    virtual ~IVantorHost() = default;

    // The directory that holds the SDK's files (data/Sdk/Data.txt); empty keeps nothing on disk.
    virtual std::string DataDirectory() = 0;
    // The identifier kept for this install: the one kept earlier, or else `fresh`, kept from now on.
    virtual std::string KeepDeviceId(const std::string& fresh) = 0;
    // The remote configuration asks for an update: below the minimum version only the update is offered
    // (updateOnly), below the target version update or cancel. `storeAddress` is the page to open.
    virtual void ShowForceUpdatePopup(bool updateOnly, const std::string& storeAddress) = 0;
};
