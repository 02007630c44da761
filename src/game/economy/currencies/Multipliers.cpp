/*
 * Fills the price and profit factors from two sources, the save record and the server's reply, and
 * writes them back to the record. Both readers skip an entry that is absent or of no use and raise
 * what they take to the lower bound, so a partial source leaves the other factors as they were.
 */
#include "game/economy/currencies/Multipliers.h"

#include "base/text/ParsingUtils.h"

namespace {

/// More than this is no tuning but a garbled reply, and would overflow the prices that it multiplies.
constexpr Decimal LargestCredible = 1000;

// Loading, storing and the server's reply all walk this table. A new factor needs a row here to
// take part in any of them, and a renamed key no longer finds what was saved under the old one.
constexpr std::pair<std::string_view, Decimal Multipliers::*> Factors[]{
    {"commercialBuildingCostCashMultiplier", &Multipliers::CommercialBuildingCostCashMultiplier},
    {"commercialBuildingCostGoldMultiplier", &Multipliers::CommercialBuildingCostGoldMultiplier},
    {"communityBuildingCostCashMultiplier", &Multipliers::CommunityBuildingCostCashMultiplier},
    {"communityBuildingCostGoldMultiplier", &Multipliers::CommunityBuildingCostGoldMultiplier},
    {"residentialBuildingCostCashMultiplier", &Multipliers::ResidentialBuildingCostCashMultiplier},
    {"residentialBuildingCostGoldMultiplier", &Multipliers::ResidentialBuildingCostGoldMultiplier},
    {"upspeedCostCashMultiplier", &Multipliers::UpspeedCostCashMultiplier},
    {"upspeedCostGoldMultiplier", &Multipliers::UpspeedCostGoldMultiplier},
    {"commercialBuildingProfitMultiplier", &Multipliers::CommercialBuildingProfitMultiplier}};

} // namespace

Decimal Multipliers::ClampMultiplier(Decimal value) {
    return std::max(0.1_m, value);
}

void Multipliers::SetStoredData(const Save::Dictionary& record) {
    for (const auto& [key, factor] : Factors)
        if (const Save::Value* stored = record.Find(key); stored && stored->Is<Decimal>())
            this->*factor = ClampMultiplier(stored->As<Decimal>());
}

void Multipliers::HandlePullResponse(const OrderedMap<std::string, std::string>& reply) {
    for (const auto& [key, factor] : Factors) {
        const std::string* text = reply.Find(key);
        // The limit is tested before the clamp: 1000 is taken, 1001 is ignored and the old factor
        // stays, while 0 or -5 passes and becomes 0.1.
        if (const auto value = text ? ParsingUtils::TryParseDecimal(*text) : std::nullopt;
            value && *value <= LargestCredible)
            this->*factor = ClampMultiplier(*value);
    }
}

void Multipliers::Store(Save::Dictionary& record) const {
    for (const auto& [key, factor] : Factors)
        record.Set(key, this->*factor);
}
