#include "platform/desktop/FolderSavedGames.h"

#include "base/Log.h"
#include "platform/Services.h"

namespace Platform {

void FolderSavedGames::SignIn(Delegate<void(Status)> done) {
    AnswerLater(Bind(this, [this, done] {
        _isSignedIn = InFolder({}) == Status::Success;
        done(_isSignedIn ? Status::Success : Status::AuthenticationError);
    }));
}

void FolderSavedGames::Read(const std::string& name, Delegate<void(Status, const std::string&)> done) {
    std::string bytes;
    const Status status = InFolder([&] {
        if (Get<Files>().Exists(_folder / name))
            bytes = Get<Files>().Read(_folder / name);
    });
    AnswerLater([done, status, bytes = std::move(bytes)] { done(status, bytes); });
}

void FolderSavedGames::Commit(const std::string& name, std::string_view bytes, Delegate<void(Status)> done) {
    // Written now and only answered later, since the last commit of a run has no later frame.
    const Status status = InFolder([&] { Get<Files>().Replace(_folder / name, _folder / (name + ".tmp"), bytes); });
    AnswerLater([done, status] { done(status); });
}

SavedGames::Status FolderSavedGames::InFolder(const Action& operation) const {
    try {
        // A drive that is not mounted must not pass for one without saved games.
        if (_folder.empty() || !Get<Files>().Exists(_folder))
            return Status::CannotOpen;
        operation();
        return Status::Success;
    } catch (const FileError& error) {
        Log::Info(error.what());
        return Status::InternalError;
    }
}

} // namespace Platform
