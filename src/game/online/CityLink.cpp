/*
 * Carries figures between the city and the game server's client. The two functions that fill a
 * form append named numbers, and where the object that holds the figures does not exist, its
 * fields are left out rather than sent as zero. RaiseCranesTo goes the other way and turns a count
 * into new cranes.
 */
#include "game/online/CityLink.h"

#include "game/economy/KVBGameState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/world/buildings/KVBBuilderManager.h"

namespace CityLink {
namespace {

using TALMOEngine::Currencies;

/// Leaves the count room for all the cranes that the player may still buy.
constexpr int MostCranesGiven = 2'000'000'000;

// Counts and currency amounts alike become a Decimal on the way in, so one ToString decides how
// they are all written.
void Add(Platform::HttpFields& form, std::string name, Decimal number) {
    form.emplace_back(std::move(name), number.ToString());
}

// Rounded here, so that the form carries no fractions of a currency.
Decimal WholeAmount(const Currencies& bag, std::string_view currency) {
    return bag.GetValue(currency).Round();
}

} // namespace

// Each call appends to the end of the form, so the order of these lines is the order in which the
// fields are sent.
void AddStatistics(Platform::HttpFields& form) {
    if (KVBGameStats* stats = KVBGameStats::InstanceIfAvailable()) {
        Add(form, "gold_CashBuildings", stats->GoldSpent_CashBuildings());
        Add(form, "gold_CashExchange", stats->GoldSpent_CashExchange());
        Add(form, "gold_CraneHire", stats->GoldSpent_CraneHire());
        Add(form, "gold_CranePurchase", stats->GoldSpent_CranePurchase());
        Add(form, "gold_CraneQueue", stats->GoldSpent_CraneQueue());
        Add(form, "gold_Expansions", stats->GoldSpent_Expansions());
        Add(form, "gold_GoldBuildings", stats->GoldSpent_GoldBuildings());
        Add(form, "gold_Speedups", stats->GoldSpent_Speedups());
        Add(form, "cash_BulldozerQueue", stats->CashSpent_BulldozerQueue());
        Add(form, "gold_ImmediateBuild", stats->GoldSpent_ImmediateBuild());
        Add(form, "videos_watched", stats->NumberOfVideosWatched());
        Add(form, "total_roads", stats->TotalNumberOfRoads());
        Add(form, "total_decorations", stats->TotalNumberOfDecorations());
        Add(form, "total_max_level_buildings", stats->TotalNumberOfMaxLevelBuildings());
        Add(form, "total_unique_buildings", stats->GetUniqueBuildingTypeCount());
    }
    // Asked for apart from the statistics, so the crane count goes out even when those do not
    // exist.
    if (const KVBBuilderManager* cranes = KVBBuilderManager::InstanceIfAvailable())
        Add(form, "cranes", cranes->MaxBuildCount());
}

void AddProgress(Platform::HttpFields& form) {
    const KVBGameState* state = KVBGameState::InstanceIfAvailable();
    if (!state)
        return;
    const Currencies balance = state->Balance();
    const Currencies spent = state->CurrenciesSpent();
    Add(form, "xp", WholeAmount(balance, Currencies::XP));
    Add(form, "level", state->Level());
    Add(form, "islands_unlocked", state->GetIslandsUnlockedCount());
    Add(form, "cash", WholeAmount(balance, Currencies::Cash));
    Add(form, "gold", WholeAmount(balance, Currencies::Gold));
    Add(form, "cashspent", WholeAmount(spent, Currencies::Cash));
    Add(form, "goldspent", WholeAmount(spent, Currencies::Gold));
    Add(form, "minutesplayed", state->TotalMinutesPlayed());
}

// The count is a total, not an addition: with 3 cranes, a count of 5 adds 2, while 3 or less adds
// nothing and takes none away. It is capped before the comparison, so a larger count raises the
// total to 2,000,000,000 at most, which is 147,483,647 below the limit of a 32-bit int.
void RaiseCranesTo(int count) {
    KVBBuilderManager* cranes = KVBBuilderManager::InstanceIfAvailable();
    if (!cranes)
        Log::Error("Received undelivered B-value of {0}, but we have no Builder Manager.", count);
    else if (const int wanted = std::min(count, MostCranesGiven); wanted > cranes->MaxBuildCount())
        cranes->AddCranes(wanted - cranes->MaxBuildCount(), false);
}

} // namespace CityLink
