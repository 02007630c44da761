#pragma once

/// Tells the player when their city is not being saved, when its newest save could not be read, or when a folder of
/// saves could not be looked into, and what to do about it: once in a run for each kind of trouble, since a failure to
/// save is tried again at every save, and what loading met stays so until the next start.
namespace StorageWarningNotice {

/// Asks for a popup for each kind that has come up and that the player has not yet closed in this run, unless one still
/// waits to be shown. A kind counts as told once the player closes its popup, so one lost with its scene, or closed by
/// the game before the player could read it, is asked for again.
void TellOfNewTrouble();

} // namespace StorageWarningNotice
