#pragma once

#include "platform/desktop/Descriptor.h"

#include <sys/file.h>

#include <cerrno>

namespace Platform {

/// Keeps two running games off one data folder. It locks the folder itself, so it writes nothing and cannot go stale.
class InstanceLock {
public:
    explicit InstanceLock(const std::filesystem::path& folder)
        : _folder(folder, O_RDONLY | O_DIRECTORY),
          _isHeldElsewhere(::flock(_folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

    bool IsHeldElsewhere() const { return _isHeldElsewhere; }

private:
    Descriptor _folder;
    bool _isHeldElsewhere;
};

} // namespace Platform
