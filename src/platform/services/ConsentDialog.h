#pragma once

#include "base/Delegate.h"

#include <string>

namespace Platform {

/// The maker's own consent dialog, which keeps its answer between runs. Any of it may throw.
class ConsentDialog {
public:
    struct Texts {
        std::string title;
        std::string message;
        std::string termsButton;
        std::string acceptButton;
    };

    virtual ~ConsentDialog() = default;

    virtual bool IsLocatedInEU() = 0;
    virtual bool HasRequestedConsent() = 0;
    virtual bool HasConsent() = 0;
    /// When it was answered, in milliseconds since 1970; 0 before that.
    virtual std::int64_t ConsentTimeStamp() = 0;
    virtual bool IsShowing() = 0;
    virtual void Reset() = 0;
    /// It always answers: "true" if the player has accepted.
    virtual void Show(const Texts& texts, Delegate<void(const std::string&)> answer) = 0;
};

} // namespace Platform
