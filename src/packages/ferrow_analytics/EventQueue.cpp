/*
 * Stores events and uploads them in batches from the front of the queue. LogEvent appends an event
 * and calls TrySendEvents, which sends at once when the queue is long and otherwise starts a wait.
 * SendDataRoutine posts a batch, erases it on success and calls TrySendEvents again, so the cycle
 * runs until the queue is empty. _isSending keeps a second upload from starting meanwhile.
 */
#include "packages/ferrow_analytics/EventQueue.h"

#include "engine/routines/Waits.h"
#include "engine/web/WebRequest.h"
#include "packages/ferrow_analytics/Utilities.h"
#include "platform/Clocks.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace FerrowAnalyticsPackage::Internal {
namespace {

double RealTime() {
    return Platform::Get<Platform::Clocks>().RealSeconds();
}

} // namespace

// The constructing thread becomes _mainThread, so this must run on the main one. Events restored
// from the save file start the cycle without waiting for a new event.
EventQueue::EventQueue(const SaveGame::SaveObject& record, const UserProperties& properties,
                       const EventQueueHandlerProperties& tuning, Routines::RoutineRunner& runner)
    : _properties(properties), _tuning(tuning), _runner(runner), _url(EndPoint::AnalyticsEndPoint()),
      _ids(Platform::Get<Platform::Device>().Entropy()),
      _pendingEvents(record.GetListModel("PendingEvents", StoredEvent::Load)) {
    TrySendEvents();
}

SaveGame::SaveObject EventQueue::Serialize() const {
    SaveGame::SaveObject record;
    record.Set("PendingEvents", _pendingEvents);
    return record;
}

bool EventQueue::LogEvent(std::string_view eventName, const Save::Dictionary& eventParams) {
    if (_url.empty())
        return false;
    // The name is copied because the caller's view may be gone by the next frame. The call goes
    // back through FerrowAnalytics::LogEvent, which looks up the instance again: after a Release
    // in between, the event is dropped and this queue is not touched.
    if (std::this_thread::get_id() != _mainThread) {
        _runner.InvokeOnMainThread(
            [name = std::string(eventName), eventParams] { FerrowAnalytics::LogEvent(name, eventParams); });
        return true;
    }

    StoredValues values;
    for (const auto& [key, value] : eventParams)
        if (StoredValue stored = StoredValue::Of(value); !stored.IsNullOrEmpty())
            values.Add(key, std::move(stored));
    // The time and the user properties are those of this moment, not of the upload.
    _pendingEvents.push_back(
        {std::string(eventName), Utilities::GetCurrentUtcMicroseconds(), std::move(values), _properties});
    TrySendEvents();
    return true;
}

void EventQueue::TrySendEvents() {
    if (_pendingEvents.empty() || _url.empty())
        return;
    if (std::ssize(_pendingEvents) >= _tuning.MaxQueueLength.GetValue()) {
        if (_waitRoutine.IsRunning())
            _runner.StopRoutine(_waitRoutine);
        StartSendDataRoutine();
    } else if (!_waitRoutine.IsRunning()) {
        _waitRoutine = WaitRoutine();
        _runner.StartRoutine(_waitRoutine);
    }
}

Routine EventQueue::WaitRoutine() {
    // The interval counts from the start of the last upload: with 10 seconds, an event logged 4
    // seconds after it waits 6.
    if (const double remaining = _tuning.SendIntervalSeconds.GetValue() - (RealTime() - _lastSendTime); remaining > 0)
        co_yield RealSeconds(remaining);
    StartSendDataRoutine();
}

void EventQueue::StartSendDataRoutine() {
    // At least one, even if ChunkSize is zero or negative. With 100, 250 pending events go out as
    // 101, 101 and 48.
    const std::size_t fullBatch = static_cast<std::size_t>(std::max(_tuning.ChunkSize.GetValue(), 0)) + 1;
    // A wait that ends during an upload starts nothing here. Its events are not forgotten, since
    // the upload calls TrySendEvents when it ends.
    if (!_isSending && !_pendingEvents.empty())
        _runner.StartRoutine(SendDataRoutine(std::min(_pendingEvents.size(), fullBatch)));
}

Routine EventQueue::SendDataRoutine(std::size_t count) {
    _isSending = true;
    _lastSendTime = RealTime();
    // The events are encoded before the first yield. Later, LogEvent may grow the vector and move
    // what the span points to.
    Platform::HttpRequest upload = Platform::HttpRequest::Post(
        _url, EncodeUpload({_pendingEvents.data(), count}, _tuning.TablePrefix, _ids), "application/octet-stream");
    upload.sender = Utilities::Logger.Sender("events");
    const auto request = Engine::WebRequest::Send(std::move(upload));
    co_yield request;

    if (request->Response().IsSuccess()) {
        // The first events are still those that were sent: new ones are only added at the back,
        // and nothing else erases.
        _pendingEvents.erase(_pendingEvents.begin(), _pendingEvents.begin() + static_cast<std::ptrdiff_t>(count));
        _backOff = FirstBackOffSeconds;
    } else {
        Utilities::Logger.LogWarning(
            fmt::format("POST request failed with status code {}.", request->Response().status));
        // _isSending stays true during this pause, so a full queue cannot cut it short. Repeated
        // failures pause for 2, 4, 8 and so on to 256 seconds, then 300 each time.
        co_yield Seconds(_backOff);
        _backOff = std::min(2 * _backOff, LongestBackOffSeconds);
    }
    _isSending = false;
    TrySendEvents();
}

} // namespace FerrowAnalyticsPackage::Internal
