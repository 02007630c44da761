#pragma once

#include "base/save/SaveValue.h"
#include "platform/Files.h"

namespace TALMO::Storage {

/// The numbered save files of one lifetime: "Data", "Data1", "Data2" and so on.
class SaveFolder {
public:
    static constexpr std::string_view DataFilename = "Data";

    /// `path` lies under the data folder.
    explicit SaveFolder(const Platform::Path& path);

    static std::string FileName(std::int64_t version);

    /// Names, oldest first. A folder that cannot be listed is logged and counts as empty.
    std::vector<std::string> ListSaveFiles() const;
    /// Null for a file that is missing, holds null or cannot be read, and for a tree at which `check` throws.
    Save::DictionaryPtr LoadDictionary(const std::string& name, void (*check)(const Save::Dictionary&)) const;

    /// These two throw. Whatever fails, a file that was there is either whole or wholly replaced.
    void Create() const;
    void SaveDictionary(const Save::DictionaryPtr& dictionary, const std::string& name) const;

    /// Deletes all but the newest `count` files and the one named `spared`. Those that stay behind are logged.
    void DeleteOldVersions(std::size_t count, std::string_view spared = {}) const;

private:
    Platform::Files& _files;
    Platform::Path _folder;
};

} // namespace TALMO::Storage
