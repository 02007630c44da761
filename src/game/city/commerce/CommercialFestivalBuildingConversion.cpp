// The festival's part in a shop: offering itself for conversion, making festival currency while converted, and going
// back to cash when the conversion activity ends.

#include "game/city/commerce/CommercialFestivalBuilding.h"

#include "game/city/commerce/FestivalProfitBehaviour.h"
#include "game/economy/KVBGameState.h"
#include "game/festival/activities/FestivalCommercialConversion.h"
#include "game/festival/buildings/FestivalShopIcons.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/festival/popups/characters/FestivalCharacterPopupRequests.h"
#include "game/festival/popups/characters/FestivalCommercialConversionPopupRequest.h"
#include "game/interface/buildings/BuildingPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/world/icons/GridTileIconManager.h"

namespace KVBFestivalSystem {

namespace {

// Null when there is no festival system, so callers test it before use.
FestivalSystemManager* Manager() {
    return FestivalSystemManager::InstanceIfAvailable();
}

} // namespace

// Looks the activity up afresh by building name, so it also answers for a preview that has not
// joined the festival system and holds no activity of its own.
std::shared_ptr<FestivalCommercialConversion> CommercialFestivalBuilding::GetFestivalActivity() const {
    const FestivalSystemManager* manager = Manager();
    if (!manager)
        return nullptr;
    return manager->GetFirstActivity<FestivalCommercialConversion>(
        [this](const FestivalCommercialConversion& activity) {
            return activity.Props().BuildingName() == CachedName();
        });
}

bool CommercialFestivalBuilding::IsUnlocked() const {
    const Handle<KVBGameState> state = KVBGameState::Instance();
    // A festival opens its shop early. With a first unlock level of 12, a player at level 8 gets
    // true while the activity exists; from level 12 on the base class decides.
    if (!UnlockLevels().empty() && state && state->Level() < UnlockLevels().front() && GetFestivalActivity())
        return true;
    return KVBBuilding::IsUnlocked();
}

// True implies that _festivalActivity is set, and the methods that test this first dereference it
// without another check.
bool CommercialFestivalBuilding::CanConvertToFestivalBuilding() const {
    return !_isConvertedForFestival && _festivalActivity && !_festivalActivity->MaxConversionsReached() &&
           !IsUpgrading() && (!Activatable() || Activated()) && State() == BuildingState::Normal;
}

bool CommercialFestivalBuilding::CanSpendToConvertToFestivalBuiding(std::optional<FestivalCurrency>& missing) const {
    const FestivalSystemManager* manager = Manager();
    const Festival* festival = manager ? manager->CurrentFestival() : nullptr;
    // An unset `missing` tells the caller that there is no price to compare, unlike an empty one,
    // which means that the wallet can pay. For a cost of 50 and a balance of 30 in one currency,
    // it holds 20.
    if (!_festivalActivity || !festival) {
        missing.reset();
        return false;
    }
    missing = festival->Wallet().Balance().MissingCurrency(_festivalActivity->Props().ConversionCost());
    return missing->IsEmpty();
}

bool CommercialFestivalBuilding::ConvertToFestivalBuilding() {
    if (!CanConvertToFestivalBuilding()) {
        Log::Warning("Cannot convert '{}' to a Festival Building.", CachedName());
        return true;
    }
    const FestivalSystemManager* manager = Manager();
    Festival* festival = manager ? manager->CurrentFestival() : nullptr;
    // Paying is the last step that can fail. After it the conversion runs through to the end, so
    // currency is not spent for nothing.
    if (!festival || !festival->Wallet().SpendCurrencies(_festivalActivity->Props().ConversionCost()))
        return false;
    // Set before the activity counts the conversion, so that an icon update from here on finds the
    // shop no longer convertible.
    _isConvertedForFestival = true;
    _iconCountSubscription.Cancel();
    _festivalActivity->IncreaseConversionCount();

    // The cash round is stopped and its handlers removed before it is stored, so the outgoing
    // behaviour can no longer save the record or react to clicks. What it writes to _storage is
    // what the return to cash and ProfitPerHourBeforeConversion read.
    if (auto* commercial = GetProfitBehaviour<CommercialProfitBehaviour>()) {
        commercial->StopProfitRoutine();
        _profitBehaviour->ProfitStartedEvent.Clear();
        _profitBehaviour->ProfitGeneratedEvent.Clear();
        _profitBehaviour->ProfitCollectedEvent.Clear();
        _profitBehaviour->IconClickedEvent.Clear();
        commercial->Serialize(_storage);
        Icons().RemoveIcon(KVBEnums::GridTileIconType::Profit);
        Icons().RemoveIcon(KVBEnums::GridTileIconType::LowProfit);
    }
    // Empty storage makes the festival production begin afresh; after loading, the saved storage
    // is passed instead.
    SetUpFestivalProfitBehaviour({});
    // Saved here because StartProfitWhenNormal may start nothing, and then no event would store
    // the conversion.
    SaveRecord();
    StartProfitWhenNormal();
    UpdateFestivalActivityIcon();
    return true;
}

// May be called at several points of the shop's life. Once a director is held it returns at once,
// so the events are not subscribed twice.
void CommercialFestivalBuilding::JoinFestivalSystem() {
    FestivalSystemManager* manager = Manager();
    if (!manager || _festivalDirector)
        return;
    // While the festival system is still loading, its activities cannot be judged: a converted
    // shop would seem to have lost its festival and go back to cash.
    if (manager->HasDeserialized())
        OnFestivalSystemManagerHasDeserialized();
    else
        _managerSubscription = manager->HasDeserializedEvent.Subscribe(
            Bind(this, &CommercialFestivalBuilding::OnFestivalSystemManagerHasDeserialized));
}

void CommercialFestivalBuilding::OnFestivalSystemManagerHasDeserialized() {
    _managerSubscription.Cancel();
    FestivalSystemManager* manager = Manager();
    if (!manager || !manager->FestivalDirector())
        return;
    FestivalDirector& director = *manager->FestivalDirector();
    _festivalDirector = &director;
    _directorSubscriptions.clear();
    _directorSubscriptions.push_back(
        director.FestivalStartedEvent.Subscribe(Bind(this, [this](Festival&) { EvaluateFestivalActivity(); })));
    _directorSubscriptions.push_back(
        director.FestivalStoppedEvent.Subscribe(Bind(this, [this](Festival&) { EvaluateFestivalActivity(); })));
    _directorSubscriptions.push_back(director.FestivalPhaseChangedEvent.Subscribe(
        Bind(this, [this](Festival&, FestivalPhase*, FestivalPhase*) { EvaluateFestivalActivity(); })));

    // Taken directly instead of through EvaluateFestivalActivity, which reacts to a change and
    // would not restore a conversion that was saved.
    _festivalActivity = GetFestivalActivity();
    if (_isConvertedForFestival && _festivalActivity) {
        // SetUpBehaviours left the profit behaviour out for a converted shop, and here it is
        // supplied. A shop without staff has no behaviours yet and gets none.
        if (_employeesBehaviour && !_profitBehaviour) {
            SetUpFestivalProfitBehaviour(_storage);
            StartProfitWhenNormal();
        }
        return;
    }
    if (_isConvertedForFestival) {
        // The festival ended while the game was closed: the cash round that was saved at the conversion resumes.
        _isConvertedForFestival = false;
        if (_employeesBehaviour && !_profitBehaviour) {
            SetUpCommercialProfitBehaviour(_storage);
            StartProfitWhenNormal();
        }
    } else if (_festivalActivity) {
        // Only a shop that can still be converted listens for the count, since a change may free
        // an icon for it.
        _iconCountSubscription = _festivalActivity->ConversionIconCountChangedEvent.Subscribe(
            Bind(this, &CommercialFestivalBuilding::UpdateFestivalActivityIcon));
    }
    UpdateFestivalActivityIcon();
}

// Acts when the activity appears or disappears. If it is there both before and after, or neither,
// the event concerns something else and nothing changes.
void CommercialFestivalBuilding::EvaluateFestivalActivity() {
    if (!_festivalDirector) {
        Log::Warning("Cannot Evaluate Festival Activity because there is no Festival Director available.");
        return;
    }
    const std::shared_ptr<FestivalCommercialConversion> activity = GetFestivalActivity();
    if (_festivalActivity && !activity) {
        // Must precede the reset, as the icon is handed back to the activity that granted it.
        ReleaseConversionIcon(false);
        _iconCountSubscription.Cancel();
        _festivalActivity.reset();
        if (_isConvertedForFestival) {
            ReturnToCommercialProduction();
            return;
        }
    } else if (!_festivalActivity && activity) {
        _festivalActivity = activity;
        if (!_isConvertedForFestival)
            _iconCountSubscription = _festivalActivity->ConversionIconCountChangedEvent.Subscribe(
                Bind(this, &CommercialFestivalBuilding::UpdateFestivalActivityIcon));
    } else {
        return;
    }
    UpdateFestivalActivityIcon();
}

// Reverses the conversion: the festival behaviour stores its part and is removed, then a cash
// behaviour is built from the values that were stored when the shop was converted.
void CommercialFestivalBuilding::ReturnToCommercialProduction() {
    _isConvertedForFestival = false;
    if (auto* festival = GetProfitBehaviour<FestivalProfitBehaviour>()) {
        festival->PrepareForReplacement();
        festival->Serialize(_storage);
    }
    // Removed first, so that two profit behaviours do not work on the same staff.
    _profitBehaviour.reset();
    if (_employeesBehaviour) {
        SetUpCommercialProfitBehaviour(_storage);
        StartProfitWhenNormal();
    }
    SaveRecord();
}

// Brings the icon in line with the shop's state and can be called at any time. The activity may
// refuse an icon; one that was granted is kept without asking again, so two updates in a row push
// once and the later release pops once.
void CommercialFestivalBuilding::UpdateFestivalActivityIcon() {
    if (CanConvertToFestivalBuilding() && (_showsConversionIcon || _festivalActivity->PushConversionIcon())) {
        _showsConversionIcon = true;
        ShopIcons::ShowConversion(Icons(), _festivalActivity->Props().Character(),
                                  Bind(this, &CommercialFestivalBuilding::OnFestivalCommercialConversionIconClicked));
        return;
    }
    ReleaseConversionIcon(false);
    Icons().RemoveIcon(KVBEnums::GridTileIconType::FestivalCommercialConversion);
}

void CommercialFestivalBuilding::ReleaseConversionIcon(bool silent) {
    // The flag is cleared before the activity is told, so a nested call made in response finds
    // nothing to release and the icon is not given back twice.
    if (!std::exchange(_showsConversionIcon, false))
        return;
    if (_festivalActivity)
        _festivalActivity->PopConversionIcon(silent);
}

void CommercialFestivalBuilding::OnFestivalCommercialConversionIconClicked() {
    // The shop may have changed since the icon was drawn, for instance by starting an upgrade. The
    // click then just refreshes the icon.
    if (!CanConvertToFestivalBuilding()) {
        UpdateFestivalActivityIcon();
        return;
    }
    PopupManager* popups = PopupManager::InstanceIfAvailable();
    if (!popups)
        return;
    const FestivalCommercialConversionProperties& props = _festivalActivity->Props();
    if (_festivalActivity->IntroMessageShown() || !props.IntroMessage()) {
        popups->RequestPopup(FestivalCommercialConversionPopupRequest(*this, _festivalActivity->SharedProps()));
        return;
    }
    // Held weakly because the activity can end while the message is open; closing it then does
    // nothing. Otherwise the message is marked as shown and this method runs again, now going
    // straight to the conversion popup.
    const std::weak_ptr<FestivalCommercialConversion> activity = _festivalActivity;
    popups->RequestPopup(FestivalCharacterMessagePopupRequest(
        props.Character(), props.IntroMessage()->FormattedMessage(), Bind(this, [this, activity] {
            if (const auto intro = activity.lock()) {
                intro->MarkIntroMessageAsShown();
                OnFestivalCommercialConversionIconClicked();
            }
        })));
}

void CommercialFestivalBuilding::OnFestivalProductionBoostIconClicked() {
    if (PopupManager* popups = PopupManager::InstanceIfAvailable())
        popups->RequestPopup(BuildingPopupRequest(this, KVBEnums::BuildingPopupContent::Info));
}

// Subscriptions to the icon count go first, so that releasing the icon does not call back into a
// shop that is being destroyed. The activity is let go only after the release, which needs it.
void CommercialFestivalBuilding::DropFestivalLinks() {
    _managerSubscription.Cancel();
    _iconCountSubscription.Cancel();
    ReleaseConversionIcon(true);
    _festivalActivity.reset();
    _directorSubscriptions.clear();
    _festivalDirector = nullptr;
}

} // namespace KVBFestivalSystem
