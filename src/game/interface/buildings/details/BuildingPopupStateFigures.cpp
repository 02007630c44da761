// The figures on the building popup's lines.

#include "game/interface/buildings/details/BuildingPopupState.h"

#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBCommunityBuilding.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/festival/activities/FestivalCommercialConversion.h"

using enum KVBEnums::BuildingProperty;
using KVBEnums::BuildingPopupContent;
using KVBFestivalSystem::CommercialProfitBehaviour;
using Localization::EmptyLocalizedString;
using Localization::Integer;
using TALMOEngine::Currencies;
using Shop = KVBFestivalSystem::CommercialFestivalBuilding;

namespace {

// Returned by GetValue for a property without a case there, and by NoBonus for a value outside the
// enum.
const LocalizedString NoSuchProperty = Localization::Literal("ERROR");

/// As "6 (75%)".
LocalizedString Occupancy(int count, int capacity) {
    // The check avoids a division by zero: 6 of 8 gives a share of 0.75, a capacity of 0 gives 0.
    const float share = capacity > 0 ? static_cast<float>(count) / static_cast<float>(capacity) : 0;
    return Localization::Format("{0} ({1})", Integer(count), Localization::Percentage(share, 0));
}

// Only a positive delta makes text, so a figure that stays or falls shows no bonus: 5 goes through
// the "plus" format, 0 and -2 come out empty.
LocalizedString Gain(std::int64_t delta) {
    return delta > 0 ? Localization::Format(Localization::Key("plus"), Integer(delta)) : EmptyLocalizedString;
}

// Anything but ProfitXp reads the cash, so this is only meant for the two profit lines.
Decimal AmountOf(KVBEnums::BuildingProperty line, const Currencies& profit) {
    return profit.GetValue(line == ProfitXp ? Currencies::XP : Currencies::Cash);
}

// A known property without a bonus is no error and gives an empty text; ConstructionXp does too,
// but leaves a warning in the log.
LocalizedString NoBonus(KVBEnums::BuildingProperty property) {
    if (property == ConstructionXp)
        Log::Warning("Construction XP is only shown in the shop menu");
    return Enum::IsDefined(property) ? EmptyLocalizedString : NoSuchProperty;
}

} // namespace

// The content is tested first, so other contents, such as buying, never count as live, whatever
// the building says.
bool BuildingPopupState::IsLive() const {
    return (_content == BuildingPopupContent::Info || _content == BuildingPopupContent::Upgrade) &&
           _kvbBuilding->Activated();
}

LocalizedString BuildingPopupState::GetValue(KVBEnums::BuildingProperty property) const {
    const bool isLive = IsLive();
    // Beside what the next level adds stands the most that this one gives; else what the building does right now.
    const bool isPresent = isLive && _content == BuildingPopupContent::Info;
    // With 6 people, room for 8 and a base value of 4, an activated building reads "6 (75%)" under
    // Info and 8 under Upgrade; one that isn't live reads 4.
    const auto places = [&](int taken, int capacity, int baseCapacity) {
        return isPresent ? Occupancy(taken, capacity) : Integer(isLive ? capacity : baseCapacity);
    };
    // The shop cases below use this without a null check, so their properties may only be asked of
    // a building that is a shop.
    const Handle<Shop> shop = _building.As<Shop>();

    switch (property) {
    case People: {
        const auto& home = *_building.As<KVBResidentialBuilding>();
        return places(home.People(), home.MaxPeople(), home.MaxPeopleBaseValue());
    }
    case Employees: return places(shop->Employees(), shop->MaxEmployees(), shop->MaxEmployeesBaseValue());
    case Profit:
    case ProfitXp:
        // Without this behaviour, or before the building is live, the line falls through to the
        // base profit.
        if (const auto* behaviour = shop->GetProfitBehaviour<CommercialProfitBehaviour>(); behaviour && isLive)
            return Integer(AmountOf(property, isPresent ? behaviour->Profit() : behaviour->CurrentProfit()));
        return Integer(AmountOf(property, shop->BaseProfitCurrencies()));
    case TimeUntilProfit:
    case FestivalBoostableTimeUntilProfit:
    case FestivalBoostedTimeUntilProfit:
        // Only a live building under Info counts down; otherwise the line gives the length of a
        // whole round.
        return isPresent ? shop->ProfitTimeLeftString()
                         : Localization::TimeSpan(TimeSpan::FromSeconds(shop->ProfitTime()));
    case Happiness: return Integer(isLive ? _kvbBuilding->Happiness() : _kvbBuilding->BaseHappinessValue());
    case ConstructionXp: return Integer(_kvbBuilding->ConstructionXP().GetValue(Currencies::XP));
    case FestivalProfit:
        if (const auto activity = shop->GetFestivalActivity())
            return Integer(activity->Props().WalletCurrency().Amount());
        return EmptyLocalizedString;
    }
    return NoSuchProperty;
}

LocalizedString BuildingPopupState::GetLevelUp(KVBEnums::BuildingProperty property) const {
    // The calculations below take the level to be reached, not the number of levels to add: a
    // building at level 3 asks for 4.
    const int nextLevel = _kvbBuilding->CurrentLevel() + 1;
    switch (property) {
    case People: return Gain(_building.As<KVBResidentialBuilding>()->UpgradePeople(nextLevel));
    case Employees: return Gain(_building.As<Shop>()->CalcUpgradeJobs(nextLevel));
    case Profit:
    case ProfitXp: {
        const auto* behaviour = _building.As<Shop>()->GetProfitBehaviour<CommercialProfitBehaviour>();
        // Rounding comes before the test for a gain, so an increase of 0.4 becomes 0 and shows
        // nothing.
        return Gain(behaviour ? AmountOf(property, behaviour->CalcUpgradeProfit(nextLevel)).Round().ToInt64() : 0);
    }
    // Buildings of other kinds get a delta of 0 here, and so an empty bonus.
    case Happiness: return Gain(_building.As<KVBCommunityBuilding>() ? _kvbBuilding->UpgradeHappiness(nextLevel) : 0);
    default: return NoBonus(property);
    }
}

LocalizedString BuildingPopupState::GetBoost(KVBEnums::BuildingProperty property) const {
    return NoBonus(property);
}

LocalizedString BuildingPopupState::GetBonus(KVBEnums::BuildingProperty property) const {
    if (_bonusField == KVBEnums::BonusFieldContent::DeltaWithNextLevel)
        return GetLevelUp(property);
    return _bonusField == KVBEnums::BonusFieldContent::Boost ? GetBoost(property) : EmptyLocalizedString;
}
