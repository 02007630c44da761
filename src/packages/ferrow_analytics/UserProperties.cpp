/*
 * Keeps the sets of user properties in an array whose positions match those of `Keys`. The
 * constructor and `Serialize` walk both side by side, so reordering `Keys` would attach saved sets
 * to other types. Access by type goes through `IndexOf`.
 */
#include "packages/ferrow_analytics/UserProperties.h"

namespace FerrowAnalyticsPackage::Internal {

UserProperties::UserProperties(const SaveGame::SaveObject& record) {
    for (std::size_t i = 0; i < Keys.size(); ++i)
        _sets[i] = record.GetDictionaryModel(Keys[i], StoredValue::Load);
}

SaveGame::SaveObject UserProperties::Serialize() const {
    SaveGame::SaveObject record;
    for (std::size_t i = 0; i < Keys.size(); ++i)
        record.Set(Keys[i], _sets[i]);
    return record;
}

void UserProperties::SetUserProperty(FerrowUserPropertyType type, std::string_view key, const Save::Value& value) {
    StoredValues& set = _sets[IndexOf(type)];
    // Null or an empty text leaves the earlier value in place; 0 and false do count as values.
    if (StoredValue stored = StoredValue::Of(value); !stored.IsNullOrEmpty())
        set.Set(key, std::move(stored));
}

std::size_t UserProperties::IndexOf(FerrowUserPropertyType userPropertyType) {
    const auto index = static_cast<std::size_t>(userPropertyType);
    // A negative type turns into a huge index, so this one comparison catches it too.
    if (index >= Keys.size())
        throw ArgumentError("The argument 'userPropertyType' is out of range.");
    return index;
}

} // namespace FerrowAnalyticsPackage::Internal
