#pragma once

#include "packages/ferrow_analytics/FerrowAnalytics.h"
#include "packages/ferrow_analytics/StoredValue.h"

namespace FerrowAnalyticsPackage::Internal {

/// The four sets of properties. A copy is a snapshot; an event's record holds one under the same keys as this.
class UserProperties {
public:
    explicit UserProperties(const SaveGame::SaveObject& record);
    SaveGame::SaveObject Serialize() const;

    /// These throw `ArgumentError` for a type that names no set.
    void SetUserProperty(FerrowUserPropertyType type, std::string_view key, const Save::Value& value);
    void RemoveUserProperty(FerrowUserPropertyType type, std::string_view key) { _sets[IndexOf(type)].Remove(key); }
    const StoredValues& GetDictionary(FerrowUserPropertyType type) const { return _sets[IndexOf(type)]; }

private:
    static constexpr std::array Keys{"UserProperties", "DeviceProperties", "AppProperties", "CampaignProperties"};

    static std::size_t IndexOf(FerrowUserPropertyType userPropertyType);

    std::array<StoredValues, Keys.size()> _sets;
};

} // namespace FerrowAnalyticsPackage::Internal
