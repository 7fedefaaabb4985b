#pragma once
#include <functional>
#include <memory>
#include <string>

// The store's answer about how the application was installed.
struct InstallReferrerAnswer {
    // The store client's response codes.
    static constexpr int kOk = 0;
    static constexpr int kServiceUnavailable = 1;
    static constexpr int kFeatureNotSupported = 2;
    static constexpr int kDeveloperError = 3;
    static constexpr int kServiceDisconnected = -1;

    int responseCode = kOk;
    std::string referrer;      // may be empty even when the answer is kOk
    std::string errorMessage;  // set by some failures
};

// The install-referrer service of the platform store.
class InstallReferrerService {
public:
    virtual ~InstallReferrerService() = default;
    // Answers once, on the main thread.
    virtual void Query(std::function<void(const InstallReferrerAnswer&)> answer) = 0;

    static InstallReferrerService& Current();
    static void Install(std::unique_ptr<InstallReferrerService> service);
    // Answers with the configured answer (by default kOk without a referrer: a desktop install has none).
    static std::unique_ptr<InstallReferrerService> MakeDefault();
};

// An answer fixed when the service is made: the desktop stand-in (from the services file) and tests.
class FixedInstallReferrer final : public InstallReferrerService {
public:
    explicit FixedInstallReferrer(InstallReferrerAnswer answer = {}) : answer_(std::move(answer)) {}
    void Query(std::function<void(const InstallReferrerAnswer&)> answer) override {
        if (answer) answer(answer_);
    }

private:
    InstallReferrerAnswer answer_;
};
