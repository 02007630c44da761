/*
 * Copies a product between its fields and a keyed record. Update and Serialize use the same keys,
 * so a record made by Serialize can be read back by Update to copy a product. Only the identifier
 * has to be in the record; the other fields fall back to their type's default value. StorePosition
 * is neither read nor written here.
 */
#include "game/shop/store/StoreProduct.h"

#include "base/text/Format.h"

namespace KVB {
namespace {

// An absent key and a null value are treated alike: both give T(), such as an empty text, false or
// a null pointer.
template <class T>
T Read(const Save::Dictionary& record, std::string_view key) {
    const Save::Value* value = record.Find(key);
    return value && !value->IsNull() ? value->As<T>() : T();
}

} // namespace

// Replaces rather than merges: a field whose key is absent is reset, so a record without Available
// makes the product unavailable. The identifier is read first, so its absence throws before
// anything has changed.
void StoreProduct::Update(const Save::Dictionary& properties) {
    Identifier = properties.At(ProductKeys::Identifier).As<std::string>();
    Title = Read<std::string>(properties, ProductKeys::Title);
    Description = Read<std::string>(properties, ProductKeys::Description);
    Price = Read<Decimal>(properties, ProductKeys::Price);
    CurrencyCode = Read<std::string>(properties, ProductKeys::CurrencyCode);
    FormattedPrice = Read<std::string>(properties, ProductKeys::FormattedPrice);
    EuroPrice = Read<Decimal>(properties, ProductKeys::EuroPrice);
    DollarPrice = Read<Decimal>(properties, ProductKeys::DollarPrice);
    Available = Read<bool>(properties, ProductKeys::Available);
    // Entries are added one by one below, so without this those of an earlier record would linger.
    CustomProperties.Clear();
    if (const auto custom = Read<Save::DictionaryPtr>(properties, ProductKeys::CustomProperties))
        for (const auto& [key, value] : *custom)
            CustomProperties.Set(key, value.As<std::string>());
}

Save::DictionaryPtr StoreProduct::Serialize() const {
    // Written even when it is empty, as a copy that shares nothing with the product's own map.
    const Save::DictionaryPtr custom = Save::NewDictionary();
    for (const auto& [key, value] : CustomProperties)
        custom->Set(key, value);

    const Save::DictionaryPtr record = Save::NewDictionary();
    record->Set(ProductKeys::Identifier, Identifier);
    record->Set(ProductKeys::Title, Title);
    record->Set(ProductKeys::Description, Description);
    record->Set(ProductKeys::Price, Price);
    record->Set(ProductKeys::CurrencyCode, CurrencyCode);
    record->Set(ProductKeys::FormattedPrice, FormattedPrice);
    record->Set(ProductKeys::EuroPrice, EuroPrice);
    record->Set(ProductKeys::DollarPrice, DollarPrice);
    record->Set(ProductKeys::CustomProperties, custom);
    record->Set(ProductKeys::Available, Available);
    return record;
}

std::string StoreProduct::ToString() const {
    return Text::Format("[StoreProduct: {0}; Available: {1}]", Identifier, Available);
}

} // namespace KVB
