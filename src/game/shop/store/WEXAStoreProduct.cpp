/*
 * Works out what a product holds from the custom properties that the base class has read. Init
 * does the deriving, and runs after each base update: once in the constructor and once in Update.
 * Its results, such as the category and the currencies, are then used for sorting and for telling
 * starter deals apart.
 */
#include "game/shop/store/WEXAStoreProduct.h"

#include "base/Log.h"
#include "base/text/ParsingUtils.h"

namespace KVB {
namespace {

using KVBEnums::StarterDealType;
using KVBEnums::StoreProductCategory;
using Bag = TALMOEngine::Currencies;

const OrderedMap<std::string, StoreProductCategory> GameCategoryMapping{
    {"shop", StoreProductCategory::Shop},
    {"shopSale", StoreProductCategory::ShopSale},
    {"crane", StoreProductCategory::Cranes},
    {"starterpack", StoreProductCategory::StarterDeal},
};

const OrderedMap<std::string, StarterDealType> StarterDealTypeMapping{
    {"cash_starter_pack", StarterDealType::CashPackDeal},
    {"gold_starter_pack", StarterDealType::GoldPackDeal},
};

} // namespace

// The base goes first, because Init reads the CustomProperties that it fills. The base constructor
// cannot reach this override, which is why this class's constructor calls Init itself.
void WEXAStoreProduct::Update(const Save::Dictionary& properties) {
    StoreProduct::Update(properties);
    Init();
}

// An overload, not an override: a call through a StoreProduct reference compares by price alone.
// At equal prices the two flags are compared, and false orders before true; two products that both
// hold gold are equivalent.
std::weak_ordering WEXAStoreProduct::CompareTo(const WEXAStoreProduct& other) const {
    const std::weak_ordering byPrice = StoreProduct::CompareTo(other);
    return std::is_neq(byPrice)
               ? byPrice
               : Currencies.ContainsApproximate(Bag::Gold) <=> other.Currencies.ContainsApproximate(Bag::Gold);
}

// Looks the name up anew on each call, so an unknown one is logged each time. The empty result
// equals no type, which makes IsStarterDealOfType false.
std::optional<StarterDealType> WEXAStoreProduct::ProductStarterDealType() const {
    if (Category != StoreProductCategory::StarterDeal)
        return std::nullopt;
    if (const StarterDealType* type = StarterDealTypeMapping.Find(GameProductName))
        return *type;
    Log::Error("StarterDeal with game_product_name {} does not exist", GameProductName);
    return std::nullopt;
}

void WEXAStoreProduct::Init() {
    const auto property = [this](std::string_view key) {
        const std::string* value = CustomProperties.Find(key);
        return value ? *value : std::string();
    };

    // Amounts are added up below, so a second Update would double them without this reset. A
    // property that does not parse as a number adds nothing.
    Currencies = {};
    for (const auto& [key, currency] : {std::pair("gold_value", Bag::Gold), std::pair("cash_value", Bag::Cash)})
        if (const std::optional<std::int64_t> amount = ParsingUtils::TryParseLong(property(key)))
            Currencies += Bag(currency, *amount);

    // A product without a category becomes Unknown silently; only a category that is there but not
    // in the mapping is logged.
    const StoreProductCategory* category = GameCategoryMapping.Find(property("category"));
    Category = category ? *category : StoreProductCategory::Unknown;
    if (!category && CustomProperties.Contains("category"))
        Log::Error("Missing mapping of GameCategory '{}' for StoreProduct '{}'", property("category"), Identifier);

    GameProductName = property("game_product_name");
    CraneCount = ParsingUtils::TryParseInt(property("crane_count")).value_or(0);
    LevelCount = ParsingUtils::TryParseInt(property("level_count")).value_or(0);
}

} // namespace KVB
