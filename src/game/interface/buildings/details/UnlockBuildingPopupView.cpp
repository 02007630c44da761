/*
 * Shows the island that a building unlocks, with its name, its description and the two prices.
 * Build lays out the dialog and ties the handles, after which UpdateInfo fills them from the
 * building. Clicks are passed to UnlockBuildingPopupState, which checks whether the upgrade is
 * possible, so nothing here greys out a button that will be refused.
 */
#include "game/interface/buildings/details/UnlockBuildingPopupView.h"

#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/interface/buildings/details/UnlockBuildingPopupState.h"
#include "game/interface/buildings/details/UpgradeOffer.h"
#include "game/interface/kit/Kit.h"
#include "game/shell/assets/IslandIconAssetCollection.h"

using namespace Kit;
using Localization::Integer;
using TALMOEngine::Currencies;

namespace {

constexpr Color SeaColor = Color::FromRgb(0x2A93E0);

} // namespace

void UnlockBuildingPopupView::Build() {
    const Node sea = Column(Picture().Named("Island").Size(520, 280).As(&_islandImage))
                         .Named("Sea")
                         .On("ui/rounded", SeaColor)
                         .Padding(12, 4)
                         .Grow();
    const Node cash =
        TextButton(Tone::Green, "icons/cash", {}, Bind(this, &UnlockBuildingPopupView::OnBuyWithCashClicked));
    const Node gold =
        TextButton(Tone::Gold, "icons/gold", {}, Bind(this, &UnlockBuildingPopupView::OnBuyWithGoldClicked));
    const Nodes work{Icon("icons/crane", 34), Line().As(&_craneCostText), Gap(8), Icon("icons/clock", 34),
                     Line().As(&_timeCostText)};
    // Both options sit under one root, so that SetButtons can hide them together with their terms.
    Dialog(*this, {.width = 660, .tone = Tone::Purple}, Title().As(&_titleLabel), sea, Body().As(&_subtitleLabel),
           Row(UpgradeOffer::Option({Icon("icons/speedup", 34), Line("instant")},
                                    gold.Named("InstantButton").As(&_goldCost)),
               UpgradeOffer::Option(work, cash.Named("CashButton").As(&_cashCost)))
               .Spacing(40)
               .As(&_buyButtonsRoot))
        .Furnish(Owner());
}

void UnlockBuildingPopupView::UpdateInfo(const KVBBuilding& building) {
    SetTitles(building.LocalName(), building.InfoText());
    SetIslandSprite(building);
    SetButtons(building);
}

void UnlockBuildingPopupView::SetTitles(LocalizedString title, LocalizedString subtitle) {
    _titleLabel->SetLocalizedString(std::move(title));
    _subtitleLabel->SetLocalizedString(std::move(subtitle));
}

void UnlockBuildingPopupView::SetIslandSprite(const KVBBuilding& building) {
    // Without the collection the image is left as it was and an error is logged; the texts and
    // prices still appear.
    if (const auto* icons = IslandIconAssetCollection::InstanceIfAvailable())
        _islandImage->SetSprite(icons->GetAsset(building.Definition().unlocksIsland));
    else
        Log::Error("The asset collection isn't available.");
}

void UnlockBuildingPopupView::SetButtons(const KVBBuilding& building) {
    // An activated building has nothing left to sell, so the buttons go and their texts aren't
    // filled. Setting the root both ways also brings them back when the next building isn't
    // activated.
    _buyButtonsRoot->SetActive(!building.Activated());
    if (building.Activated())
        return;
    // Each button shows a single currency: gold from the immediate cost, cash from the normal one.
    _goldCost->SetLocalizedString(Integer(building.UpgradeImmediatelyCost().GetValue(Currencies::Gold)));
    _cashCost->SetLocalizedString(Integer(building.UpgradeCost().GetValue(Currencies::Cash)));
    _craneCostText->SetLocalizedString(Integer(building.Definition().upgradeCranes));
    // The upgrade time is given in seconds.
    _timeCostText->SetLocalizedString(Localization::TimeSpan(TimeSpan::FromSeconds(building.UpgradeTime()), true));
}

void UnlockBuildingPopupView::OnBuyWithCashClicked() {
    // Guards against a second purchase from a click that comes after closing.
    if (!PopupState()->Closed())
        StateAs<UnlockBuildingPopupState>().BuyWithCash();
}

void UnlockBuildingPopupView::OnBuyWithGoldClicked() {
    if (!PopupState()->Closed())
        StateAs<UnlockBuildingPopupState>().BuyWithGold();
}
