/*
 * Builds the column of figure lines in the building popup and finds a line again by its property.
 * The table below decides which properties have a line, and in what order they stand.
 * InfoContainer::Describe creates the lines from it and has to run before the others, since hiding
 * and filling work only on lines that exist and whose handles are tied.
 */
#include "game/interface/buildings/details/InfoContainer.h"

#include "base/Enum.h"
#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"

using namespace Kit;
using KVBEnums::BuildingProperty;

namespace {

// Adding a row to the table is enough to give a property its line.
struct LineLook {
    BuildingProperty property;
    const char* icon;
    // A localization key, which two properties may share, as the profit lines do.
    const char* titleKey;
};

/// From the top down.
constexpr LineLook Looks[] = {
    {BuildingProperty::People, "icons/people", "info_line_people"},
    {BuildingProperty::Happiness, "icons/happiness", "info_line_happiness"},
    {BuildingProperty::Profit, "icons/cash", "info_line_profit"},
    {BuildingProperty::FestivalProfit, "icons/festival", "info_line_profit"},
    {BuildingProperty::ProfitXp, "icons/xp", "info_line_profit_xp"},
    {BuildingProperty::TimeUntilProfit, "icons/clock", "info_line_time_until_profit"},
    {BuildingProperty::FestivalBoostableTimeUntilProfit, "icons/clock", "info_line_time_until_profit"},
    {BuildingProperty::FestivalBoostedTimeUntilProfit, "icons/fast_forward", "info_line_time_until_profit"},
    {BuildingProperty::Employees, "icons/jobs", "info_line_employees"},
    {BuildingProperty::ConstructionXp, "icons/xp", "info_line_construction_xp"},
};

} // namespace

Node InfoLine::Describe(Art icon, std::string titleKey) {
    // The name keeps its whole width, and stands apart from the figure however short the two are.
    return Row(Icon(std::move(icon), 38).As(&_icon), Line(std::move(titleKey)).Align(Anchor::MiddleLeft).Grow(),
               Gap(24), Line().FontSize(24).Named("Amount").As(&_infoAmount),
               Line().FontSize(24).Tint(Colors::Good).Named("Bonus").As(&_infoBonusAmount))
        .On("ui/panel_inset")
        .Padding({10, 16, 0, 0})
        .Spacing(8)
        .Height(52)
        .Grow()
        .As(&_root);
}

void InfoLine::SetBonus(LocalizedString bonus) const {
    // Tested before the text is moved away below. An empty bonus hides its label.
    _infoBonusAmount->Owner().SetActive(!Localization::IsNullOrEmpty(bonus));
    _infoBonusAmount->SetLocalizedString(std::move(bonus));
}

void InfoLine::SetValueAndBonus(LocalizedString value, LocalizedString bonus) const {
    SetValue(std::move(value));
    SetBonus(std::move(bonus));
}

Node InfoContainer::Describe() {
    Nodes lines;
    // The table sets the order on screen, while the map sorts by enum value. Indexing creates the
    // line, and a std::map never moves its elements, so the handle addresses passed on in Describe
    // stay valid as more lines are added.
    for (const LineLook& look : Looks)
        lines.push_back(
            _lines[look.property].Describe(look.icon, look.titleKey).Named(std::string(Enum::NameOf(look.property))));
    return Column(lines).Named("Info").Spacing(6);
}

void InfoContainer::HideAllLines() const {
    for (const auto& [property, line] : _lines)
        line.SetActive(false);
}

const InfoLine* InfoContainer::GetInfoLine(BuildingProperty property) const {
    // A lookup with find can't add an unbuilt line, whose handles would be tied to nothing.
    if (const auto found = _lines.find(property); found != _lines.end())
        return &found->second;
    Log::Warning("Missing InfoLine for '{}'", static_cast<int>(property));
    return nullptr;
}

void InfoContainer::SetInfo(BuildingProperty property, LocalizedString value, LocalizedString bonus) const {
    // A property without a line is skipped, after the warning from GetInfoLine.
    if (const InfoLine* line = GetInfoLine(property))
        line->SetValueAndBonus(std::move(value), std::move(bonus));
}
