#pragma once

// The two implementations of the consent requester.

#include "packages/consent_requester/ConsentRequester.h"

namespace Orvane::Consent::Internal {

/// Where a dialog's answer goes, from any thread. Only "true" is consent.
void ConsentRequestCallback(const std::string& message);

/// Asks the platform's dialog. A call that fails is logged, and gives the answer that assumes the least.
class AndroidConsentRequester final : public IConsentRequester {
public:
    bool IsLocatedInEU() override;
    bool HasRequestedConsent() override;
    bool HasConsent() override;
    std::int64_t ConsentRequestTimeStamp() override;
    bool IsShowingConsentDialog() override;
    void ResetConsent() override;
    bool ShowConsentDialog(std::string title, std::string message, std::string tosButtonLabel,
                           std::string acceptButtonLabel) override;
};

/// For builds without a dialog: everybody has always accepted.
class DummyConsentRequester final : public IConsentRequester {
public:
    bool IsLocatedInEU() override { return false; }
    bool HasRequestedConsent() override { return true; }
    bool HasConsent() override { return true; }
    std::int64_t ConsentRequestTimeStamp() override;
    bool IsShowingConsentDialog() override { return false; }
    void ResetConsent() override;
    bool ShowConsentDialog(std::string, std::string, std::string, std::string) override;
};

} // namespace Orvane::Consent::Internal
