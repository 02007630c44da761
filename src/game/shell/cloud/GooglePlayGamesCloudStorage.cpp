/*
 * Keeps the save under one fixed name and translates the service's status codes into the answers
 * that ICloudStorage promises. Signing out happens only in this object's own fields:
 * Deauthenticate does not tell the service, but makes Authenticated false and voids a sign-in
 * under way.
 */
#include "game/shell/cloud/GooglePlayGamesCloudStorage.h"

#include "base/Enum.h"
#include "packages/debug_tools/DebugUtility.h"
#include "platform/SavedGames.h"
#include "platform/Services.h"

namespace {

using Status = Platform::SavedGames::Status;

constexpr const char* SaveName = "CloudSave";

Platform::SavedGames& Service() {
    return Platform::Get<Platform::SavedGames>();
}

void Warn(fmt::format_string<std::string_view> format, Status status) {
    DebugTools::DebugUtility("GPGS Cloud Save").LogWarning(fmt::format(format, Enum::NameOf(status)));
}

} // namespace

bool GooglePlayGamesCloudStorage::Authenticated() const {
    // The service may still count as signed in from before, and a push must not slip in ahead of the first pull.
    return !_isManuallySignedOut && !_isSigningIn && Service().IsSignedIn();
}

void GooglePlayGamesCloudStorage::Authenticate(Delegate<void(bool)> callback) {
    if (_isSigningIn || Authenticated())
        return callback(false);
    _isManuallySignedOut = false;
    _isSigningIn = true;
    Service().SignIn(Bind(this, [this, callback, session = _session](Status status) {
        // Suppose a sign-in starts in session 0, a sign-out makes it 1, and a second sign-in
        // starts. The first answer still carries 0 and is dropped, so it cannot clear the flag of
        // the second.
        if (session != _session)
            return;
        // Cleared before the callback, which may pull at once: CloudStorage::Pull gives up unless
        // Authenticated is true, and that needs this flag to be off.
        _isSigningIn = false;
        if (status != Status::Success)
            Warn("Authentication failed with status '{0}'.", status);
        callback(status == Status::Success);
    }));
}

void GooglePlayGamesCloudStorage::Deauthenticate() {
    _isManuallySignedOut = true;
    _isSigningIn = false;
    ++_session;
}

void GooglePlayGamesCloudStorage::LoadFromCloud(LoadCallback callback) {
    Service().Read(SaveName, [callback](Status status, const std::string& bytes) {
        if (status != Status::Success)
            Warn("Loading was unsuccessful: {0}", status);
        // A successful read with no content passes on empty text, which callers must tell apart
        // from the nothing of a failed read.
        callback(status == Status::Success ? std::optional(bytes) : std::nullopt);
    });
}

void GooglePlayGamesCloudStorage::SaveToCloud(std::string_view bytes) {
    Service().Commit(SaveName, bytes, [](Status status) {
        if (status == Status::CannotOpen)
            Warn("Reading data was unsuccessful: {0}", status);
        else if (status != Status::Success)
            Warn("Saving data was unsuccesful: {0}", status);
    });
}
