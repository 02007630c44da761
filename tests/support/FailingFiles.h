#pragma once

#include "platform/desktop/PosixFiles.h"

#include <map>
#include <optional>

namespace Support {

/// Real files, whose operations can be made to fail.
class FailingFiles final : public Platform::PosixFiles {
public:
    using PosixFiles::PosixFiles;
    using Path = Platform::Path;

    /// Lets `count` operations succeed and fails the next, and with `forGood` all after it too, which is how a crash
    /// looks to the disk. A write that fails leaves half of its bytes behind.
    void FailAfter(int count, Platform::FileProblem problem, bool forGood) {
        _plan = {count, problem, forGood};
        _hasFailed = false;
    }
    void StopFailing() {
        _plan.reset();
        _unreadable.clear();
        _unlistable.clear();
    }
    bool HasFailed() const { return _hasFailed; }

    /// Has a file of the baked content read as other bytes.
    void Substitute(const Path& name, std::string bytes) { _substitutes[ContentFolder() / name] = std::move(bytes); }
    /// Has every read of one file fail, until `StopFailing`, as a file does that the player may not read or that lies
    /// on a bad sector.
    void MakeUnreadable(const Path& file, Platform::FileProblem problem) { _unreadable[file] = problem; }
    /// Has every listing of one folder fail, until `StopFailing`, as a folder does that the player may write to but not
    /// read, that lies on a bad sector, or that is a file.
    void MakeUnlistable(const Path& folder, Platform::FileProblem problem) { _unlistable[folder] = problem; }

    bool Exists(const Path& path) override { return Attempt(), PosixFiles::Exists(path); }
    std::vector<std::string> List(const Path& folder) override {
        return Attempt(), Refuse(_unlistable, folder), PosixFiles::List(folder);
    }
    std::vector<std::string> ListAll(const Path& folder) override {
        return Attempt(), Refuse(_unlistable, folder), PosixFiles::ListAll(folder);
    }
    std::string Read(const Path& file) override {
        Attempt();
        Refuse(_unreadable, file);
        return _substitutes.contains(file) ? _substitutes[file] : PosixFiles::Read(file);
    }
    std::string ReadPart(const Path& file, std::size_t from, std::size_t length) override {
        Attempt();
        Refuse(_unreadable, file);
        if (const auto substitute = _substitutes.find(file); substitute != _substitutes.end())
            return substitute->second.substr(std::min(from, substitute->second.size()), length);
        return PosixFiles::ReadPart(file, from, length);
    }
    void CreateFolder(const Path& folder) override { return Attempt(), PosixFiles::CreateFolder(folder); }
    void Move(const Path& from, const Path& to) override { return Attempt(), PosixFiles::Move(from, to); }
    void Delete(const Path& file) override { return Attempt(), PosixFiles::Delete(file); }
    void Write(const Path& file, std::string_view bytes) override {
        if (_plan && _plan->remaining == 0)
            PosixFiles::Write(file, bytes.substr(0, bytes.size() / 2));
        return Attempt(), PosixFiles::Write(file, bytes);
    }

private:
    struct Plan {
        int remaining;
        Platform::FileProblem problem;
        bool forGood;
    };

    void Attempt() {
        if (!_plan)
            return;
        const int remaining = _plan->remaining--;
        if (remaining == 0 || (remaining < 0 && _plan->forGood)) {
            _hasFailed = true;
            throw Platform::FileError("The disk was told to fail.", _plan->problem);
        }
    }

    static void Refuse(const std::map<Path, Platform::FileProblem>& refused, const Path& path) {
        if (const auto found = refused.find(path); found != refused.end())
            throw Platform::FileError("The disk was told to refuse it.", found->second);
    }

    std::optional<Plan> _plan;
    bool _hasFailed = false;
    std::map<Path, std::string> _substitutes;
    std::map<Path, Platform::FileProblem> _unreadable;
    std::map<Path, Platform::FileProblem> _unlistable;
};

} // namespace Support
