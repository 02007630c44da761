#include "platform/desktop/PosixFiles.h"

#include "platform/desktop/Descriptor.h"

#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace Platform {
namespace {

namespace fs = std::filesystem;

FileProblem ProblemFor(int code) {
    switch (code) {
    case ENOENT: return FileProblem::NotFound;
    case ENOSPC:
    case EDQUOT: return FileProblem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return FileProblem::AccessDenied;
    default: return FileProblem::Other;
    }
}

void Check(bool succeeded, std::string_view action, const Path& path, const int& code = errno) {
    if (const int cause = code; !succeeded)
        throw FileError(
            fmt::format("Could not {} '{}': {}", action, path.string(), std::generic_category().message(cause)),
            ProblemFor(cause));
}

/// Repeats a read or write that a signal has interrupted.
template <class Call>
ssize_t Persist(Call call) {
    ssize_t result = 0;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

/// Opening a pipe waits for its other end, unless the open is told not to wait.
constexpr int ReadFlags = O_RDONLY | O_NONBLOCK;
constexpr int WriteFlags = O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK;

/// The status of a file opened with `ReadFlags`, which must be a regular file or a link to one. Anything else in a
/// file's place is refused before it is read: a pipe blocks until something writes to it, and a device such as
/// /dev/zero never ends. A regular file ends, so what is read of it is bounded by what the disk holds.
struct stat RegularStatus(const Descriptor& descriptor, const Path& file) {
    Check(descriptor.IsOpen(), "open", file);
    struct stat status {};
    Check(::fstat(descriptor.Number(), &status) == 0, "read", file);
    if (!S_ISREG(status.st_mode))
        throw FileError(fmt::format("Could not read '{}': it is not a regular file", file.string()),
                        FileProblem::Other);
    // A regular file ignores the flag today, but need not do so on every file system.
    const int flags = ::fcntl(descriptor.Number(), F_GETFL);
    Check(flags >= 0 && ::fcntl(descriptor.Number(), F_SETFL, flags & ~O_NONBLOCK) == 0, "read", file);
    return status;
}

std::vector<std::string> Listing(const Path& folder, bool filesOnly) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        if (std::error_code ignored; !filesOnly || entry->is_regular_file(ignored))
            names.push_back(entry->path().filename());
    Check(!error || error.value() == ENOENT, "list", folder, error.value());
    std::ranges::sort(names);
    return names;
}

} // namespace

PosixFiles::PosixFiles(Path dataFolder)
    : _dataFolder(std::move(dataFolder)),
      _contentFolder(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/calvoria") {}

Path PosixFiles::UsersDataFolder() {
    const auto variable = [](const char* name) { return Path(std::getenv(name) ? std::getenv(name) : ""); };
    Path dataHome = variable("XDG_DATA_HOME");
    if (!dataHome.is_absolute()) {
        const passwd* user = ::getpwuid(::getuid());
        dataHome = (variable("HOME").empty() && user ? user->pw_dir : variable("HOME")) / ".local/share";
    }
    return dataHome / "Orvane/Calvoria";
}

bool PosixFiles::Exists(const Path& path) {
    std::error_code error;
    const bool exists = fs::exists(path, error);
    Check(!error, "look for", path, error.value());
    return exists;
}

std::vector<std::string> PosixFiles::List(const Path& folder) {
    return Listing(folder, true);
}

std::vector<std::string> PosixFiles::ListAll(const Path& folder) {
    return Listing(folder, false);
}

std::string PosixFiles::Read(const Path& file) {
    const Descriptor descriptor(file, ReadFlags);
    RegularStatus(descriptor, file);
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    while (const ssize_t count = Persist([&] { return ::read(descriptor.Number(), buffer.data(), buffer.size()); })) {
        Check(count > 0, "read", file);
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

std::string PosixFiles::ReadPart(const Path& file, std::size_t from, std::size_t length) {
    const Descriptor descriptor(file, ReadFlags);
    const auto size = static_cast<std::size_t>(RegularStatus(descriptor, file).st_size);
    std::string bytes(from < size ? std::min(length, size - from) : 0, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = Persist([&] {
            return ::pread(descriptor.Number(), bytes.data() + done, bytes.size() - done,
                           static_cast<off_t>(from + done));
        });
        Check(count >= 0, "read", file);
        // It has shrunk since it was measured: what it held to its new end is what it holds.
        if (count == 0) {
            bytes.resize(done);
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    return bytes;
}

void PosixFiles::CreateFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    Check(!error, "create", folder, error.value());
}

void PosixFiles::Write(const Path& file, std::string_view bytes) {
    // A pipe that nothing reads fails the open at once rather than holding the save for ever.
    Descriptor descriptor(file, WriteFlags);
    Check(descriptor.IsOpen(), "open", file);
    while (!bytes.empty()) {
        const ssize_t count = Persist([&] { return ::write(descriptor.Number(), bytes.data(), bytes.size()); });
        Check(count > 0, "write", file);
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    Check(::fsync(descriptor.Number()) == 0, "flush", file);
    Check(descriptor.Close(), "close", file);
}

void PosixFiles::Move(const Path& from, const Path& to) {
    Check(::rename(from.c_str(), to.c_str()) == 0, "move", from);
    // The new name survives a power cut only once its folder is on the disk too. Not every file system can promise
    // that.
    const Descriptor folder(fs::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY);
    Check(!folder.IsOpen() || ::fsync(folder.Number()) == 0 || errno == EINVAL, "flush", to);
}

void PosixFiles::Delete(const Path& file) {
    Check(::unlink(file.c_str()) == 0 || errno == ENOENT, "delete", file);
}

} // namespace Platform
