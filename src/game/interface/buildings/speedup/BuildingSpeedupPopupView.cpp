/*
 * Lays out the popup for a single building and fills in its texts. SetBuilding sets the name and
 * picture once per opening, and UpdateInfo then rewrites the time and price whenever the state
 * calls it. Clicks on the gold button go straight to the state, which handles the payment.
 */
#include "game/interface/buildings/speedup/BuildingSpeedupPopupView.h"

#include "framework/localization/Localization.h"
#include "game/interface/buildings/speedup/BuildingSpeedupPopupState.h"
#include "game/interface/kit/Kit.h"
#include "game/world/buildings/Building.h"

using namespace Kit;

void BuildingSpeedupPopupView::Build() {
    const Node clock =
        Inset(Row(Icon("icons/clock", 46), Heading().FontSize(34).Named("TimeLeft").As(&_timeLeftLabel)));
    // The caption is left blank here because UpdateInfo writes the price into it, through the
    // handle taken in the dialog below.
    const Node pay =
        TextButton(Tone::Gold, "icons/gold", {}, Bind(this, &BuildingSpeedupPopupView::OnSpeedupGoldClicked));
    Dialog(*this, {.width = 600, .tone = Tone::Gold}, Title().As(&_titleLabel),
           Row(_thumbnail.Describe(), Column(clock, Body().As(&_bodyLabel)).EqualWidth()).Spacing(20),
           Row(BlueButton("speedup_wait", Bind(this, &BuildingSpeedupPopupView::OnWaitClicked)).MinWidth(200),
               pay.Named("SpeedupButton").MinWidth(200).As(&_goldCostLabel))
               .Spacing(20))
        .Furnish(Owner());
}

void BuildingSpeedupPopupView::SetBuilding(const TALMOEngine::Building& building) {
    _titleLabel->SetLocalizedString(building.LocalName());
    _thumbnail.Show(building);
}

void BuildingSpeedupPopupView::UpdateInfo(double timeLeft, Decimal goldCost) {
    // Rounds to the nearest second, so 89.6 shows as 90.
    const int seconds = Math::RoundToInt(static_cast<float>(timeLeft));
    _timeLeftLabel->SetLocalizedString(Localization::TimeSpan(TimeSpan::FromSeconds(seconds), true));
    _goldCostLabel->SetLocalizedString(Localization::Integer(goldCost));
    // The price appears in the sentence as well as on the button, so both are set from the same
    // value.
    _bodyLabel->SetLocalizedString(
        Localization::Format(Localization::Key("building_speedup"), Localization::Integer(goldCost)));
}

void BuildingSpeedupPopupView::OnSpeedupGoldClicked() {
    StateAs<BuildingSpeedupPopupState>().SpeedupGold();
}
