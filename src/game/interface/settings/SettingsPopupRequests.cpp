/*
 * Ties each settings request to the state class that the popup manager looks up, and says whether
 * it may wait in the queue.
 */
#include "game/interface/settings/SettingsPopupRequests.h"

#include "game/interface/settings/CloudSaveConflictPopupState.h"
#include "game/interface/settings/LanguagePopupState.h"
#include "game/interface/settings/SettingsPopupState.h"

// Waits while another popup shows, whereas the two requests below open on top of it.
SettingsPopupRequest::SettingsPopupRequest() : PopupRequest(typeid(SettingsPopupState), true) {}

LanguagePopupRequest::LanguagePopupRequest() : PopupRequest(typeid(LanguagePopupState), false) {}

// The local side comes first in both pairs. The two levels are plain integers, so swapping them
// would still compile and show each city with the other's level.
CloudSaveConflictPopupRequest::CloudSaveConflictPopupRequest(Action localAction, Action remoteAction, int playerLevel,
                                                             int cloudLevel)
    : PopupRequest(typeid(CloudSaveConflictPopupState), false), _localAction(std::move(localAction)),
      _remoteAction(std::move(remoteAction)), _playerLevel(playerLevel), _cloudLevel(cloudLevel) {}
