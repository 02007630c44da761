#pragma once

#include "packages/routine_runner/RoutineRunner.h"
#include "packages/save_game/SaveObject.h"

namespace FerrowAnalyticsPackage::Internal {

/// A value that holds until the service gives another.
template <class T>
class OverridableProperty {
public:
    explicit OverridableProperty(T defaultValue) : _value(defaultValue) {}

    T GetValue() const { return _value; }
    void ApplyOverride(T value) { _value = value; }

private:
    T _value;
};

struct EventQueueHandlerProperties {
    std::string TablePrefix;
    OverridableProperty<float> SendIntervalSeconds{10};
    /// So many pending events are sent without waiting. It is no limit: none is ever dropped.
    OverridableProperty<int> MaxQueueLength{1000};
    /// A batch holds one event more than this.
    OverridableProperty<int> ChunkSize{100};
};

/// The queue's tuning: the service is asked once a run, and until it answers its last answer holds.
class Properties : public Tracked {
public:
    Properties(const SaveGame::SaveObject& record, Routines::RoutineRunner& runner);
    SaveGame::SaveObject Serialize() const;

    const EventQueueHandlerProperties& Queue() const { return _queue; }

private:
    void OnResponse(const Platform::HttpResponse& response);
    bool TryApplyOverrides(std::string_view json);

    EventQueueHandlerProperties _queue;
    std::optional<std::string> _lastResponse;
};

} // namespace FerrowAnalyticsPackage::Internal
