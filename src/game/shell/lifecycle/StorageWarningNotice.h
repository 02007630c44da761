#pragma once

/// Tells the player when their city is not being saved, or when its newest save could not be read, and what to do
/// about it: once in a run for each kind of trouble, since the game tries again at every save.
namespace StorageWarningNotice {

/// Asks for a popup for each kind that has come up since the last call and that this run has not told of yet.
void TellOfNewTrouble();

} // namespace StorageWarningNotice
