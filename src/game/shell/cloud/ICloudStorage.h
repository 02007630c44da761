#pragma once

#include "base/Delegate.h"

#include <optional>
#include <string>

/// A place that keeps one save for the player.
class ICloudStorage {
public:
    /// Gets no bytes when there is no save yet, and nothing at all when that could not be found out.
    using LoadCallback = Delegate<void(const std::optional<std::string>& bytes)>;

    virtual ~ICloudStorage() = default;

    virtual bool Authenticated() const = 0;
    /// Answers false at once while signed in or signing in, and never if signed out meanwhile.
    virtual void Authenticate(Delegate<void(bool)> callback) = 0;
    virtual void Deauthenticate() = 0;
    virtual void LoadFromCloud(LoadCallback callback) = 0;
    /// A failure is only logged.
    virtual void SaveToCloud(std::string_view bytes) = 0;
};
