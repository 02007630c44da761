/*
 * Loads and saves a tree of values in one file, so that an interrupted save costs at most the new
 * tree. A save writes a temporary file, moves the current one aside as a backup, moves the
 * temporary one into its place and then deletes the backup. A load that finds only the backup
 * moves it back first. Both run through one wrapper, which turns exceptions into a logged warning
 * and an error code.
 */
#include "packages/save_game/SaveFile.h"

#include "base/Log.h"
#include "platform/Services.h"

namespace SaveGame {
namespace {

using Platform::Path;

Platform::Files& Disk() {
    return Platform::Get<Platform::Files>();
}

/// Runs `step`, wrapping its failure in an error that says what was being done.
template <class Step>
auto Explained(const std::string& failure, Step step) {
    try {
        return step();
    } catch (const std::exception&) {
        // The original exception travels inside the new one, so the added explanation does not
        // lose the cause.
        std::throw_with_nested(Error(failure));
    }
}

void Rename(const Path& source, const Path& target) {
    Explained(fmt::format("Failed to rename '{}' to '{}'.", source.string(), target.string()),
              [&] { Disk().Move(source, target); });
}

void Delete(const Path& file) {
    Explained(fmt::format("Failed to deleted '{}'.", file.string()), [&] { Disk().Delete(file); });
}

SaveError Classify(const std::exception& error) {
    switch (Platform::ProblemOf(error)) {
    case Platform::FileProblem::DiskFull: return SaveError::DiskFull;
    // Stands for a denied access at any step, not just while creating the folder.
    case Platform::FileProblem::AccessDenied: return SaveError::CreateDirectoryUnauthorizedException;
    default: return SaveError::Unknown;
    }
}

} // namespace

SaveFile SaveFile::TryLoad(Path filePath) {
    // Starts without a root, so `HasRoot` stays false if the load fails.
    SaveFile file(std::move(filePath), std::nullopt);
    file.Load();
    return file;
}

SaveFile SaveFile::TrySave(Path filePath, SaveObject data) {
    SaveFile file(std::move(filePath), std::move(data));
    file.Save();
    return file;
}

SaveFile SaveFile::LoadOrNew(const Path& filePath) {
    SaveFile file = TryLoad(filePath);
    // A failed load is dropped together with its error: the new file reports `None`.
    return file.Error() == SaveError::None ? std::move(file) : New(filePath);
}

SaveObject& SaveFile::Root() {
    if (!_root)
        throw NullReferenceError("The file has no root dictionary.");
    return *_root;
}

SaveError SaveFile::Save() {
    return _error = Attempt("save", &SaveFile::Write);
}

SaveError SaveFile::Load() {
    return _error = Attempt("load", &SaveFile::Read);
}

SaveError SaveFile::Attempt(std::string_view verb, void (SaveFile::*operation)()) {
    try {
        if (_filePath.empty())
            throw ArgumentError("filePath is empty.");
        (this->*operation)();
        return SaveError::None;
    } catch (const std::exception& error) {
        Log::Warning("Unable to {} {}: {}", verb, _filePath.string(), Describe(error));
        return Classify(error);
    }
}

void SaveFile::Write() {
    // Fetched before anything touches the disk, so a missing root throws here and leaves the
    // stored file alone.
    const SaveObject& root = Root();
    // For "progress.dat" the two names are "progress.dat_temp" and "progress.dat_back".
    const Path temporary = WithSuffix(TempFileSuffix);
    const Path backup = WithSuffix(BackupFileSuffix);
    if (_filePath.has_parent_path())
        Disk().CreateFolder(_filePath.parent_path());
    // The current file stays in place until the new one is fully written, so a disk that fills up
    // here does not harm the old tree.
    Explained("Failed while writing to file stream.", [&] { Disk().Write(temporary, root.ToBytes()); });
    if (Disk().Exists(_filePath))
        Rename(_filePath, backup);
    // Until this rename nothing bears the file's own name, which is how `Read` knows to take the
    // backup. The backup may go only afterwards.
    Rename(temporary, _filePath);
    Delete(backup);
}

void SaveFile::Read() {
    if (!Disk().Exists(_filePath)) {
        const Path backup = WithSuffix(BackupFileSuffix);
        if (!Disk().Exists(backup)) {
            // With neither file there is nothing to recover, and the load counts as a success.
            _root = SaveObject();
            return;
        }
        // The last save stopped between its two renames.
        Rename(backup, _filePath);
    }
    // The root is assigned only after reading and decoding have both succeeded, so a failure in
    // either keeps the previous one.
    _root = SaveObject::FromBytes(Explained(fmt::format("Failed to open '{}' to read.", _filePath.string()),
                                            [&] { return Disk().Read(_filePath); }));
}

} // namespace SaveGame
