#pragma once

#include "base/Delegate.h"
#include "base/Errors.h"
#include "framework/services/SingletonComponent.h"

#include <map>
#include <source_location>

namespace TALMO::Scheduling {

class SchedulerException : public Error {
public:
    explicit SchedulerException(const std::string& message = "The scheduler was misused.") : Error(message) {}
};

/// The game clock's driver of routines. It survives scene switches, so a routine that uses a scene object names an
/// owner.
///
/// A routine yields a `double` to wait for that game time, another routine to wait for its end, or an asynchronous
/// operation; anything else, `Seconds` included, waits for the next pass. A pass resumes those that wait for nothing,
/// then those that wait for an object, then those whose time has come, earliest first; equals go in the order in which
/// they were started. It never looks at the routines whose time is still to come.
///
/// An exception ends its routine and reaches whoever started it, or ends the pass.
class Scheduler final : public Core::SingletonComponent<Scheduler> {
public:
    /// Runs the first step at once and gives the routine back. Once `owner` is destroyed the routine takes no further
    /// step, but is reported unless the owner has called `DestroyedOwner`. Throws for a routine that is running.
    Routine StartRoutine(Routine routine, Handle<Engine::Object> owner = {},
                         std::source_location caller = std::source_location::current());
    /// For good, together with any child that it alone waits for. Those that wait for it resume in the next pass.
    void StopRoutine(Routine routine);
    void StopAllRoutines() = delete;
    /// Stops every routine of that owner.
    void DestroyedOwner(Handle<Engine::Object> owner);

    /// False while the routine waits for a child, and within its own step.
    bool IsRunning(const Routine& routine) const;
    /// The game seconds until the time that the routine waits for.
    static double TimeLeft(const Routine& routine);

    void ExecuteNextFrame(Action action) { ExecuteNextFrame(nullptr, std::move(action)); }
    void ExecuteNextFrame(Handle<Engine::Object> owner, Action action);
    /// After some game seconds. Stopping the result cancels the call.
    Routine ExecuteDelayed(Action action, float delaySeconds);

    static std::string FullName(const Engine::Object& owner) { return owner.Path(); }

    /// What the engine has it do once a frame.
    void RunPass();

    /// While one lives, no pass runs: for work spread over frames that no routine may see half done. The passes held
    /// back are one pass, which `Release` runs.
    class Hold {
    public:
        explicit Hold(Scheduler& scheduler);
        /// Lets passes run again without running the one held back, which the next frame then runs.
        ~Hold();
        Hold(Hold&& other) noexcept : _scheduler(std::exchange(other._scheduler, nullptr)) {}
        Hold& operator=(Hold&&) = delete;

        /// Runs the pass held back, once no other hold is left.
        void Release();

    private:
        Handle<Scheduler> _scheduler;
    };

private:
    enum class Awaited { Nothing, Object, Time };

    /// A routine's place in a pass.
    struct Turn {
        Awaited awaited;
        double time;
        std::uint64_t number;

        friend auto operator<=>(const Turn&, const Turn&) = default;
    };

    /// Whose a routine is, kept in words for when the owner is gone.
    struct Origin {
        Handle<Engine::Object> owner;
        std::string ownerPath;
        std::source_location caller;
    };

    struct Record {
        std::uint64_t number;
        Origin origin;
        /// Unset while it takes a step or waits for a child.
        std::optional<Turn> turn;
        Routine child;
        /// Those that wait for it, in the order in which they began to.
        std::vector<Routine> parents;
    };

    void OnCreate() override;
    void OnUpdate() override;

    Record* RecordOf(const Routine& routine);
    Record& Admit(const Routine& routine, Origin origin);
    void Schedule(const Routine& routine, Record& record);
    void Unschedule(Record& record);
    void Execute(const Routine& routine);
    void AwaitChild(const Routine& parent, Record& record, Routine child);
    void Finish(const Routine& routine);
    std::vector<Routine> Remove(const Routine& routine);

    std::unordered_map<Routine, Record> _records;
    std::map<Turn, Routine> _routines;
    /// By owner, and then by number.
    std::map<std::pair<ObjectId, std::uint64_t>, Routine> _owned;
    std::uint64_t _nextNumber = 0;
    int _holds = 0;
    bool _isPassHeld = false;
};

} // namespace TALMO::Scheduling
