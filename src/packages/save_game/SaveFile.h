#pragma once

#include "packages/save_game/SaveObject.h"
#include "platform/Files.h"

namespace SaveGame {

enum class SaveError { None, DiskFull, CreateDirectoryUnauthorizedException, Unknown };

/// One support library's file and the tree that it holds. Saving and loading log their failures and never throw.
class SaveFile {
public:
    static constexpr std::string_view TempFileSuffix = "_temp";
    static constexpr std::string_view BackupFileSuffix = "_back";

    /// With an empty root; it touches no file.
    static SaveFile New(Platform::Path filePath) { return {std::move(filePath), SaveObject()}; }
    /// These two leave the outcome in the result's `Error()`.
    static SaveFile TryLoad(Platform::Path filePath);
    static SaveFile TrySave(Platform::Path filePath, SaveObject data);
    /// How an owner opens its file: one that cannot be read counts as empty, and the next save replaces it.
    static SaveFile LoadOrNew(const Platform::Path& filePath);

    const Platform::Path& FilePath() const { return _filePath; }
    /// False only while no load has succeeded; `Root` then throws.
    bool HasRoot() const { return _root.has_value(); }
    SaveObject& Root();
    /// The outcome of the last save or load.
    SaveError Error() const { return _error; }

    /// Wherever it is interrupted, the next load finds either the old tree or the new one.
    SaveError Save();
    /// A missing file gives an empty root; a failure leaves the root as it was.
    SaveError Load();

private:
    SaveFile(Platform::Path filePath, std::optional<SaveObject> root)
        : _filePath(std::move(filePath)), _root(std::move(root)) {}

    SaveError Attempt(std::string_view verb, void (SaveFile::*operation)());
    void Write();
    void Read();
    Platform::Path WithSuffix(std::string_view suffix) const { return Platform::Path(_filePath) += suffix; }

    Platform::Path _filePath;
    std::optional<SaveObject> _root;
    SaveError _error = SaveError::None;
};

} // namespace SaveGame
