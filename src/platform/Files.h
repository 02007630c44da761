#pragma once

#include "base/Errors.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

using Path = std::filesystem::path;

enum class FileProblem { Other, NotFound, DiskFull, AccessDenied };

class FileError : public Error {
public:
    FileError(const std::string& message, FileProblem problem) : Error(message), _problem(problem) {}
    FileProblem Problem() const { return _problem; }

private:
    FileProblem _problem;
};

/// What is wrong with the disk according to an error or those nested in it; `Other` when none of them says.
FileProblem ProblemOf(const std::exception& error);
/// Whether the error, or one nested in it, came from the file system rather than from what a file holds.
bool IsFileError(const std::exception& error);

/// The file system. Every operation either succeeds wholly or throws `FileError`.
class Files {
public:
    virtual ~Files() = default;

    /// Where the player's data is kept.
    virtual const Path& DataFolder() const = 0;
    /// Where the baked content is; read only.
    virtual const Path& ContentFolder() const = 0;

    virtual bool Exists(const Path& path) = 0;
    /// The names of the files in a folder, sorted; none when there is no such folder.
    virtual std::vector<std::string> List(const Path& folder) = 0;
    /// The same with everything else that the folder holds, such as folders.
    virtual std::vector<std::string> ListAll(const Path& folder) = 0;
    /// A regular file, or a link to one, whole. Anything else in its place, such as a pipe or a device, is refused.
    virtual std::string Read(const Path& file) = 0;
    /// At most `length` bytes of it from `from` on; fewer where it ends first.
    virtual std::string ReadPart(const Path& file, std::size_t from, std::size_t length) {
        const std::string bytes = Read(file);
        return bytes.substr(std::min(from, bytes.size()), length);
    }

    /// With all missing parents.
    virtual void CreateFolder(const Path& folder) = 0;
    /// Creates or overwrites the file, and returns once its bytes are on the disk.
    virtual void Write(const Path& file, std::string_view bytes) = 0;
    /// Replaces any file at `to` in one step.
    virtual void Move(const Path& from, const Path& to) = 0;
    /// A missing file is no error.
    virtual void Delete(const Path& file) = 0;

    /// Whenever it is interrupted, `file` holds either all its old bytes or all the new ones.
    void Replace(const Path& file, const Path& temporary, std::string_view bytes) {
        Write(temporary, bytes);
        Move(temporary, file);
    }
};

} // namespace Platform
