#pragma once

#include "base/Delegate.h"
#include "game/interface/popups/PopupRequest.h"

// The requests for the settings, and for the popups that belong with them.

class SettingsPopupRequest final : public PopupRequest {
public:
    SettingsPopupRequest();
};

class LanguagePopupRequest final : public PopupRequest {
public:
    LanguagePopupRequest();
};

/// Lets the player choose between the city on this machine and the one in the cloud.
class CloudSaveConflictPopupRequest final : public PopupRequest {
public:
    CloudSaveConflictPopupRequest(Action localAction, Action remoteAction, int playerLevel, int cloudLevel);

    const Action& LocalAction() const { return _localAction; }
    const Action& RemoteAction() const { return _remoteAction; }
    int PlayerLevel() const { return _playerLevel; }
    int CloudLevel() const { return _cloudLevel; }

private:
    Action _localAction;
    Action _remoteAction;
    int _playerLevel;
    int _cloudLevel;
};
