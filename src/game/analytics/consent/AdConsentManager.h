#pragma once

#include "base/Event.h"
#include "engine/routines/Routine.h"

class PopupManager;

/// Whether the player lets ads be requested and the outside analytics collect. All of it calls back on the main thread.
namespace KVB::AdConsentManager {

/// Told whether the form, if any was due, could be shown; not what the player chose in it.
using ConsentCallback = Delegate<void(bool)>;

/// With `HasConsent`, after every form, whether or not that has changed.
Event<bool>& ConsentChangedEvent();

/// Both are false until the ad network has answered.
bool HasConsent();
bool CanManageConsent();
void UpdateConsentInformation();

void RequestConsent(ConsentCallback callback = {});
Routine RequestConsentRoutine();
/// Lets the player choose again.
void ManageConsent(ConsentCallback callback);
/// The same, with a popup if it fails.
void ManageConsent(PopupManager& popups);

} // namespace KVB::AdConsentManager
