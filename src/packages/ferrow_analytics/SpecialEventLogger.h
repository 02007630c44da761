#pragma once

#include "packages/ferrow_analytics/FerrowAdjustData.h"

namespace FerrowAnalyticsPackage::Internal {

class EventQueue;

/// Logs the library's own events, and remembers enough between runs not to repeat them.
class SpecialEventLogger {
public:
    SpecialEventLogger(const SaveGame::SaveObject& record, EventQueue& queue);
    SaveGame::SaveObject Serialize() const;

    void TrySendFirstOpen();
    void TrySendConsent(bool hasConsent, DateTime timestamp);
    void TrySendAdjustData(const Adjust::FerrowAdjustData& adjustData);
    void SendEngagement(std::int64_t milliseconds);

private:
    EventQueue& _queue;
    bool _hasSentFirstOpenEvent;
    bool _lastSentConsentStatus;
    DateTime _lastSentConsentTimestamp;
    std::optional<Adjust::FerrowAdjustData> _lastSentAdjustData;
};

} // namespace FerrowAnalyticsPackage::Internal
