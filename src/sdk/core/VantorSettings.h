#pragma once
#include <optional>
#include <string>

#include "platform/Result.h"

// Everything the SDK needs to know about where it talks to and what it reports itself as. The
// defaults point at tools/devserver on the loopback address; a JSON file with any of these members
// (same names) overrides them.
//
// Records carry device and account ids, so the SDK talks https to anything but this machine: a plain
// http:// address other than the loopback one is refused unless allowPlainHttp is set.
struct VantorSettings {
    std::string gatewayHost = "http://127.0.0.1:18480";    // remote configuration gateway
    std::string warehouseHost = "http://127.0.0.1:18480";  // data warehouse endpoint host
    std::string gameId = "com.zorbel.hop";                 // application identifier (package name)
    std::string productName = "Zorbel Hop";
    std::string version = "1.0.0";                   // application version
    std::string storeAddress = "market://details?id=";  // store page; the application id is appended
    bool allowPlainHttp = false;                         // let http:// reach hosts other than loopback

    // The settings in force (a copy; safe from any thread).
    static VantorSettings Current();
    static void Set(VantorSettings settings);
    // Reads a settings file: a JSON object of text members (allowPlainHttp a boolean). An unknown
    // member, a member of the wrong kind, a host these settings refuse (see RefusedAddress) or a file
    // that is not a JSON object fails with a message naming the file and the member.
    static Result<VantorSettings> LoadFile(const std::string& path);
    // Why the SDK will not send to `url` under these settings (a plain http:// address of a host other
    // than loopback while allowPlainHttp is off); none when it may.
    std::optional<std::string> RefusedAddress(const std::string& url) const;
    static void ResetState();
};
