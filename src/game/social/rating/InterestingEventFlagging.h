/*
 * Turns events from the messenger into counted flags that expire, and into at most one pending
 * notice to the rating manager. OnEvent raises the count, lets the derived class judge it in
 * HandleFlagAdd, then starts a time-out if the kind has one. The derived class answers by calling
 * DelayedNotice, whose routine finally calls NotifyInterestingEvent. Waiting routines hold only a
 * handle and check it after the wait, as the object may be gone by then.
 */
#pragma once

#include "base/Delegate.h"
#include "engine/routines/Routine.h"
#include "framework/events/Messenger.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/scheduling/Wait.h"
#include "game/economy/InterestingRatingTriggerEvent.h"
#include "game/social/rating/RatingRequestManager.h"

#include <map>

namespace TALMOEngine {

/// Counts the player's good moments by kind, each for a while, and tells the rating manager of those that deserve a
/// question, a little after the last of a burst.
template <class EventType>
class InterestingEventFlagging : public Tracked {
public:
    // FullReset clears the whole count when one event's time is up; Decrement takes away only that
    // event. With two events at 0 and 10 seconds and a duration of 30, the count at 30 seconds
    // falls to 0 or to 1.
    enum class TimeOutStyle { FullReset = 0, Decrement = 1 };
    struct TimeOutInfo {
        // In seconds of unscaled time, so slowing or pausing the game's time scale does not
        // prolong a flag.
        int TimeOutDuration;
        InterestingEventFlagging::TimeOutStyle Style;
    };

    InterestingEventFlagging(TALMO::Core::Messenger& messenger, TALMO::Scheduling::Scheduler& scheduler,
                             IRatingRequestManager& rrm)
        : _scheduler(scheduler), _rrm(&rrm) {
        messenger.Subscribe<InterestingRatingTriggerEvent>(Bind(this, &InterestingEventFlagging::OnEvent));
    }
    InterestingEventFlagging(const InterestingEventFlagging&) = delete;
    InterestingEventFlagging& operator=(const InterestingEventFlagging&) = delete;
    virtual ~InterestingEventFlagging() = default;

    bool FlagRaised(EventType type) const { return FlagsRaised(type) > 0; }
    int FlagsRaised(EventType type) const {
        // Looks up without inserting; a kind that has not occurred counts as 0.
        const auto found = _flags.find(type);
        return found != _flags.end() ? found->second : 0;
    }

    /// Notifies after that many seconds of real time, unless another notice comes first and takes its place.
    void DelayedNotice(double delay) {
        // The old wait is dropped, not added to: a 10-second notice asked for at 0 and a 20-second
        // one at 5 give a single notice at 25 seconds.
        if (_pendingNotice)
            _scheduler->StopRoutine(std::exchange(_pendingNotice, nullptr));
        _pendingNotice = _scheduler->StartRoutine(Notice(Handle(this), delay));
    }

protected:
    // Called with the new event already counted, so FlagsRaised(type) is at least 1 here.
    virtual void HandleFlagAdd(EventType type) = 0;

    // To be filled by the derived class. A kind without an entry keeps its count, as no time-out
    // is started for it.
    std::map<EventType, TimeOutInfo> _timeOutInfo;

private:
    void OnEvent(const InterestingRatingTriggerEvent& message) {
        const EventType type = message.Type;
        ++_flags[type];
        HandleFlagAdd(type);
        // Every event starts its own time-out, and the entry is copied into the routine.
        if (const auto found = _timeOutInfo.find(type); found != _timeOutInfo.end())
            _scheduler->StartRoutine(TimeOut(Handle(this), type, found->second));
    }

    static Routine TimeOut(Handle<InterestingEventFlagging> flagging, EventType type, TimeOutInfo info) {
        co_yield Wait::UnscaledSeconds(info.TimeOutDuration);
        if (!flagging)
            co_return;
        int& flags = flagging->_flags[type];
        // An earlier FullReset may already have brought the count to 0, so it is tested before
        // subtracting and cannot go negative.
        flags = info.Style == TimeOutStyle::Decrement && flags > 0 ? flags - 1 : 0;
    }

    static Routine Notice(Handle<InterestingEventFlagging> flagging, double delay) {
        co_yield Wait::UnscaledSeconds(delay);
        if (!flagging)
            co_return;
        // Cleared before the call, so that a DelayedNotice from now on does not try to stop this
        // routine, which has done its waiting.
        flagging->_pendingNotice = nullptr;
        flagging->_rrm->NotifyInterestingEvent();
    }

    Handle<TALMO::Scheduling::Scheduler> _scheduler;
    /// Registered for the rest of the process.
    IRatingRequestManager* _rrm;
    std::map<EventType, int> _flags;
    // Empty when no notice is waiting.
    Routine _pendingNotice;
};

} // namespace TALMOEngine

/// The game's rules for which moments lead to the rating question.
class KVBInterestingEventFlagging final
    : public TALMOEngine::InterestingEventFlagging<KVBInterestingRatingTriggerEventType> {
public:
    // Also used for spending after a purchase.
    static constexpr double LevelUpNotifyDelaySeconds = 10;
    static constexpr double NewIslandNotifyDelaySeconds = 20;
    static constexpr double FoundTreasureDelaySeconds = 10;
    static constexpr double AchievementsClaimedDelaySeconds = 10;

    KVBInterestingEventFlagging(TALMO::Core::Messenger& messenger, TALMO::Scheduling::Scheduler& scheduler,
                                TALMOEngine::IRatingRequestManager& rrm);

private:
    void HandleFlagAdd(KVBInterestingRatingTriggerEventType type) override;
};
