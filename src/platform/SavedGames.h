#pragma once

#include "base/Delegate.h"

#include <string>

namespace Platform {

/// A service that keeps saved games for a player, across machines. Each call answers once, on a later frame.
class SavedGames {
public:
    enum class Status { Success, AuthenticationError, CannotOpen, InternalError };

    virtual ~SavedGames() = default;

    /// False until a sign-in has succeeded.
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Delegate<void(Status)> done) = 0;

    /// A saved game that does not exist yet is a success without bytes.
    virtual void Read(const std::string& name, Delegate<void(Status, const std::string& bytes)> done) = 0;
    virtual void Commit(const std::string& name, std::string_view bytes, Delegate<void(Status)> done) = 0;
};

} // namespace Platform
