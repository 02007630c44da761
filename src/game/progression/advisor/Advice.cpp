/*
 * Ranks a city's needs by a fixed order of tests, where the first that holds wins, and then turns
 * the outcome into a text key. The need comes from totals over the city, but the wording depends
 * on the island shown.
 */
#include "game/progression/advisor/Advice.h"

#include "game/economy/currencies/KVBUtilities.h"

using enum KVBEnums::AdviceType;

namespace {

// Housing of 100 with happiness of 90 asks for decorations, as 95 >= 90, with a deficiency of 10.
constexpr double ContentShare = 0.95;
constexpr float CrampedPercent = 5;
constexpr float SnugPercent = 15;

bool IsShortOfLand(const Advice::City& city, float freePercent) {
    if (!city.hasExpansionsLeft)
        return false;
    // Keeps the division below from dividing by zero.
    if (city.unlockedElements == 0)
        return city.usedElements > 0;
    // With 96 of 100 elements used, 4 percent is free, which is cramped; with 90 used, 10 percent
    // is only snug.
    return (1 - static_cast<float>(city.usedElements) / static_cast<float>(city.unlockedElements)) * 100 <= freePercent;
}

} // namespace

Advice Advice::For(const City& city) {
    if (city.housing * ContentShare >= city.happiness)
        return {BuildDecorations, city.housing - city.happiness};
    if (IsShortOfLand(city, CrampedPercent))
        return {BuyLand};
    if (city.jobs < city.housing)
        return {CreateJobs, city.housing - city.jobs};
    if (city.jobs > city.housing)
        return {BuildHouses, city.jobs - city.housing};
    // Jobs equal housing from here on, as both inequalities have returned.
    if (city.housing == 0 || city.happiness > city.housing)
        return {AttractPeople, city.happiness - city.housing};
    return {IsShortOfLand(city, SnugPercent) ? BuyLand : ContinueBuilding};
}

std::string Advice::TextKey(const Island& island) const {
    using KVBUtilities::QuantityKey;
    switch (type) {
    case BuildDecorations: return island.population != 0 ? "city_advisor_not_happy" : "city_advisor_build_decorations";
    case BuyLand: return "city_advisor_expand";
    case CreateJobs:
        return island.jobs != 0 ? QuantityKey(deficiency, "city_advisor_jobs_needed") : "city_advisor_make_money";
    case BuildHouses:
        return island.housing != 0 ? QuantityKey(deficiency, "city_advisor_more_people_needed")
                                   : "city_advisor_people_needed";
    case AttractPeople:
        return island.housing != 0 ? "city_advisor_atttract_more_people" : "city_advisor_atttract_people";
    case ContinueBuilding: break;
    }
    return "city_advisor_balanced";
}
