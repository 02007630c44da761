#pragma once

namespace TALMO::Storage {

/// How long saved data lasts. Each lifetime has a tree, and all but `Session` a folder, of its own.
enum class StorageLifecycle {
    /// Belongs to the installation.
    Forever = 0,
    /// Settings and the like, which survive a new game.
    Player = 1,
    /// The city.
    Game = 2,
    /// In memory only, until the player comes back from a pause.
    Session = 3,
    /// The store's catalogue.
    Purchases = 4,
};

} // namespace TALMO::Storage
