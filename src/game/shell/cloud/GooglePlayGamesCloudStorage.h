#pragma once

#include "game/shell/cloud/ICloudStorage.h"

/// The cloud save as one of the platform's saved games.
class GooglePlayGamesCloudStorage final : public ICloudStorage, public Tracked {
public:
    bool Authenticated() const override;
    void Authenticate(Delegate<void(bool)> callback) override;
    void Deauthenticate() override;
    void LoadFromCloud(LoadCallback callback) override;
    void SaveToCloud(std::string_view bytes) override;

private:
    bool _isManuallySignedOut = false;
    bool _isSigningIn = false;
    /// Counts the sign-outs, so that the answer to a sign-in from before one is known for what it is.
    int _session = 0;
};
