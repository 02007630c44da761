/*
 * Gathers city totals, has `Advice` judge them, and shows the result in a popup that may propose a
 * building. `Show` runs the steps in their required order: the components are fetched, the advice
 * is determined, a building is chosen for it, and the text is written around both. The island, the
 * advice and the building are kept as members, so the popup's button can act on them later.
 */
#include "game/progression/advisor/KVBCityAdvisor.h"

#include "base/Log.h"
#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/city/islands/Calvoria.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBIslandState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/buildings/BuildingPopupRequest.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/world/IsometricIsland.h"

using enum KVBEnums::AdviceType;
using namespace Localization;

namespace {

/// A building, with how much it gives of what is lacking.
struct Candidate {
    Handle<KVBBuilding> building;
    int value;
};

int GetHappiness(const KVBBuilding& building) {
    return building.BaseHappinessValue();
}

int GetJobs(const KVBBuilding& building) {
    // The cast is to a reference, so a commercial template of another class would throw
    // `std::bad_cast` rather than be skipped.
    return dynamic_cast<const KVBFestivalSystem::CommercialFestivalBuilding&>(building).MaxEmployeesBaseValue();
}

int GetHousing(const KVBBuilding& building) {
    return dynamic_cast<const KVBResidentialBuilding&>(building).MaxPeopleBaseValue();
}

// Advice to buy land or to continue building matches no branch and gives an empty list, so the
// popup then proposes nothing.
std::vector<Candidate> CandidatesFor(KVBEnums::AdviceType type, const Calvoria& island) {
    std::vector<Candidate> candidates;
    // Pairs each template's building with its base value, so that the choice can be made without
    // knowing the building's class.
    const auto add = [&](const Calvoria::Templates& buildings, int (*getter)(const KVBBuilding&)) {
        for (const Engine::Template& each : buildings)
            candidates.push_back({each.Get<KVBBuilding>(), getter(*each.Get<KVBBuilding>())});
    };
    if (type == BuildDecorations) {
        add(island.Decoration(), GetHappiness);
        add(island.Community(), GetHappiness);
    } else if (type == CreateJobs) {
        add(island.Commercial(), GetJobs);
    } else if (type == BuildHouses || type == AttractPeople) {
        add(island.Residential(), GetHousing);
    }
    return candidates;
}

} // namespace

void KVBCityAdvisor::Show() {
    if (RetrieveComponents())
        ConstructAdvice();
}

bool KVBCityAdvisor::RetrieveComponents() {
    _island = Calvoria::Current();
    if (!_island) {
        Log::Error("Cannot find Calvoria component");
        return false;
    }
    if (!KVBGameState::IsAvailable()) {
        Log::Error("Cannot find KVBGameState component");
        return false;
    }
    return true;
}

// The order matters: `ChooseBuilding` reads the type and deficiency of `_advice`, and
// `LocalizeAdviceText` reads `_advicedBuilding`.
void KVBCityAdvisor::ConstructAdvice() {
    DetermineAdviceType();
    _advicedBuilding = ChooseBuilding();
    const bool proposes = static_cast<bool>(_advicedBuilding);
    // `Build` is bound even when nothing is proposed; its own check then makes the "thank_you"
    // button do nothing more.
    PopupManager::Instance()->RequestPopup(
        GenericPopupRequest(Key("city_advisor"), LocalizeAdviceText(), Key(proposes ? "build" : "thank_you"),
                            proposes ? Key("perhaps_later") : LocalizedString(),
                            proposes ? _advicedBuilding->PopupIconSprite() : Engine::Sprite(),
                            Bind(this, &KVBCityAdvisor::Build), {}, {}, true, false));
}

// Leaves `_advicedBuilding` as it was, so `Build` still opens what the last popup proposed, even
// if the advice has changed since.
void KVBCityAdvisor::UpdateAdvise() {
    if (RetrieveComponents())
        DetermineAdviceType();
}

void KVBCityAdvisor::Build() const {
    if (_advicedBuilding)
        PopupManager::Instance()->RequestPopup(
            BuildingPopupRequest(_advicedBuilding, KVBEnums::BuildingPopupContent::Preview));
}

void KVBCityAdvisor::DetermineAdviceType() {
    const Handle<KVBGameState> state = KVBGameState::Instance();
    const Handle<KVBGameStats> stats = KVBGameStats::Instance();
    // Housing, happiness and jobs are global, while the expansions left are those of the current
    // island, so `_island` must be set by now.
    _advice = Advice::For({.housing = state->GlobalHousing(),
                           .happiness = state->GlobalHappiness(),
                           .jobs = state->GlobalJobs(),
                           .usedElements = stats->NumberOfUsedElements(),
                           .unlockedElements = stats->NumberOfUnlockedElements(),
                           .hasExpansionsLeft = _island->Expansions().HaveExpansionsLeft()});
}

/// The smallest that makes up for the deficiency, or else the largest.
Handle<KVBBuilding> KVBCityAdvisor::ChooseBuilding() const {
    std::vector<Candidate> candidates = CandidatesFor(_advice.type, *_island);
    // Filters before the search, so that a building the player cannot place never hides a suitable
    // one.
    std::erase_if(candidates, [this](const Candidate& candidate) { return !CanBeBuilt(*candidate.building); });
    if (candidates.empty())
        return {};
    // The binary search below needs ascending values. Being stable, the sort keeps equal values in
    // the order in which the island lists them.
    std::ranges::stable_sort(candidates, {}, &Candidate::value);
    // With values 2, 5 and 9, a deficiency of 4 finds 5. A deficiency of 12 finds nothing, and the
    // last and largest, 9, is taken.
    const auto enough = std::ranges::lower_bound(candidates, _advice.deficiency, {}, &Candidate::value);
    return enough == candidates.end() ? candidates.back().building : enough->building;
}

bool KVBCityAdvisor::CanBeBuilt(const KVBBuilding& building) const {
    const std::vector<bool>& surfaces = _island->IsometricIsland().Grid().AvailableElementTypes();
    const auto surface = static_cast<std::size_t>(building.Tile().RequiredGridType());
    // The surface type indexes the grid's list, so its bound is tested before the lookup; a type
    // beyond the list counts as unavailable.
    return building.BelongsOn(_island->Island()) && !building.Activatable() && building.IsUnlocked() &&
           surface < surfaces.size() && surfaces[surface];
}

LocalizedString KVBCityAdvisor::LocalizeAdviceText() const {
    KVBIslandState& island = _island->IslandState();
    // The counts are the shown island's own, unlike the global ones behind the advice.
    LocalizedString format = Key(_advice.TextKey({island.Population(), island.Jobs(), island.Housing()}));
    const LocalizedString name = _advicedBuilding ? _advicedBuilding->LocalName() : EmptyLocalizedString;
    const std::string text = format.Translate();
    // Placeholders are sought in the translated text, as the key does not tell which it has. "{1}"
    // goes first, because a text with both also contains "{0}". With both, "{0}" is the deficiency
    // and "{1}" the name; alone, "{0}" is the name.
    if (text.find("{1}") != std::string::npos)
        return Format(format, Integer(_advice.deficiency), name);
    if (text.find("{0}") != std::string::npos)
        return Format(format, name);
    return format;
}
