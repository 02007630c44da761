#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// The ad network's consent management.
class AdConsentForms {
public:
    struct FormError {
        int code;
        std::string message;
    };
    /// Called once, on any thread.
    using Completion = std::function<void(const std::optional<FormError>&)>;

    virtual ~AdConsentForms() = default;

    virtual void UpdateInformation(bool isUnderAgeOfConsent, Completion completion) = 0;
    virtual bool CanRequestAds() = 0;
    virtual bool IsFormAvailable() = 0;
    /// These two complete when the form is dismissed, and may throw instead of showing it.
    virtual void ShowFormIfRequired(Completion completion) = 0;
    virtual void ShowPrivacyOptionsForm(Completion completion) = 0;
};

} // namespace Platform
