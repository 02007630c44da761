/*
 * Turns the text of a price list into one dictionary per product. Parse splits each key at its
 * last dot into group and field, and ReadField stores the field under the key that products use.
 * Bad values are skipped rather than fatal, so callers need IsValid to learn whether the result is
 * usable.
 */
#include "game/shop/store/PricePoints.h"

#include "base/Log.h"
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "framework/localization/Cultures.h"
#include "framework/storage/properties/PropertiesParser.h"
#include "game/shop/store/StoreProduct.h"

namespace KVB {
namespace {

// With both currencies in a group, the later line wins the shared keys. After "dollar = 4.99" and
// then "euro = 5.49", Price is 5.49 and CurrencyCode EUR, while DollarPrice stays 4.99.
void ReadPrice(Save::Dictionary& record, std::string_view value, std::string_view referenceKey, std::string_view sign,
               std::string_view currencyCode) {
    const std::optional<Decimal> price = ParsingUtils::TryParseDecimal(value);
    // A record left without any price makes IsValid fail for the whole list.
    if (!price)
        return;
    const std::string digits =
        Text::ToString(*price, "0.00", Translation::Localization::CurrentCultureInfo().Numbers());
    record.Set(ProductKeys::Price, *price);
    record.Set(referenceKey, *price);
    record.Set(ProductKeys::FormattedPrice, fmt::format("{} {}", sign, digits));
    record.Set(ProductKeys::CurrencyCode, currencyCode);
}

void ReadField(Save::Dictionary& record, std::string_view field, const std::string& value) {
    if (field == "name") {
        record.Set(ProductKeys::Identifier, value);
    } else if (field == "dollar") {
        ReadPrice(record, value, ProductKeys::DollarPrice, "$", "USD");
    } else if (field == "euro") {
        ReadPrice(record, value, ProductKeys::EuroPrice, "€", "EUR");
    } else if (field == "description") {
        record.Set(ProductKeys::Description, value);
    } else if (field != "available") {
        // Unknown fields land here, in the dictionary that Parse puts into each new record.
        record.At(ProductKeys::CustomProperties).As<Save::DictionaryPtr>()->Set(field, value);
    } else if (const std::string word = Text::ToLowerAscii(value); word == "true" || word == "false") {
        record.Set(ProductKeys::Available, word == "true");
    }
}

} // namespace

PricePoints PricePoints::Parse(std::string_view text) {
    PricePoints points;
    std::optional<std::string> currentGroup;
    for (const auto& [key, value] : TALMOEngine::Parser::ParsePropertyFileFormat(text)) {
        if (key == "version") {
            const std::optional<int> version = ParsingUtils::TryParseInt(value);
            if (!version)
                Log::Warning("Failed to parse pricepoints version {} to int.", Text::Quote(value));
            points.version = version.value_or(-1);
        } else if (const std::size_t dot = key.rfind('.'); dot != std::string::npos) {
            // Keys "a.b.name" and "a.b.dollar" share the group "a.b". The first key differs from
            // the empty optional whatever its group, so records.back() below has an element.
            if (const std::string group = key.substr(0, dot); std::exchange(currentGroup, group) != group)
                points.records.emplace_back(Save::NewDictionary())
                    ->Set(ProductKeys::CustomProperties, Save::NewDictionary());
            ReadField(*points.records.back(), key.substr(dot + 1), value);
        }
    }
    return points;
}

bool PricePoints::IsValid() const {
    // all_of holds for an empty list, hence the separate check.
    return !records.empty() && std::ranges::all_of(records, [](const Save::DictionaryPtr& record) {
        return record->Contains(ProductKeys::Identifier) && record->Contains(ProductKeys::Price);
    });
}

} // namespace KVB
