#include "framework/storage/Storage.h"

#include "base/Immortal.h"
#include "base/text/Text.h"
#include "framework/storage/RetiredRecords.h"
#include "framework/storage/SaveFolder.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

#include <charconv>
#include <map>
#include <ranges>

namespace TALMO::Storage {
namespace {

using Platform::Path;

struct Shared {
    Shared() { RegisterRetiredRecords(); }

    std::map<StorageLifecycle, std::shared_ptr<Storage>> cache;
    std::string player = "Player";
    StorageWarning warning = StorageWarning::None;
    std::vector<StorageWarning> warnings;
    std::vector<Path> unreadableFiles;
    std::vector<Path> unlistedFolders;
    Event<> newGame;
};

Shared& TheShared() {
    static Immortal<Shared> shared;
    return *shared;
}

Path PlayerPath(std::string_view player) {
    // With its dots escaped too, no name can lead out of the folder.
    return Path(Storage::RootFolder) / Text::Replace(Text::EscapeUrl(player), ".", "%2E");
}

Path PathOf(StorageLifecycle lifecycle) {
    switch (lifecycle) {
    case StorageLifecycle::Forever: return Storage::RootFolder;
    case StorageLifecycle::Player: return PlayerPath(Storage::CurrentPlayer());
    case StorageLifecycle::Game: return PlayerPath(Storage::CurrentPlayer()) / Storage::GameFolder;
    case StorageLifecycle::Purchases: return Path(Storage::RootFolder) / Storage::PurchasesFolder;
    default: return {};
    }
}

std::int64_t ReadNumber(const Save::Dictionary& root, std::string_view key) {
    const Save::Value* value = root.Find(key);
    return value ? value->As<std::int64_t>() : 0;
}

DateTime ReadTime(const Save::Dictionary& root, std::string_view key) {
    return DateTime(ReadNumber(root, key), DateTimeKind::Utc);
}

void Remember(std::vector<Path>& paths, Path path) {
    if (std::ranges::find(paths, path) == paths.end())
        paths.push_back(std::move(path));
}

Path FullPath(const Path& path) {
    return Platform::Get<Platform::Files>().DataFolder() / path;
}

bool IsUnlisted(const Path& folder) {
    return std::ranges::find(TheShared().unlistedFolders, FullPath(folder)) != TheShared().unlistedFolders.end();
}

/// Remembers a failure to save that the player should hear of.
void Warn(const std::exception& error) {
    StorageWarning warning = Storage::GetStorageWarning(error);
    if (warning == StorageWarning::None && Platform::IsFileError(error))
        warning = StorageWarning::SaveFailed;
    if (warning == StorageWarning::None)
        return;
    Shared& shared = TheShared();
    shared.warning = warning;
    if (std::ranges::find(shared.warnings, warning) == shared.warnings.end())
        shared.warnings.push_back(warning);
}

/// The highest file number that a tree may carry.
constexpr std::int64_t HighestVersion = INT32_MAX;

/// A tree whose bookkeeping is damaged could never be saved again, so it must not be loaded.
void CheckBookkeeping(const Save::Dictionary& root) {
    ReadTime(root, Storage::CreationTimestampKey);
    if (const std::int64_t version = ReadNumber(root, Storage::VersionKey); version < 0 || version > HighestVersion)
        throw FormatError(fmt::format("{} is not a file number.", version));
}

/// The lowest number above those of the files, leaving out any that no save can go above: a tree that carried a
/// higher one would never load again.
std::int64_t NumberAbove(const std::vector<std::string>& names) {
    std::int64_t highest = 0;
    for (const std::string& name : names)
        if (const std::int64_t version = SaveFolder::VersionOf(name); version < HighestVersion)
            highest = std::max(highest, version);
    return highest + 1;
}

} // namespace

Storage::Storage(StorageLifecycle lifecycle) : _lifecycle(lifecycle), _path(PathOf(lifecycle)) {
    if (!_path.empty())
        Load();
}

std::shared_ptr<Storage> Storage::Get(StorageLifecycle lifecycle) {
    if (lifecycle < StorageLifecycle::Forever)
        return nullptr;
    auto& cache = TheShared().cache;
    if (const auto found = cache.find(lifecycle); found != cache.end())
        return found->second;
    return cache.emplace(lifecycle, std::shared_ptr<Storage>(new Storage(lifecycle))).first->second;
}

void Storage::SaveAll() {
    const auto cached = TheShared().cache | std::views::values;
    Save(std::vector(cached.begin(), cached.end()));
}

void Storage::Save(std::span<const std::shared_ptr<Storage>> storages) {
    std::vector<Storage*> prepared;
    const auto attempt = [](Storage& storage, void (Storage::*step)()) {
        try {
            (storage.*step)();
            return true;
        } catch (const std::exception& error) {
            const Save::Value* version = storage._root->Find(VersionKey);
            const std::string name = SaveFolder::FileName(version ? version->Try<std::int64_t>().value_or(0) : 0);
            Log::Error("Unable to save dictionary to {}: {}", (storage._path / name).string(), Describe(error));
            Warn(error);
            return false;
        }
    };
    // Every tree is brought up to date before any is written, since one's handlers may write to another.
    // A folder that could not be listed was told of when it was found, and is passed over quietly from then on.
    for (const std::shared_ptr<Storage>& storage : storages)
        if (storage && !storage->_path.empty() && !IsUnlisted(storage->_path) &&
            attempt(*storage, &Storage::PrepareToSave))
            prepared.push_back(storage.get());
    for (Storage* storage : prepared)
        attempt(*storage, &Storage::Write);
}

void Storage::SaveLifecycle(StorageLifecycle lifecycle) {
    Save(std::array{Get(lifecycle)});
}

StorageWarning Storage::Warning() {
    return TheShared().warning;
}

const std::vector<StorageWarning>& Storage::Warnings() {
    return TheShared().warnings;
}

const std::vector<Path>& Storage::UnreadableFiles() {
    return TheShared().unreadableFiles;
}

const std::vector<Path>& Storage::UnlistedFolders() {
    return TheShared().unlistedFolders;
}

StorageWarning Storage::GetStorageWarning(const std::exception& error) {
    switch (Platform::ProblemOf(error)) {
    case Platform::FileProblem::DiskFull: return StorageWarning::DiskFull;
    case Platform::FileProblem::AccessDenied: return StorageWarning::CreateDirectoryUnauthorizedException;
    default: return StorageWarning::None;
    }
}

bool Storage::ExceptionMeansFullDisk(const std::exception& error) {
    return GetStorageWarning(error) == StorageWarning::DiskFull;
}

void Storage::NewGame() {
    Get(StorageLifecycle::Game)->Delete();
    TheShared().cache.erase(StorageLifecycle::Game);
    NewGameEvent()();
}

Event<>& Storage::NewGameEvent() {
    return TheShared().newGame;
}

void Storage::NewSession() {
    TheShared().cache.erase(StorageLifecycle::Session);
}

void Storage::ClearStorageCache() {
    TheShared().cache.clear();
}

const std::string& Storage::CurrentPlayer() {
    return TheShared().player;
}

void Storage::ChangePlayer(std::string player, bool deleteOld) {
    // A player without a name would share a folder, and so its files, with the installation.
    if (player.empty())
        throw ArgumentError("Player can't be null.");
    if (deleteOld)
        Get(StorageLifecycle::Player)->Delete();
    TheShared().cache.erase(StorageLifecycle::Player);
    TheShared().player = std::move(player);
}

bool Storage::HasStorageForPlayer(std::string_view player) {
    const std::optional<std::vector<std::string>> names = SaveFolder(PlayerPath(player)).ListSaveFiles();
    return names && !names->empty();
}

bool Storage::EngineVersionIsAtLeast(std::string_view version, int major, int minor, int revision, int patch) {
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size() && (i < 3 || !version.empty()); ++i) {
        if (i > 0) {
            if (i < 3 && !version.starts_with('.'))
                return true;
            version.remove_prefix(1);
        }
        const auto [end, error] = std::from_chars(version.begin(), version.end(), numbers[i]);
        if (error != std::errc() || version.starts_with('-'))
            return true;
        version = {end, version.end()};
    }
    return !version.empty() || numbers >= std::array{major, minor, revision, patch};
}

const Save::DictionaryPtr& Storage::RootNode() {
    OnSync();
    return _root;
}

Save::DictionaryPtr Storage::GetDictionary(std::string_view key) {
    if (key.empty())
        return Save::NewDictionary();
    Save::Value& value = Root()[key];
    if (!value.Is<Save::DictionaryPtr>())
        value = Save::NewDictionary();
    return value.As<Save::DictionaryPtr>();
}

DateTime Storage::CreationTimestamp() const {
    return ReadTime(*_root, CreationTimestampKey);
}

DateTime Storage::UpdateTimestamp() const {
    return ReadTime(*_root, UpdateTimestampKey);
}

std::int64_t Storage::Version() const {
    return ReadNumber(*_root, VersionKey);
}

void Storage::Delete() {
    if (_path.empty() || IsUnlisted(_path))
        return;
    const SaveFolder folder(_path);
    if (const std::optional<std::vector<std::string>> names = folder.ListSaveFiles())
        for (const std::string& name : *names)
            folder.Delete(name);
}

void Storage::Load() {
    const SaveFolder folder(_path);
    const std::optional<std::vector<std::string>> names = folder.ListSaveFiles();
    // The tree starts empty, and saving it over files that went unseen would lose the city that they hold.
    if (!names) {
        Remember(TheShared().unlistedFolders, FullPath(_path));
        return;
    }
    for (const std::string& name : *names | std::views::reverse) {
        SaveFolder::Loaded loaded = folder.LoadDictionary(name, CheckBookkeeping);
        if (loaded.root) {
            _root = std::move(loaded.root);
            return;
        }
        // It may hold the newest state of all: a save under its number would put the older tree loaded here over it.
        if (loaded.unreadable) {
            _unreadable.insert(name);
            _besideVersion = NumberAbove(*names);
            Remember(TheShared().unreadableFiles, FullPath(_path / name));
        }
        Log::Warning("Failed to load file! Will try to load a backup!");
    }
}

void Storage::PrepareToSave() {
    const std::string previousFile = SaveFolder::FileName(Version());
    const DateTime now = Platform::Get<Platform::Clocks>().UtcNow();
    const TimeSpan age = now - CreationTimestamp();
    const std::int64_t next = std::max(Version() + 1, _besideVersion);
    // A tree above the highest number would never load again, and a file that cannot be read may hold a newer city, so
    // at either the current file goes on taking the saves.
    const bool startsNewFile = (std::max(age, -age) >= TimestampGranularity || Version() < _besideVersion) &&
                               next <= HighestVersion && !_unreadable.contains(SaveFolder::FileName(next));
    if (!startsNewFile && _unreadable.contains(previousFile))
        throw Error(fmt::format("{} cannot be read, and may hold a newer city.", previousFile));
    if (startsNewFile) {
        _root->Set(VersionKey, next);
        _root->Set(CreationTimestampKey, now.Ticks());
    }
    _root->Set(UpdateTimestampKey, now.Ticks());
    OnSync();
    // Behind many damaged files with higher numbers, the only good one can be among the oldest.
    std::set<std::string> spared = _unreadable;
    spared.insert(previousFile);
    // The tree came from the folder, so a listing that fails now costs only the pruning.
    const SaveFolder folder(_path);
    const std::size_t count = OldVersionCount - (startsNewFile ? 1 : 0);
    for (std::string& name :
         folder.DeleteOldVersions(folder.ListSaveFiles().value_or(std::vector<std::string>()), count, spared))
        _unreadable.insert(std::move(name));
}

void Storage::Write() {
    const SaveFolder folder(_path);
    folder.Create();
    folder.SaveDictionary(_root, SaveFolder::FileName(Version()));
}

} // namespace TALMO::Storage
