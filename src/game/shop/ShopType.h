#pragma once

namespace KVBEnums {

/// The lists that the shop can show, under the names that the shop's lists have always gone by.
// NOLINTBEGIN(readability-identifier-naming)
enum class ShopType {
    Shop_gold,
    Shop_goldSale,
    Shop_cash,
    Shop_cashSale,
    Shop_residential,
    Shop_commercial,
    Shop_community,
    Shop_decorations,
    Shop_cranes,
    Custom_list
};
// NOLINTEND(readability-identifier-naming)

constexpr bool ListsGold(ShopType type) {
    return type == ShopType::Shop_gold || type == ShopType::Shop_goldSale;
}

constexpr bool ListsSale(ShopType type) {
    return type == ShopType::Shop_goldSale || type == ShopType::Shop_cashSale;
}

} // namespace KVBEnums
