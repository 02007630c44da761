#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace Platform {

/// An open file that closes itself. When opening has failed, `errno` says why.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }
    /// Some file systems report a failed write only here.
    bool Close() { return !IsOpen() || ::close(std::exchange(_number, -1)) == 0; }

private:
    int _number;
};

} // namespace Platform
