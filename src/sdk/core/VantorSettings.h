#pragma once
#include <string>

#include "platform/Result.h"

// Everything the SDK needs to know about where it talks to and what it reports itself as. The
// defaults point at tools/devserver on the loopback address; a JSON file with any of these members
// (same names) overrides them.
struct VantorSettings {
    std::string gatewayHost = "http://127.0.0.1:18480";    // remote configuration gateway
    std::string warehouseHost = "http://127.0.0.1:18480";  // data warehouse endpoint host
    std::string gameId = "com.zorbel.hop";                 // application identifier (package name)
    std::string productName = "Zorbel Hop";
    std::string version = "1.0.0";                   // application version
    std::string storeAddress = "market://details?id=";  // store page; the application id is appended

    // The settings in force (a copy; safe from any thread).
    static VantorSettings Current();
    static void Set(VantorSettings settings);
    // Reads a settings file: a JSON object of text members. An unknown member, a member that is not
    // text or a file that is not a JSON object fails with a message naming the file and the member.
    static Result<VantorSettings> LoadFile(const std::string& path);
    static void ResetState();
};
