#pragma once

#include "platform/Files.h"
#include "platform/SavedGames.h"

namespace Platform {

/// Saved games as files in a folder, which something else keeps in step between machines. Signing in succeeds when that
/// folder is there.
class FolderSavedGames final : public SavedGames, public Tracked {
public:
    explicit FolderSavedGames(Path folder) : _folder(std::move(folder)) {}

    bool IsSignedIn() const override { return _isSignedIn; }
    void SignIn(Delegate<void(Status)> done) override;
    void Read(const std::string& name, Delegate<void(Status, const std::string&)> done) override;
    void Commit(const std::string& name, std::string_view bytes, Delegate<void(Status)> done) override;

private:
    Status InFolder(const Action& operation) const;

    Path _folder;
    bool _isSignedIn = false;
};

} // namespace Platform
