#pragma once

/// Tells the player when their city is not being saved, or when its newest save could not be read, and what to do
/// about it: once in a run for each kind of trouble, since the game tries again at every save.
namespace StorageWarningNotice {

/// Asks for a popup for each kind that has come up and that the player has not yet closed in this run, unless one still
/// waits to be shown. A kind counts as told once its popup is closed, so one lost with its scene is asked for again.
void TellOfNewTrouble();

} // namespace StorageWarningNotice
