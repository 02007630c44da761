#pragma once

#include "base/Event.h"

#include <string>

namespace Orvane::Consent {

/// The maker's consent dialog and its stored answer. None of it throws.
class IConsentRequester {
public:
    virtual ~IConsentRequester() = default;

    virtual bool IsLocatedInEU() = 0;
    virtual bool HasRequestedConsent() = 0;
    virtual bool HasConsent() = 0;
    /// In milliseconds since 1970.
    virtual std::int64_t ConsentRequestTimeStamp() = 0;
    virtual bool IsShowingConsentDialog() = 0;
    virtual void ResetConsent() = 0;
    /// The answer comes through `ConsentReceivedEvent`; none comes if the dialog could not be shown, which gives false.
    virtual bool ShowConsentDialog(std::string title, std::string message, std::string tosButtonLabel,
                                   std::string acceptButtonLabel) = 0;
};

namespace ConsentRequester {

IConsentRequester& Instance();
/// On the main thread, with whether the player has accepted.
Event<bool>& ConsentReceivedEvent();

} // namespace ConsentRequester
} // namespace Orvane::Consent
