// What a game building says of itself.

#include "game/city/buildings/KVBBuilding.h"

#include "base/text/Text.h"
#include "game/city/buildings/InfoLines.h"
#include "game/economy/currencies/KVBUtilities.h"
#include "game/economy/stats/KVBGameStats.h"

using namespace InfoLines;
using Localization::Format;
using Localization::Key;

namespace {

LocalizedString Duration(double seconds) {
    return Localization::TimeSpan(TimeSpan::FromSeconds(seconds));
}

} // namespace

// Subclasses append their own property to this list, so XP comes first in a preview and is absent
// everywhere else.
std::vector<KVBEnums::BuildingProperty> KVBBuilding::ShownProperties() const {
    if (State() == BuildingState::Preview && Definition().constructionXP.xp > 0)
        return {KVBEnums::BuildingProperty::ConstructionXp};
    return {};
}

LocalizedString KVBBuilding::InfoText() const {
    const auto timeLeft = [this](std::string key, double seconds) {
        // The empty text between the two others leaves a blank line, because Lines puts a line
        // break before every part but the first.
        return Lines({Format(Key(std::move(key)), Duration(seconds)), Localization::EmptyLocalizedString,
                      Counting("building_speedup", SpeedupCostGold(), SpeedupCostCash())});
    };
    // Running work goes before everything else, as its text shows a countdown and the speed-up
    // prices. InfoRefreshRate returns 1 for these same three cases.
    if (IsUpgrading())
        return Lines(
            {Counting("upgrading_to_level", DisplayLevel() + 1), timeLeft("upgrade_time_left", UpgradeTimeLeft())});
    if (State() == BuildingState::Demolishing)
        return timeLeft("destroy_time_left", DemolishTimeLeft());
    if (State() == BuildingState::Constructing)
        return timeLeft("construction_time_left", ConstructionTimeLeft());
    // A preview or a building not yet activated describes what it offers. A demolition that still
    // waits for its turn also ends up here, not at the countdown above.
    return Activated() && State() != BuildingState::Preview ? HappinessBuilding::InfoText() : OfferText();
}

LocalizedString KVBBuilding::OfferText() const {
    using enum KVBEnums::SurfaceType;
    std::vector<LocalizedString> lines;
    // Relies on the order of the enumerators: a surface outside Grass to Snow gets no line. The
    // text key uses the lower-case name, as in "surfacetype_grass".
    if (const KVBEnums::SurfaceType surface = Tile().RequiredGridType(); surface >= Grass && surface <= Snow)
        lines.push_back(Format(Key("must_be_built_on"), Key("surfacetype_" + Text::ToLowerAscii(NameOf(surface)))));

    if (Activatable())
        lines.push_back(Format(Key("activation_cost"), KVBUtilities::LocalizedString(ActivationCost()),
                               Localization::Integer(ActivationTime())));
    else
        lines.push_back(Labelled("construction_time", Duration(ConstructionTime())));

    if (!Activatable() && Definition().maxFacilities > 0) {
        // While the next copy still costs cash, the line gives the limit. Once it costs gold, the
        // line gives the number of copies instead, and is left out when there are none.
        if (PurchasePrice().Contains(Currencies::Cash))
            lines.push_back(Counting("building_max_facilities", Definition().maxFacilities));
        else if (const int standing = KVBGameStats::Instance()->NumberOf(CachedName()); standing > 0)
            lines.push_back(Counting("building_costs_gold_max_facilities", standing));
    }
    if (State() == BuildingState::Preview)
        lines.push_back(
            Labelled("size", Localization::Literal(fmt::format("{}x{}", Tile().Size().u, Tile().Size().v))));
    if (Definition().constructionXP.xp > 0)
        lines.push_back(Labelled("experience", KVBUtilities::LocalizedString(ConstructionXP())));
    return Lines(lines);
}

// Picks the heading by whether the building is activated, then puts the text of the given step on
// the line below.
LocalizedString KVBBuilding::StepsToComplete(std::string stepKey) const {
    return Format("{0}:\n{1}",
                  Key(Activated() ? "steps_to_complete_to_be_able_to_upgrade_this_building"
                                  : "steps_to_complete_to_activate_this_building"),
                  Key(std::move(stepKey)));
}

LocalizedString KVBBuilding::LevelText(std::string gainKey, int gain) const {
    // Activation uses up one level that the player does not see as an upgrade, so an activatable
    // building with maximum 11 shows 10.
    LocalizedString level =
        Counting("building_current_upgrade_level", DisplayLevel(), MaximumLevel() - (Activatable() ? 1 : 0));
    // Must return before UpgradeCost() is asked: at the end of a subclass's percentage table
    // UpgradeCostBy would throw.
    if (!CanUpgrade())
        return level;
    return Lines({level,
                  Format(Key("building_upgrade_option"), Localization::Integer(DisplayLevel() + 1),
                         KVBUtilities::LocalizedString(UpgradeCost())),
                  Counting(std::move(gainKey), gain)});
}
