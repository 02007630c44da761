#pragma once

#include "base/Event.h"
#include "base/save/SaveValue.h"
#include "base/time/DateTime.h"
#include "framework/storage/StorageLifecycle.h"

#include <filesystem>
#include <set>
#include <span>

namespace TALMO::Storage {

/// The last failure to save that is worth telling the player about. `CreateDirectoryUnauthorizedException` stands for
/// every refusal of the disk to let the game write, and `SaveFailed` for the disk's other failures.
enum class StorageWarning { None, DiskFull, CreateDirectoryUnauthorizedException, SaveFailed };

/// The save tree of one lifetime. It is loaded on first use, changed in place, and written only when asked.
///
/// Each day of play gets a numbered file of its own, so a damaged file falls back to the day before. Failures to load
/// and save are logged and never thrown.
class Storage {
public:
    static constexpr std::string_view RootFolder = "Storage";
    static constexpr std::string_view GameFolder = "Game";
    static constexpr std::string_view PurchasesFolder = "P";
    /// How many files of a lifetime are kept, and how long each is the current one.
    static constexpr std::size_t OldVersionCount = 14;
    static constexpr TimeSpan TimestampGranularity{TimeSpan::TicksPerDay};
    /// The bookkeeping that every root carries.
    static constexpr std::string_view CreationTimestampKey = "~Creation~";
    static constexpr std::string_view UpdateTimestampKey = "~Update~";
    static constexpr std::string_view VersionKey = "~Version~";

    /// Null for a negative value. Whoever keeps the result past a new game or session holds a tree that is not saved.
    static std::shared_ptr<Storage> Get(StorageLifecycle lifecycle);

    /// Those that have been used, in the order of their lifetimes.
    static void SaveAll();
    static void Save(std::span<const std::shared_ptr<Storage>> storages);
    static void SaveLifecycle(StorageLifecycle lifecycle);
    /// Never goes back to `None`.
    static StorageWarning Warning();
    /// Every kind of warning that this run has met, in the order in which each first came.
    static const std::vector<StorageWarning>& Warnings();
    /// Files that loading passed over because they could not be read, though they may hold a whole tree, under the
    /// data folder. In this run none of them is overwritten or deleted, and their lifetimes save beside them.
    static const std::vector<std::filesystem::path>& UnreadableFiles();
    /// Folders under the data folder that loading found there, or found something else in their place, but could not
    /// list, and so may hold a city that this run never saw. In this run nothing in them is written or deleted: their
    /// lifetimes play on from an empty tree that is not saved.
    static const std::vector<std::filesystem::path>& UnlistedFolders();
    static StorageWarning GetStorageWarning(const std::exception& error);
    static bool ExceptionMeansFullDisk(const std::exception& error);

    /// Deletes the city, from disk and from memory, and then raises `NewGameEvent`.
    static void NewGame();
    static Event<>& NewGameEvent();
    static void NewSession();
    static void ClearStorageCache();

    static const std::string& CurrentPlayer();
    static void ChangePlayer(std::string player, bool deleteOld);
    static bool HasStorageForPlayer(std::string_view player);

    /// For a version such as "2.10.3" or "2.10.3p1". One that cannot be read counts as recent enough.
    static bool EngineVersionIsAtLeast(std::string_view version, int major, int minor, int revision, int patch);

    /// Raised before the tree is handed out or saved, for owners that keep part of their state elsewhere.
    Event<> OnSync;

    StorageLifecycle Lifecycle() const { return _lifecycle; }
    Save::Dictionary& Root() { return *RootNode(); }
    /// The root as a node, for a view or another tree.
    const Save::DictionaryPtr& RootNode();
    /// The dictionary under a key of the root, put there in place of anything else. An empty key gives a loose one.
    Save::DictionaryPtr GetDictionary(std::string_view key);

    /// When the current file was begun, when it was last written, and its number.
    DateTime CreationTimestamp() const;
    DateTime UpdateTimestamp() const;
    std::int64_t Version() const;

    /// Deletes the files and leaves the tree alone.
    void Delete();

private:
    explicit Storage(StorageLifecycle lifecycle);

    void Load();
    void PrepareToSave();
    void Write();

    StorageLifecycle _lifecycle;
    /// Under the data folder; empty for a lifetime that is not kept on disk.
    std::filesystem::path _path;
    Save::DictionaryPtr _root = Save::NewDictionary();
    /// Files of the folder that could not be read, and so are never written over or pruned.
    std::set<std::string> _unreadable;
    /// Above every number in the folder that a save may carry, when a file newer than the tree could not be read; the
    /// next save begins that file.
    std::int64_t _besideVersion = 0;
};

} // namespace TALMO::Storage
