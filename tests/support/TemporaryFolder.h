#pragma once

#include <cstdlib>
#include <filesystem>

namespace Support {

/// An empty folder that is removed again, with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "calvoria-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Could not make a temporary folder.");
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Support
