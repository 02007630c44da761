/*
 * Turns queued events into save records and back, and packs a batch into one protobuf message for
 * upload. EventQueue stores StoredEvent objects and calls EncodeUpload for the ones it is about to
 * post. Each event brings its own parameters and its own set of user properties, so a batch can
 * mix events logged under different properties.
 */
#include "packages/ferrow_analytics/StoredEvent.h"

#include "base/text/Utf8.h"
#include "engine/Random.h"

#include <OVAnalyticsEvent.pb.h>

namespace FerrowAnalyticsPackage::Internal {
namespace {

using EventMessage = OVAnalyticsContainer::OVAnalyticsEvent;

/// Texts are repaired, since one that is not UTF-8 would have the service refuse the batch for ever.
void AddParams(const StoredValues& values, google::protobuf::RepeatedPtrField<EventMessage::OVAnalyticsParam>& params) {
    // One value is written for each key: the first one set, in the order text, bool, double, int.
    // If none is set, the key goes out alone.
    for (const auto& [key, value] : values) {
        EventMessage::OVAnalyticsParam& param = *params.Add();
        param.set_key(Utf8::Repair(key));
        if (value.StringValue)
            param.set_string_value(Utf8::Repair(*value.StringValue));
        else if (value.BoolValue)
            param.set_bool_value(*value.BoolValue);
        else if (value.DoubleValue)
            param.set_double_value(*value.DoubleValue);
        else if (value.IntValue)
            param.set_int_value(*value.IntValue);
    }
}

void ToAnalyticsEvent(const StoredEvent& event, int id, EventMessage& message) {
    using enum FerrowUserPropertyType;
    message.set_event_name(Utf8::Repair(event.EventName));
    message.set_event_timestamp(event.EventTimestamp);
    // This is the version that uploads, not the one that logged: an event restored from the file
    // after an update carries the new version.
    message.set_sdk_version(std::string(PluginVersion));
    message.set_unique_event_id(id);
    AddParams(event.EventParams, *message.mutable_event_params());
    AddParams(event.Properties.GetDictionary(User), *message.mutable_user_properties());
    AddParams(event.Properties.GetDictionary(Device), *message.mutable_device_properties());
    AddParams(event.Properties.GetDictionary(App), *message.mutable_app_properties());
    AddParams(event.Properties.GetDictionary(Campaign), *message.mutable_campaign_properties());
}

} // namespace

// A record without a name or time still loads, as "unknown" and -1, so one incomplete event does
// not stop the others from loading.
StoredEvent StoredEvent::Load(const SaveGame::SaveObject& record) {
    return {record.Get("EventName", "unknown"), record.Get("EventTimestamp", std::int64_t{-1}),
            record.GetDictionaryModel("EventParams", StoredValue::Load), UserProperties(record)};
}

SaveGame::SaveObject StoredEvent::Serialize() const {
    // The properties and the event's fields share one flat record, and Load hands that whole
    // record to UserProperties. The three keys set below must therefore differ from the keys that
    // UserProperties uses.
    SaveGame::SaveObject record = Properties.Serialize();
    record.Set("EventName", EventName);
    record.Set("EventTimestamp", EventTimestamp);
    record.Set("EventParams", EventParams);
    return record;
}

std::string EncodeUpload(std::span<const StoredEvent> events, const std::string& tablePrefix,
                         Engine::RandomSource& ids) {
    OVAnalyticsContainer container;
    container.set_table_prefix(tablePrefix);
    // Messages keep the order of the queue. The ids are drawn from the caller's source, from zero
    // up, so they are not negative.
    for (const StoredEvent& event : events)
        ToAnalyticsEvent(event, ids.Range(0, std::numeric_limits<int>::max()), *container.add_ovanalyticsevents());
    return container.SerializeAsString();
}

} // namespace FerrowAnalyticsPackage::Internal
