#pragma once

#include "framework/routines/RestartableRoutine.h"
#include "game/analytics/consent/AdConsentManager.h"
#include "packages/routine_runner/RoutineRunner.h"
#include "platform/services/AdConsentForms.h"

namespace KVB {

/// Where the ad consent is asked for and kept.
class IAdConsentRequester {
public:
    using ConsentCallback = AdConsentManager::ConsentCallback;

    virtual ~IAdConsentRequester() = default;

    virtual bool HasConsent() const = 0;
    virtual bool CanManageConsent() const = 0;
    virtual void UpdateConsentInformation() = 0;
    virtual void RequestConsent(ConsentCallback callback) = 0;
    virtual void ManageConsent(ConsentCallback callback) = 0;
};

/// Uses the ad network's forms, and keeps trying to reach the network until it has. It lives as long as the program.
class AdMobAdConsentRequester final : public IAdConsentRequester {
public:
    bool HasConsent() const override;
    bool CanManageConsent() const override;
    void UpdateConsentInformation() override { Update({}); }
    void RequestConsent(ConsentCallback callback) override;
    void ManageConsent(ConsentCallback callback) override;

private:
    void Update(ConsentCallback callback);
    RestartableRoutine& Retry();
    Routine RetryRoutine();

    std::atomic<bool> _hasUpdated = false;
    float _retryDelay = 30;
    std::unique_ptr<Routines::RoutineRunner> _runner;
    std::optional<RestartableRoutine> _retry;
};

/// For builds without an ad network.
class AdConsentRequesterDummy final : public IAdConsentRequester {
public:
    bool HasConsent() const override { return true; }
    bool CanManageConsent() const override { return false; }
    void UpdateConsentInformation() override {}
    void RequestConsent(ConsentCallback callback) override { callback(true); }
    void ManageConsent(ConsentCallback callback) override { callback(false); }
};

} // namespace KVB
