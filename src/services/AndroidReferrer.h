#pragma once
#include <functional>
#include <string>

// Asks the platform store how the application was installed.
class AndroidReferrer {
public:
    // success(referrer) when the store answers with a referrer (nothing when it has none); on an error the
    // answer is logged and fail gets its message, or "Unknown".
    static void GetInstallReferrer(std::function<void(const std::string&)> success,
                                   std::function<void(const std::string&)> fail);
};
