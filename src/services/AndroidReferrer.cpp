/*
 * Passes the store's answer about the install on to the caller: a referrer goes to success, while
 * an error is logged and goes to fail.
 */
#include "services/AndroidReferrer.h"

#include "platform/InstallReferrer.h"
#include "platform/Log.h"

void AndroidReferrer::GetInstallReferrer(std::function<void(const std::string&)> success,
                                         std::function<void(const std::string&)> fail) {
    InstallReferrerService::Current().Query([success, fail](const InstallReferrerAnswer& answer) {
        if (answer.responseCode == InstallReferrerAnswer::kOk) {
            // An ok answer with an empty referrer calls neither callback, so a caller must not
            // wait for one of the two.
            if (!answer.referrer.empty() && success) success(answer.referrer);
            return;
        }
        Log::Error("Error occurred!");
        if (!answer.errorMessage.empty()) Log::Error("Exception message: " + answer.errorMessage);
        Log::Error("Response code: " + std::to_string(answer.responseCode));
        if (fail) fail(answer.errorMessage.empty() ? std::string("Unknown") : answer.errorMessage);
    });
}
