/*
 * Logs the library's own events through the EventQueue. The TrySend methods compare the input with
 * what was last sent, log only a difference, and remember it if the queue took the event. That
 * memory is saved in the same file as the queue, so an event and the note that it was sent are
 * stored together.
 */
#include "packages/ferrow_analytics/SpecialEventLogger.h"

#include "packages/ferrow_analytics/EventQueue.h"
#include "packages/prefs/PlayerProjectPrefs.h"

namespace FerrowAnalyticsPackage::Internal {
namespace {

// Shared by the constructor and Serialize. Renaming one makes the library forget what it sent, and
// the event goes out again.
constexpr std::string_view FirstOpenKey = "HasSentFirstOpenEvent";
constexpr std::string_view ConsentStatusKey = "LastSentConsentStatus";
constexpr std::string_view ConsentTimestampKey = "LastSentConsentTimestamp";
constexpr std::string_view AdjustDataKey = "LastSentAdjustData";

} // namespace

// Either source is enough to count the first open as sent, but Serialize writes only to the
// record. The defaults for consent, false at the earliest time, stand for nothing sent yet.
SpecialEventLogger::SpecialEventLogger(const SaveGame::SaveObject& record, EventQueue& queue)
    : _queue(queue), _hasSentFirstOpenEvent(ProjectPrefsTool::PlayerProjectPrefs::GetBool(FirstOpenKey) ||
                                            record.Get(FirstOpenKey, false)),
      _lastSentConsentStatus(record.Get(ConsentStatusKey, false)),
      _lastSentConsentTimestamp(record.Get(ConsentTimestampKey, DateTime::Min())) {
    if (const auto adjustData = record.TryGet<SaveGame::SaveObject>(AdjustDataKey))
        _lastSentAdjustData = Adjust::FerrowAdjustData::Load(*adjustData);
}

SaveGame::SaveObject SpecialEventLogger::Serialize() const {
    SaveGame::SaveObject record;
    record.Set(FirstOpenKey, _hasSentFirstOpenEvent);
    record.Set(ConsentStatusKey, _lastSentConsentStatus);
    record.Set(ConsentTimestampKey, _lastSentConsentTimestamp);
    record.Set(AdjustDataKey, _lastSentAdjustData);
    return record;
}

// Each counts as sent only once it is queued: one dropped for want of an address is sent when there is one.

void SpecialEventLogger::TrySendFirstOpen() {
    if (!_hasSentFirstOpenEvent)
        _hasSentFirstOpenEvent = _queue.LogEvent("first_open", {});
}

void SpecialEventLogger::TrySendConsent(bool hasConsent, DateTime timestamp) {
    // Both must match. A first refusal is still sent, because its timestamp differs from the
    // default, and the same answer given at a new time is logged again.
    if (hasConsent == _lastSentConsentStatus && timestamp == _lastSentConsentTimestamp)
        return;
    if (!_queue.LogEvent("consent_changed", {{"has_consent", hasConsent}, {"timestamp", timestamp.ToString()}}))
        return;
    _lastSentConsentStatus = hasConsent;
    _lastSentConsentTimestamp = timestamp;
}

void SpecialEventLogger::TrySendAdjustData(const Adjust::FerrowAdjustData& adjustData) {
    // An empty optional equals no data, so the first call logs an event even if no field is set.
    if (_lastSentAdjustData == adjustData)
        return;
    Save::Dictionary parameters;
    // Unset fields are passed on as null, and the queue leaves them out.
    for (const auto& field : adjustData.Fields())
        parameters.Add(field.parameter, field.value);
    if (_queue.LogEvent("adjust_data", parameters))
        _lastSentAdjustData = adjustData;
}

// Nothing is remembered and the result is ignored: without an address this slice of time is not
// sent later.
void SpecialEventLogger::SendEngagement(std::int64_t milliseconds) {
    // The service knows the parameter by this name, and expects milliseconds in it.
    _queue.LogEvent("engagement", {{"seconds", milliseconds}});
}

} // namespace FerrowAnalyticsPackage::Internal
