/*
 * Reduces a value of many kinds to a record that can be saved and shown as text. `Of` fills one of
 * the four fields, or none for null. `Serialize` and `Load` carry them through a save under the
 * same four keys, and `ToString` gives the first that is filled.
 */
#include "packages/ferrow_analytics/StoredValue.h"

#include "base/text/Format.h"

namespace FerrowAnalyticsPackage::Internal {

StoredValue StoredValue::Of(const Save::Value& value) {
    return std::visit(
        [&]<class T>(const T& content) -> StoredValue {
            // Booleans come before the integers because `bool` is itself integral: true would
            // otherwise be stored as 1. `char16_t` is integral too, and is kept out so that a
            // character becomes text.
            if constexpr (std::same_as<T, std::monostate>)
                return {};
            else if constexpr (std::same_as<T, bool>)
                return {.BoolValue = content};
            else if constexpr (std::integral<T> && !std::same_as<T, char16_t>)
                return {.IntValue = static_cast<std::int64_t>(content)};
            else if constexpr (std::floating_point<T>)
                return {.DoubleValue = content};
            else if constexpr (std::same_as<T, Decimal>)
                return {.DoubleValue = content.ToDouble()};
            else
                return {.StringValue = value.ToString()};
        },
        value.Contents());
}

StoredValue StoredValue::Load(const SaveGame::SaveObject& record) {
    // Filled by position, so this order must stay that of the fields in the struct.
    return {record.TryGet<std::int64_t>("IntValue"), record.TryGet<double>("DoubleValue"),
            record.TryGet<bool>("BoolValue"), record.TryGet<std::string>("StringValue")};
}

SaveGame::SaveObject StoredValue::Serialize() const {
    SaveGame::SaveObject record;
    record.Set("IntValue", IntValue);
    record.Set("DoubleValue", DoubleValue);
    record.Set("BoolValue", BoolValue);
    record.Set("StringValue", StringValue);
    return record;
}

std::string StoredValue::ToString() const {
    if (IntValue)
        return Text::ToString(*IntValue);
    if (DoubleValue)
        return Text::ToString(*DoubleValue);
    if (BoolValue)
        return Text::ToString(*BoolValue);
    // The text is read only when it is there and not empty.
    return IsNullOrEmpty() ? "UNKNOWN_VALUE" : *StringValue;
}

} // namespace FerrowAnalyticsPackage::Internal
