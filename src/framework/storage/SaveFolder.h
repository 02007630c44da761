#pragma once

#include "base/save/SaveValue.h"
#include "platform/Files.h"

#include <optional>
#include <set>

namespace TALMO::Storage {

/// The numbered save files of one lifetime: "Data", "Data1", "Data2" and so on.
class SaveFolder {
public:
    static constexpr std::string_view DataFilename = "Data";

    /// What reading one file gave.
    struct Loaded {
        /// Null for a file that is missing, holds null or cannot be read, and for a tree at which the check throws.
        Save::DictionaryPtr root;
        /// Whether it could not be read for a reason other than what it holds: the player may not read it, the disk
        /// failed, or it is no file at all. Such a file may still hold a whole city.
        bool unreadable = false;
    };

    /// `path` lies under the data folder.
    explicit SaveFolder(const Platform::Path& path);

    static std::string FileName(std::int64_t version);
    /// The number in a file's name; 0 where there is none.
    static std::int64_t VersionOf(std::string_view name);

    /// Names, oldest first, with whatever else bears such a name, a folder say; none for a folder that is there, or
    /// has something else in its place, but cannot be listed, which is logged. A missing folder has no files.
    std::optional<std::vector<std::string>> ListSaveFiles() const;
    Loaded LoadDictionary(const std::string& name, void (*check)(const Save::Dictionary&)) const;

    /// These two throw. Whatever fails, a file that was there is either whole or wholly replaced.
    void Create() const;
    void SaveDictionary(const Save::DictionaryPtr& dictionary, const std::string& name) const;

    /// Deletes all but the newest `count` of the listed files, save those in `spared` and those that cannot be read,
    /// which may hold what no other file does. Gives the names of the latter; those that stay behind for other reasons
    /// are logged.
    std::vector<std::string> DeleteOldVersions(const std::vector<std::string>& names, std::size_t count,
                                               const std::set<std::string>& spared) const;
    /// One that cannot be deleted is logged.
    void Delete(const std::string& name) const;

private:
    bool IsUnreadable(const std::string& name) const;

    Platform::Files& _files;
    Platform::Path _folder;
};

} // namespace TALMO::Storage
