#pragma once

#include "base/save/SaveValue.h"

/// The factors by which the game server tunes prices and profit. A price takes the cash factor of its kind if it has a
/// cash entry, and otherwise the gold factor.
struct Multipliers {
    /// Nothing is ever free: 0.1 is the least.
    static Decimal ClampMultiplier(Decimal value);

    /// Each takes the factors that are there and leaves the others.
    void SetStoredData(const Save::Dictionary& record);
    void HandlePullResponse(const OrderedMap<std::string, std::string>& reply);
    void Store(Save::Dictionary& record) const;

    Decimal CommercialBuildingCostCashMultiplier = 1;
    Decimal CommercialBuildingCostGoldMultiplier = 1;
    Decimal CommunityBuildingCostCashMultiplier = 1;
    Decimal CommunityBuildingCostGoldMultiplier = 1;
    Decimal ResidentialBuildingCostCashMultiplier = 1;
    Decimal ResidentialBuildingCostGoldMultiplier = 1;
    Decimal UpspeedCostCashMultiplier = 1;
    /// No price reads it.
    Decimal UpspeedCostGoldMultiplier = 1;
    Decimal CommercialBuildingProfitMultiplier = 1;
};
