#pragma once

#include "base/Delegate.h"
#include "base/time/DateTime.h"
#include "engine/routines/Routine.h"
#include "packages/cross_promo/CrossPromoAPI.h"

/// Holds the cross-promotion library for the whole run, and times the promotion popups.
namespace KVB::KVBCrossPromo {

inline constexpr std::string_view LastPromoPopupKey = "OrvaneGames.LastPromoPopup2";

/// Starts the library the first time; later calls only change the time between popups.
void Init(const CrossPromo::CrossPromoConfig& config, TimeSpan timeBetweenPromoPopups);
/// Null without an app id in the settings.
CrossPromo::CrossPromoAPI* API();

/// When the last promotion popup showed. Without one stored, as if one interval ago.
DateTime LastPromoPopupDay();
void SetLastPromoPopupDay(DateTime day);
void DidShowInterstitial();
/// Calls `tryShow` every five seconds of game time once an interval has passed since the last popup.
Routine InterstitialRoutine(Action tryShow);

/// The game's own configuration: all placements on, from the settings' app identifier.
CrossPromo::CrossPromoConfig GameConfig();

} // namespace KVB::KVBCrossPromo
