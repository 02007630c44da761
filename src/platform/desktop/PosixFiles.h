#pragma once

#include "platform/Files.h"

namespace Platform {

/// The real file system.
class PosixFiles : public Files {
public:
    /// The content is looked for beside the program, wherever that is started from.
    explicit PosixFiles(Path dataFolder);

    /// "Orvane/Calvoria" in the user's data home.
    static Path UsersDataFolder();

    const Path& DataFolder() const override { return _dataFolder; }
    const Path& ContentFolder() const override { return _contentFolder; }

    bool Exists(const Path& path) override;
    std::vector<std::string> List(const Path& folder) override;
    std::vector<std::string> ListAll(const Path& folder) override;
    std::string Read(const Path& file) override;
    std::string ReadPart(const Path& file, std::size_t from, std::size_t length) override;
    void CreateFolder(const Path& folder) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Move(const Path& from, const Path& to) override;
    void Delete(const Path& file) override;

private:
    Path _dataFolder;
    Path _contentFolder;
};

} // namespace Platform
