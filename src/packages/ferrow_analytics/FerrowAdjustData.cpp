/*
 * Loads, saves and lists the attribution fields from a single table, ForEachField. Each operation
 * passes it a visitor that picks the names it needs, so a field added to the table is covered by
 * all three.
 */
#include "packages/ferrow_analytics/FerrowAdjustData.h"

namespace FerrowAnalyticsPackage::Adjust {
namespace {

// The visitor gets the field, then its save key, event parameter and user property. Fields()
// expands the names straight into a Field, so their order must match its members. Changing a save
// key loses the value in existing files.
void ForEachField(auto& data, auto visit) {
    visit(data.SdkVersion, "SdkVersion", "sdk_version", "adjust_sdk_version");
    visit(data.Adid, "Adid", "adid", "adjust_adid");
    visit(data.Origin.Network, "Network", "network", "adjust_network");
    visit(data.Origin.Adgroup, "Adgroup", "adgroup", "adjust_adgroup");
    visit(data.Origin.Campaign, "Campaign", "campaign", "adjust_campaign");
    visit(data.Origin.Creative, "Creative", "creative", "adjust_creative");
    visit(data.Origin.ClickLabel, "ClickLabel", "click_label", "adjust_clickLabel");
    visit(data.Origin.TrackerName, "TrackerName", "tracker_name", "adjust_trackerName");
    visit(data.Origin.TrackerToken, "TrackerToken", "tracker_token", "adjust_trackerToken");
    visit(data.Origin.CostType, "CostType", "cost_type", "adjust_costType");
    visit(data.Origin.CostAmount, "CostAmount", "cost_amount", "adjust_costAmount");
    visit(data.Origin.CostCurrency, "CostCurrency", "cost_currency", "adjust_costCurrency");
}

} // namespace

FerrowAdjustData FerrowAdjustData::Load(const SaveGame::SaveObject& record) {
    FerrowAdjustData data;
    // T comes from the field itself, so a field that is not text is read as its own type.
    ForEachField(data,
                 [&]<class T>(std::optional<T>& field, auto key, auto...) { field = record.template TryGet<T>(key); });
    return data;
}

SaveGame::SaveObject FerrowAdjustData::Serialize() const {
    SaveGame::SaveObject record;
    ForEachField(*this, [&](const auto& field, auto key, auto...) { record.Set(key, field); });
    return record;
}

std::vector<FerrowAdjustData::Field> FerrowAdjustData::Fields() const {
    std::vector<Field> fields;
    ForEachField(*this, [&](const auto& field, auto... names) {
        // An unset field is listed too, with a null value, so the list has the same twelve entries
        // in the same order whatever is known.
        fields.push_back({names..., field ? Save::Value(*field) : Save::Value()});
    });
    return fields;
}

} // namespace FerrowAnalyticsPackage::Adjust
