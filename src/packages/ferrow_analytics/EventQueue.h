#pragma once

#include "engine/Random.h"
#include "packages/ferrow_analytics/Properties.h"
#include "packages/ferrow_analytics/StoredEvent.h"

namespace FerrowAnalyticsPackage::Internal {

/// The events that the service has not taken yet, and their upload: one batch at a time, again and again until it
/// succeeds. While the service has no address, nothing is queued.
class EventQueue {
public:
    EventQueue(const SaveGame::SaveObject& record, const UserProperties& properties,
               const EventQueueHandlerProperties& tuning, Routines::RoutineRunner& runner);
    SaveGame::SaveObject Serialize() const;

    /// From another thread, the event is handed to the main one and logged in the next frame. Tells whether it is
    /// queued, or on its way to the queue; without an address it is dropped.
    bool LogEvent(std::string_view eventName, const Save::Dictionary& eventParams);

private:
    static constexpr float FirstBackOffSeconds = 2;
    static constexpr float LongestBackOffSeconds = 300;

    void TrySendEvents();
    Routine WaitRoutine();
    void StartSendDataRoutine();
    Routine SendDataRoutine(std::size_t count);

    const UserProperties& _properties;
    const EventQueueHandlerProperties& _tuning;
    Routines::RoutineRunner& _runner;
    const std::thread::id _mainThread = std::this_thread::get_id();
    const std::string _url;
    /// Its own, so that the game's chance does not depend on how many uploads there were.
    Engine::RandomSource _ids;

    std::vector<StoredEvent> _pendingEvents;
    double _lastSendTime = 0;
    Routine _waitRoutine;
    bool _isSending = false;
    float _backOff = FirstBackOffSeconds;
};

} // namespace FerrowAnalyticsPackage::Internal
