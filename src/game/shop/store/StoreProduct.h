#pragma once

#include "base/save/SaveValue.h"

namespace KVB {

/// The keys of a product's record.
namespace ProductKeys {

inline constexpr std::string_view Identifier = "ProductIdentifier";
inline constexpr std::string_view Title = "ProductTitle";
inline constexpr std::string_view Description = "ProductDescription";
inline constexpr std::string_view Price = "ProductPrice";
inline constexpr std::string_view CurrencyCode = "ProductCurrencyCode";
inline constexpr std::string_view FormattedPrice = "ProductFormattedPrice";
inline constexpr std::string_view EuroPrice = "ProductEuroPrice";
inline constexpr std::string_view DollarPrice = "ProductDollarPrice";
inline constexpr std::string_view CustomProperties = "CustomProperties";
inline constexpr std::string_view Available = "Available";

} // namespace ProductKeys

/// Something that the store sells for money, whatever it holds. It is made from a record, and stored as one.
class StoreProduct {
public:
    explicit StoreProduct(const Save::Dictionary& properties) { StoreProduct::Update(properties); }
    virtual ~StoreProduct() = default;

    /// Throws for a record without an identifier, or with a value of the wrong kind.
    virtual void Update(const Save::Dictionary& properties);
    Save::DictionaryPtr Serialize() const;

    /// By price.
    virtual std::weak_ordering CompareTo(const StoreProduct& other) const { return Price <=> other.Price; }
    virtual std::string ToString() const;

    /// Whether it may be offered.
    bool Available = false;
    std::string Identifier;
    int StorePosition = 0;
    std::string Title;
    std::string Description;
    /// In the currency of the player's account, once the store has said.
    Decimal Price;
    std::string CurrencyCode;
    std::string FormattedPrice;
    /// For reference, from the price points.
    Decimal DollarPrice;
    Decimal EuroPrice;
    OrderedMap<std::string, std::string> CustomProperties;
};

} // namespace KVB
