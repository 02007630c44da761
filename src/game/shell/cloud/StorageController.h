#pragma once

#include "game/shell/cloud/CloudStorage.h"

/// The one way to save everything, and the owner of the cloud save, which it pulls once for each installation.
namespace StorageController {

/// Signs in and pulls, if the player has cloud saving on. Only the first call counts.
void Initialize();
/// Whether the city may be loaded. A conflict may still be waiting for the player.
bool Initialized();

/// Throws before `Initialize`.
::CloudStorage& CloudStorage();
bool HasLoadedCloudSave();

/// Pushes to the cloud, if that is allowed, and writes the files.
void SaveAll();
/// Makes the Game storage hold these entries, which it shares, and no others.
void ReplaceGameDictionary(const Save::Dictionary& replacement);

} // namespace StorageController
