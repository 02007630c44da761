/*
 * Lists, reads, writes and prunes the numbered save files of one folder. ListSaveFiles sorts by
 * number, and DeleteOldVersions relies on that order to tell old files from new. Failures to list,
 * read or delete are caught and logged, whereas Create and SaveDictionary let theirs through to
 * the caller.
 */
#include "framework/storage/SaveFolder.h"

#include "base/Log.h"
#include "base/save/SaveCodec.h"
#include "base/text/ParsingUtils.h"
#include "platform/Services.h"

#include <map>
#include <ranges>

namespace TALMO::Storage {

SaveFolder::SaveFolder(const Platform::Path& path)
    : _files(Platform::Get<Platform::Files>()), _folder(_files.DataFolder() / path) {}

std::string SaveFolder::FileName(std::int64_t version) {
    return std::string(DataFilename) + (version == 0 ? "" : std::to_string(version));
}

// "Data12" gives 12, while "Data" and a name with an unparsable ending give 0. Only the length is
// tested, so the name is expected to start with DataFilename.
std::int64_t SaveFolder::VersionOf(std::string_view name) {
    try {
        return name.size() > DataFilename.size() ? ParsingUtils::ParseLong(name.substr(DataFilename.size())) : 0;
    } catch (const Error&) {
        return 0;
    }
}

std::optional<std::vector<std::string>> SaveFolder::ListSaveFiles() const {
    std::vector<std::string> names;
    try {
        names = _files.ListAll(_folder);
    } catch (const std::exception& error) {
        Log::Warning("Unable to get files from {}: {}", _folder.string(), Describe(error));
        return std::nullopt;
    }

    // Sorting by number puts "Data10" after "Data9", where sorting by name would put it before
    // "Data2". Names may share a number, since an unparsable one is entered under 0 beside "Data",
    // and so counts among the oldest.
    std::multimap<std::int64_t, std::string> byVersion;
    std::string_view unparsable;
    for (const std::string& name : names) {
        if (!name.starts_with(DataFilename))
            continue;
        std::int64_t version = 0;
        try {
            if (name != DataFilename)
                version = ParsingUtils::ParseLong(name.substr(DataFilename.size()));
        } catch (const Error& error) {
            Log::Warning("Unable to parse fileVersion of {}: {}", name, error.what());
            unparsable = name;
        }
        byVersion.emplace(version, name);
    }
    if (!unparsable.empty())
        Log::Error("Unable to parse fileVersion of {}", unparsable);

    const auto sorted = byVersion | std::views::values;
    return std::vector(sorted.begin(), sorted.end());
}

// Reading and parsing are tried apart, because only a failed read sets unreadable. Bytes that do
// not parse, or a tree that check rejects by throwing, give a null root alone.
SaveFolder::Loaded SaveFolder::LoadDictionary(const std::string& name, void (*check)(const Save::Dictionary&)) const {
    const Platform::Path file = _folder / name;
    std::string bytes;
    try {
        bytes = _files.Read(file);
    } catch (const std::exception& error) {
        if (Platform::ProblemOf(error) == Platform::FileProblem::NotFound)
            return {};
        Log::Error("Unable to load dictionary to {}: {}", file.string(), Describe(error));
        return {.unreadable = true};
    }
    try {
        const Save::Value root = Save::DeserializeObject(bytes);
        if (root.IsNull())
            return {};
        check(*root.As<Save::DictionaryPtr>());
        return {.root = root.As<Save::DictionaryPtr>()};
    } catch (const std::exception& error) {
        Log::Error("Unable to load dictionary to {}: {}", file.string(), Describe(error));
        return {};
    }
}

void SaveFolder::Create() const {
    _files.CreateFolder(_folder);
}

void SaveFolder::SaveDictionary(const Save::DictionaryPtr& dictionary, const std::string& name) const {
    // Kept from one save to the next, so that a city's megabytes are not faulted in afresh every time. Saving runs on
    // one thread only.
    static std::string bytes;
    // Runs before any file is touched, so a tree that fails to serialize leaves the old file as it
    // was.
    Save::SerializeObject(dictionary, bytes);
    // A temporary file left behind, such as "tmp_Data3", does not start with "Data", so
    // ListSaveFiles passes over it.
    _files.Replace(_folder / name, _folder / ("tmp_" + name), bytes);
}

std::vector<std::string> SaveFolder::DeleteOldVersions(const std::vector<std::string>& names, std::size_t count,
                                                       const std::set<std::string>& spared) const {
    std::vector<std::string> unreadable;
    // With 5 names and a count of 3, the indices 0 and 1 are visited. The sum is compared because
    // names.size() - count would wrap around when the count is larger. Spared names do not shift
    // the range.
    for (std::size_t i = 0; i + count < names.size(); ++i) {
        if (spared.contains(names[i]))
            continue;
        if (IsUnreadable(names[i]))
            unreadable.push_back(names[i]);
        else
            Delete(names[i]);
    }
    return unreadable;
}

void SaveFolder::Delete(const std::string& name) const {
    const Platform::Path file = _folder / name;
    try {
        _files.Delete(file);
    } catch (const std::exception& error) {
        // Not passed on, so that one stubborn file does not keep DeleteOldVersions from the rest.
        Log::Warning("Unable to delete dictionary at {}: {}", file.string(), error.what());
    }
}

bool SaveFolder::IsUnreadable(const std::string& name) const {
    const Platform::Path file = _folder / name;
    try {
        // Only whether the read succeeds matters, and the bytes are dropped: a damaged file that
        // can be read counts as readable, and may be deleted.
        _files.Read(file);
        return false;
    } catch (const std::exception& error) {
        if (Platform::ProblemOf(error) == Platform::FileProblem::NotFound)
            return false;
        Log::Warning("Keeping {}, which cannot be read: {}", file.string(), Describe(error));
        return true;
    }
}

} // namespace TALMO::Storage
