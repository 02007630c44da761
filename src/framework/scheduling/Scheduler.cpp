/*
 * Drives routines by the game clock, with a record for each admitted routine and an ordered map of
 * those that have a turn. Starting a routine admits it and takes its first step; a step ends in a
 * new turn, in waiting for a child, or in finishing, which resumes the parents. The turn in a
 * record is the routine's key in the map, so both must change together. Steps and destructors may
 * call back into the scheduler, which is why a pass works on a copy and looks each record up
 * again.
 */
#include "framework/scheduling/Scheduler.h"

#include "base/Log.h"
#include "base/TypeName.h"
#include "framework/debugging/StackTraceUtility.h"
#include "framework/time/Timing.h"

#include <cmath>

namespace TALMO::Scheduling {
namespace {

std::string KindOf(const Engine::Yielded& value) {
    if (const Engine::YieldInstruction* instruction = value.AsInstruction())
        return TypeName(typeid(*instruction));
    if (const std::any* other = value.AsAny())
        return TypeName(other->type());
    return value.AsRoutine() ? "Routine" : value.AsTime() ? "double" : "null";
}

bool IsPending(const Engine::Yielded& value) {
    const auto* operation = dynamic_cast<const Engine::AsyncOperation*>(value.AsInstruction());
    return operation && !operation->IsDone();
}

Routine CallAfter(Engine::Yielded wait, Action action) {
    co_yield wait;
    action();
}

} // namespace

void Scheduler::OnCreate() {
    SingletonComponent::OnCreate();
    if (IsValidNewInstance())
        Owner().KeepAcrossScenes();
}

// A finished routine is given back untouched, and one in the middle of its own step only brings a
// warning. One that has a record, because it waits for a turn or for a child, throws.
Routine Scheduler::StartRoutine(Routine routine, Handle<Engine::Object> owner, std::source_location caller) {
    if (routine.IsStepping()) {
        Log::Warning("Routine {0} with Current {1} is already in Routines as {0} with current {1}", routine.Identity(),
                     KindOf(routine.Current()));
    } else if (!routine.IsFinished()) {
        if (RecordOf(routine))
            throw SchedulerException("You are calling StartRoutine on a routine that was already started.");
        Admit(routine, owner ? Origin{owner, FullName(*owner), caller} : Origin());
        Execute(routine);
    }
    return routine;
}

void Scheduler::StopRoutine(Routine routine) {
    if (RecordOf(routine))
        Remove(routine);
    else if (routine)
        Log::Warning("Unable to find routine in _parents");
}

void Scheduler::DestroyedOwner(Handle<Engine::Object> owner) {
    // Searched afresh each time, because stopping a routine can also remove its child, which has
    // the same owner, and so invalidate an iterator. Zero is the lowest number, so the search
    // lands on the owner's first routine.
    const auto first = [&] { return _owned.lower_bound({owner.Id(), 0}); };
    for (auto owned = first(); owned != _owned.end() && owned->first.first == owner.Id(); owned = first())
        StopRoutine(owned->second);
}

bool Scheduler::IsRunning(const Routine& routine) const {
    const auto found = _records.find(routine);
    return found != _records.end() && found->second.turn && !routine.IsFinished();
}

double Scheduler::TimeLeft(const Routine& routine) {
    const Engine::Yielded& current = routine.Current();
    if (current.IsNone())
        return 0.000001;
    // Negative once the time has passed: at game time 10, a wait for 12.5 gives 2.5 and a wait for
    // 9 gives -1.
    if (const double* time = current.AsTime())
        return *time - Timing::GameTime();
    Log::Warning("TimeLeft requested on routine of which current (type {}) is not a double", KindOf(current));
    return 0;
}

void Scheduler::ExecuteNextFrame(Handle<Engine::Object> owner, Action action) {
    if (action)
        StartRoutine(CallAfter(NextFrame, std::move(action)), owner);
}

Routine Scheduler::ExecuteDelayed(Action action, float delaySeconds) {
    // The end is fixed here: a delay of 2.5 at game time 10 waits for 12.5. The first step only
    // yields that time, so the action does not run within this call even for a delay of zero.
    return StartRoutine(CallAfter(Timing::GameTime() + static_cast<double>(delaySeconds), std::move(action)));
}

void Scheduler::OnUpdate() {
    // Set anew each frame, so several held frames still make one pass, and a frame that runs its
    // pass clears what a destroyed hold left behind.
    _isPassHeld = _holds > 0;
    if (!_isPassHeld)
        RunPass();
}

Scheduler::Hold::Hold(Scheduler& scheduler) : _scheduler(scheduler) {
    ++scheduler._holds;
}

Scheduler::Hold::~Hold() {
    if (Scheduler* scheduler = std::exchange(_scheduler, nullptr).Get())
        --scheduler->_holds;
}

void Scheduler::Hold::Release() {
    // Emptying the handle makes a second call, and the destructor after it, do nothing, so a hold
    // is counted down once. Of two holds, the first released only lowers the count to 1, and the
    // second runs the pass.
    Scheduler* scheduler = std::exchange(_scheduler, nullptr).Get();
    if (scheduler && --scheduler->_holds == 0 && std::exchange(scheduler->_isPassHeld, false))
        scheduler->RunPass();
}

void Scheduler::RunPass() {
    // The clock is read only when somebody waits for it, since its first reading starts it.
    const bool isClockAwaited = !_routines.empty() && _routines.rbegin()->first.awaited == Awaited::Time;
    const double now = isClockAwaited ? Timing::GameTime() : 0;

    // Collected first because executing a routine changes `_routines`. It also means that a
    // routine which yields again during the pass waits for the next one.
    std::vector<Routine> due;
    for (const auto& [turn, routine] : _routines) {
        // Times come last and in ascending order, so the first one still to come ends the search:
        // at 10, a turn for 9.5 is taken and one for 10.2 stops the loop.
        if (turn.awaited == Awaited::Time && turn.time > now)
            break;
        due.push_back(routine);
    }
    for (const Routine& routine : due)
        if (const Record* record = RecordOf(routine); record && record->turn && !IsPending(routine.Current()))
            Execute(routine);
}

Scheduler::Record* Scheduler::RecordOf(const Routine& routine) {
    const auto found = _records.find(routine);
    return found != _records.end() ? &found->second : nullptr;
}

Scheduler::Record& Scheduler::Admit(const Routine& routine, Origin origin) {
    const std::uint64_t number = _nextNumber++;
    if (origin.owner.WasSet())
        _owned.emplace(std::pair(origin.owner.Id(), number), routine);
    return _records.emplace(routine, Record{number, std::move(origin)}).first->second;
}

void Scheduler::Schedule(const Routine& routine, Record& record) {
    const Engine::Yielded& current = routine.Current();
    // Not-a-number has no place in an order; like a time in the past, it is due at once.
    if (const double* time = current.AsTime())
        record.turn = {Awaited::Time, std::isnan(*time) ? -HUGE_VAL : *time, record.number};
    else
        record.turn = {current.IsNone() ? Awaited::Nothing : Awaited::Object, 0, record.number};
    _routines.emplace(*record.turn, routine);
}

void Scheduler::Unschedule(Record& record) {
    if (const std::optional<Turn> turn = std::exchange(record.turn, std::nullopt))
        _routines.erase(*turn);
}

// The routine must have a record. Its turn is taken away before the step, so that the routine does
// not count as running within it.
void Scheduler::Execute(const Routine& routine) {
    Record* record = RecordOf(routine);
    Unschedule(*record);
    if (const Origin& origin = record->origin; origin.owner.IsDestroyed()) {
        Log::Error("A routine was still running on its owner object ({}), which has been destroyed.\n{}: {}",
                   origin.ownerPath.substr(origin.ownerPath.rfind('/') + 1), origin.ownerPath,
                   Core::Utilities::StackTraceUtility::ExtractStackTrace(origin.caller));
        return Finish(routine);
    }

    try {
        if (!routine.Step())
            return Finish(routine);
    } catch (...) {
        // Parents get a turn in a later pass here, instead of resuming at once as after `Finish`.
        // The other due routines of an interrupted pass keep their turns.
        Remove(routine);
        throw;
    }

    // A routine that is stopped during its step ends with it, so this one still has its record.
    if (const Routine* child = routine.Current().AsRoutine())
        AwaitChild(routine, *record, *child);
    else
        Schedule(routine, *record);
}

void Scheduler::AwaitChild(const Routine& parent, Record& record, Routine child) {
    Record* running = RecordOf(child);
    // A child admitted here takes over the parent's origin, so it ends with the same owner.
    // `record` stays valid, since adding to an unordered map does not move its elements.
    if (running && running->parents.empty())
        Log::Warning("Child routine was already running, but it had no parent routines!");
    (running ? *running : Admit(child, record.origin)).parents.push_back(parent);
    record.child = child;
    // Must stay last: a child that ends in its first step makes `Finish` run the parent on from
    // here, which may erase `record`.
    if (!running)
        Execute(child);
}

/// Unlike after a stop, those that waited for the routine resume at once.
void Scheduler::Finish(const Routine& routine) {
    // `Remove` has just given the parents a turn, which `Execute` takes back. A parent without one
    // was stopped or moved on by a parent before it.
    for (const Routine& parent : Remove(routine))
        if (const Record* record = RecordOf(parent); record && record->turn)
            Execute(parent);
}

/// Ends and forgets a routine, and gives those that waited for it, which are scheduled again.
std::vector<Routine> Scheduler::Remove(const Routine& routine) {
    // Taken out before anything else, so a nested call for the same routine finds no record and
    // returns.
    auto node = _records.extract(routine);
    if (!node)
        return {};
    Record& record = node.mapped();
    Unschedule(record);
    _owned.erase({record.origin.owner.Id(), record.number});

    for (const Routine& parent : record.parents) {
        if (Record* waiting = RecordOf(parent)) {
            waiting->child = nullptr;
            // The parent's current value is still the ended routine, so it gets an object's turn,
            // with nothing pending, and the next pass resumes it.
            Schedule(parent, *waiting);
        }
    }
    if (Record* awaited = RecordOf(record.child)) {
        std::erase(awaited->parents, routine);
        // A child that another parent still waits for runs on.
        if (awaited->parents.empty())
            Remove(record.child);
    }
    // Last, because the destructors of its locals may call back.
    routine.Stop();
    return std::move(record.parents);
}

} // namespace TALMO::Scheduling
