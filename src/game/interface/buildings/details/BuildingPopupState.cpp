// The building popup's contents and buttons. Its figures are in BuildingPopupStateFigures.cpp.

#include "game/interface/buildings/details/BuildingPopupState.h"

#include "base/text/Text.h"
#include "framework/localization/Localization.h"
#include "framework/routines/CustomWaits.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/city/commerce/FestivalProfitBehaviour.h"
#include "game/festival/activities/FestivalCommercialConversion.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/interface/buildings/details/BuildingPopupView.h"
#include "game/interface/buildings/details/UpgradeOffer.h"
#include "game/interface/placement/PlacementPopupRequests.h"
#include "game/interface/popups/PopupManager.h"

using enum KVBEnums::BuildingPopupContent;
using KVBEnums::BonusFieldContent;
using Localization::Format;
using Localization::Key;

// The request must be a BuildingPopupRequest, as the cast to a reference throws for another type,
// and its building must still exist, as the handle is dereferenced.
void BuildingPopupState::OpenPopup(const PopupRequest& request) {
    const auto& shown = dynamic_cast<const BuildingPopupRequest&>(request);
    SetBuildingAndContent(*shown.Building(), shown.Content());
}

void BuildingPopupState::Leave(State* newState) {
    PopupBaseState::Leave(newState);
    // Ends the refresh at once, where its own loop would notice the change of state only after the
    // current wait.
    StopRoutine(_updateInfoRoutine);
}

void BuildingPopupState::SetBuildingAndContent(TALMOEngine::Building& building,
                                               KVBEnums::BuildingPopupContent content) {
    _building = building;
    // Empty for a building that is not a KVBBuilding. Such a building can be shown as Info, but
    // has nothing to buy or upgrade.
    _kvbBuilding = _building.As<KVBBuilding>();
    // An upgrade or activation that could not start, as the building is at work or on its way to demolition, is not
    // offered: the popup shows what the building is instead. A level that allows no more is explained at a tap.
    const bool isOffer = content == Upgrade || content == Activate;
    // The members are settled before the view is filled, because Subtitle, ShowPrices and
    // FillProperties read them and not the arguments. An Upgrade asked for while the building is
    // at work becomes Info here, and so shows no upgrade button.
    _content = isOffer && _kvbBuilding && !_kvbBuilding->IsFreeToUpgrade() ? Info : content;
    // Taken from the settled content, so an upgrade that was turned into Info shows no comparison
    // with the next level.
    _bonusField = _content == Upgrade ? BonusFieldContent::DeltaWithNextLevel : BonusFieldContent::Empty;

    BuildingPopupView& view = BuildingView();
    ShowPrices();
    if (const LocalizedString subtitle = Subtitle())
        view.SetSubtitle(subtitle);
    else
        view.HideSubtitle();
    // A figure of nought says nothing of its cause, which for a building without a road the player can mend at once.
    const bool isIdle = _content == Info && _kvbBuilding &&
                        _kvbBuilding->State() == TALMOEngine::BuildingState::Normal && _kvbBuilding->LacksRoad();
    // Set in either case, so that a hint for the building shown before does not stay.
    view.SetHint(isIdle ? Key("building_idle_without_road") : LocalizedString());
    view.SetSurfaceType(building, _content == Preview);
    view.SetSize(building.Tile().Size());
    view.UpdateInfo(building);
    view.SetBuildingSprites(building);

    // The old routine is stopped first, so showing another building in the open popup leaves one
    // refresh running and not two.
    StopRoutine(_updateInfoRoutine);
    _updateInfoRoutine = StartRoutine(UpdateInfoRoutine());
}

// The content decides what the button does: a preview is bought as a new building, and anything
// else upgrades the building shown. Activation takes the upgrade path too.
void BuildingPopupState::BuyOrUpgrade(bool instant) {
    if (_content == Preview)
        BuyBuilding(instant);
    else if (_kvbBuilding)
        UpgradeBuilding(instant);
    else if (_building)
        Log::Warning("{} is not a UpgradableBuilding", _building->CachedName());
}

BuildingPopupView& BuildingPopupState::BuildingView() const {
    return ViewAs<BuildingPopupView>();
}

LocalizedString BuildingPopupState::Subtitle() const {
    // A building at display level 3 is offered level 4.
    if (_content == Upgrade)
        return Format(Key("upgrade_to_level_x"), Localization::Integer(_kvbBuilding->DisplayLevel() + 1));
    // An inactive building gets this line under Info as well, so the player sees its state even
    // when activation is not on offer.
    if (_content == Activate || (_content == Info && _kvbBuilding && !_kvbBuilding->Activated()))
        return Key("building_activate");
    // Only a preview names the ground it needs, and only if not every land will do. The text's key
    // is made from the enumerator's name in lower case, so renaming one also changes the key that
    // is looked up.
    if (const auto surface = _building->Tile().RequiredGridType();
        _content == Preview && surface != KVBEnums::SurfaceType::AnyTypeOfLand)
        return Format(Key("must_be_built_on"), Key("surfacetype_" + Text::ToLowerAscii(NameOf(surface))));
    // The caller takes an empty text as the sign to hide the subtitle.
    return {};
}

// The cases with a price dereference `_kvbBuilding`, so Preview, Upgrade and Activate need a
// KVBBuilding; Info does not. Activation is priced as an upgrade.
void BuildingPopupState::ShowPrices() const {
    if (_content == Preview)
        BuildingView().SetButtonCosts(_kvbBuilding->PurchasePrice(), _kvbBuilding->ConstructionTime(),
                                      _kvbBuilding->GetImmediateConstructionCost());
    else if (_content == Upgrade || _content == Activate)
        BuildingView().SetButtonCosts(_kvbBuilding->UpgradeCost(), _kvbBuilding->UpgradeTime(),
                                      _kvbBuilding->UpgradeImmediatelyCost());
    else
        BuildingView().HideUpgradeButton();
}

Routine BuildingPopupState::UpdateInfoRoutine() {
    // Both conditions are tested again after each wait, since the building can disappear or the
    // popup change state meanwhile. The first pass fills the figures before any waiting.
    while (_building && Fsm().CurrentState() == this) {
        FillProperties();
        const double scale = TALMO::Scheduling::Timing::GameScale();
        // A refresh rate of 3 at a game scale of 2 gives a wait of 1.5. A scale of 0 counts as 1,
        // which avoids a division by zero.
        const double seconds = _building->InfoRefreshRate() / (scale == 0 ? 1 : scale);
        co_yield WaitForGameTimeSeconds(seconds);
    }
}

std::shared_ptr<KVBFestivalSystem::FestivalCommercialConversion>
BuildingPopupState::FestivalConversionOf(const TALMOEngine::Building& building) {
    using KVBFestivalSystem::FestivalCommercialConversion;
    // Null stands both for no festival manager and for no matching activity, so callers need one
    // test.
    const auto* festivals = KVBFestivalSystem::FestivalSystemManager::InstanceIfAvailable();
    return festivals ? festivals->GetFirstActivity<FestivalCommercialConversion>(
                           [&building](const FestivalCommercialConversion& activity) {
                               // Matched by name and not by instance, so buildings that share a
                               // name share the conversion.
                               return activity.Props().BuildingName() == building.CachedName();
                           })
                     : nullptr;
}

KVBFestivalSystem::FestivalProfitBehaviour* BuildingPopupState::FestivalProfitBehaviour() const {
    // Null when the building is not a festival shop, and possibly for a shop without this
    // behaviour, so callers test the result.
    const auto* shop = _building.As<KVBFestivalSystem::CommercialFestivalBuilding>().Get();
    return shop ? shop->GetProfitBehaviour<KVBFestivalSystem::FestivalProfitBehaviour>() : nullptr;
}

void BuildingPopupState::BoostProduction() const {
    // The behaviour is looked up at the call and not kept, so it belongs to the building shown
    // now. A closed popup starts no video.
    if (auto* behaviour = FestivalProfitBehaviour(); behaviour && !Closed())
        behaviour->ShowVideoToBoostProduction();
}

void BuildingPopupState::FillProperties() const {
    const std::vector<KVBEnums::BuildingProperty> properties = _building->ShownProperties();
    // The rows are chosen before the loop fills them, from the same list, so each value has its
    // row.
    BuildingView().SetBuildingProperties(properties);
    for (const KVBEnums::BuildingProperty property : properties)
        BuildingView().SetInfoLine(property, GetValue(property), GetBonus(property));
    const auto* behaviour = FestivalProfitBehaviour();
    // Called without a behaviour too, with both flags false and a multiplier of 1, so that a boost
    // shown for an earlier building is cleared.
    BuildingView().SetProductionBoost(behaviour && behaviour->ProductionBoostAvailable(),
                                      behaviour && behaviour->ProductionBoostVideoAvailable(),
                                      behaviour ? behaviour->ProductionBoostMultiplier() : 1);
    // The icon below belongs to the festival profit row, so there is nothing to set when that row
    // is not shown.
    if (std::ranges::find(properties, KVBEnums::BuildingProperty::FestivalProfit) == properties.end())
        return;
    const auto conversion = FestivalConversionOf(*_building);
    const auto* icons = KVBFestivalSystem::FestivalCurrencyAssetCollection::InstanceIfAvailable();
    // Without a conversion or the icon collection, the row's icon is left as it is.
    if (conversion && icons)
        BuildingView().SetInfoLineIcon(KVBEnums::BuildingProperty::FestivalProfit,
                                       icons->GetAsset(conversion->Props().WalletCurrency()));
}

// `_building` is read before the popup closes and not after. Nothing is charged here; `instant` is
// passed on with the placement request.
void BuildingPopupState::BuyBuilding(bool instant) const {
    // Closing may bring this popup up again from the queue, for another building.
    BuildConfirmPopupRequest placement(_building->Owner().Source(), instant);
    PopupManager::Instance()->CloseRecursive(false);
    PopupManager::Instance()->RequestPopup(std::move(placement));
}

void BuildingPopupState::UpgradeBuilding(bool instant) {
    // A refusal is explained while the popup stays open; only an upgrade that can go ahead closes
    // it.
    if (!_kvbBuilding->CanUpgrade())
        UpgradeOffer::ExplainRefusal(*_kvbBuilding);
    else
        ClosePopup(Bind(_kvbBuilding, [building = _kvbBuilding, instant] {
            // This is handed to ClosePopup and not run here. The lambda has its own copies of the
            // handle and of `instant`, so it does not depend on what the popup's members hold by
            // then.
            instant ? building->UpgradeImmediately() : building->StartUpgrade();
        }));
}
