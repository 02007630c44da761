#pragma once

#include "packages/save_game/SaveObject.h"

namespace FerrowAnalyticsPackage::Internal {

/// A parameter or a property, in one of the four kinds that the service knows.
struct StoredValue {
    /// Whatever is no number and no boolean becomes its text.
    static StoredValue Of(const Save::Value& value);
    static StoredValue Load(const SaveGame::SaveObject& record);
    SaveGame::SaveObject Serialize() const;

    bool IsNullOrEmpty() const { return !IntValue && !DoubleValue && !BoolValue && StringValue.value_or("").empty(); }
    std::string ToString() const;

    std::optional<std::int64_t> IntValue;
    std::optional<double> DoubleValue;
    std::optional<bool> BoolValue;
    std::optional<std::string> StringValue;
};

using StoredValues = OrderedMap<std::string, StoredValue>;

} // namespace FerrowAnalyticsPackage::Internal
