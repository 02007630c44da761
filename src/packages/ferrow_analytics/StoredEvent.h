#pragma once

#include "packages/ferrow_analytics/UserProperties.h"

#include <span>

namespace Engine {
class RandomSource;
}

namespace FerrowAnalyticsPackage::Internal {

/// A logged event, with the properties as they were at that moment.
struct StoredEvent {
    static StoredEvent Load(const SaveGame::SaveObject& record);
    SaveGame::SaveObject Serialize() const;

    std::string EventName;
    /// Microseconds since 1970.
    std::int64_t EventTimestamp;
    StoredValues EventParams;
    UserProperties Properties;
};

/// The body of one upload. Each event is given a new id from `ids`.
std::string EncodeUpload(std::span<const StoredEvent> events, const std::string& tablePrefix,
                         Engine::RandomSource& ids);

} // namespace FerrowAnalyticsPackage::Internal
