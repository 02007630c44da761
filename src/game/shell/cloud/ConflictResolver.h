#pragma once

#include "base/save/SaveValue.h"

#include <optional>

/// Two to four numbers, such as 2.9.2. They compare from the left, and a missing one is the lowest.
struct GameVersion {
    /// Throws for any other text.
    static GameVersion Parse(std::string_view text);

    std::vector<int> numbers;

    friend auto operator<=>(const GameVersion&, const GameVersion&) = default;
};

/// What a pull has found.
struct CloudGameState {
    /// Throws for a record that no version of the game has written.
    static CloudGameState From(const Save::Dictionary& record);

    /// Null when the record has none.
    Save::DictionaryPtr SaveGame;
    /// Which game this is, which push, and from which installation.
    std::optional<std::string> SaveGuid;
    std::optional<std::string> SaveStateGuid;
    std::optional<std::string> InstallGuid;
    int PlayerLevel = 1;
    ::GameVersion GameVersion;
};

struct LocalGameState {
    GameVersion LocalGameVersion;
    std::optional<std::string> LocalSaveStateGuid;
    std::string InstallGuid;
    /// Whether no city was ever saved here.
    bool IsNewInstall = false;
};

/// Decides between the city on this machine and the one in the cloud.
namespace ConflictResolver {

enum class ConflictSolution {
    /// Nothing is pending.
    None,
    /// Both are in use, and they differ.
    AskPlayer,
    PickLocal,
    PickCloud,
    /// The cloud's comes from a newer version of the game: it is neither loaded nor overwritten.
    InvalidGameVersion,
};

ConflictSolution Resolve(const LocalGameState& local, const CloudGameState& cloud);

} // namespace ConflictResolver
