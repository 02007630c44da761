/*
 * Shows a character message once by moving it from NotShown through Showing to Shown. A phase
 * change or a restore leads to TryShow, which waits for the world map to close and then lets the
 * subclass request its popup. The popup's callbacks end in MarkAsShown, which runs the subclass's
 * follow-up and raises MessageShownEvent.
 */
#include "game/festival/activities/FestivalCharacterMessage.h"

#include "game/city/world_map/WorldMapController.h"
#include "game/festival/core/Festival.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/festival/popups/characters/FestivalCharacterPopupRequests.h"
#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupRequest.h"
#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/festival/requirements/FestivalDeliveryRequirement.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shell/lifecycle/KVBSessionRestarter.h"

namespace KVBFestivalSystem {

// A new message only listens here; it asks for its popup once a phase that contains it begins.
FestivalMessageActivity::FestivalMessageActivity(std::shared_ptr<FestivalActivityProperties> properties,
                                                 Festival& festival)
    : FestivalActivity(std::move(properties)), _festival(&festival) {
    _phaseSubscription =
        festival.FestivalPhaseChangedEvent.Subscribe(Bind(this, &FestivalMessageActivity::OnPhaseChanged));
}

// No festival is known yet, so nothing is subscribed until ResolveDependencies or Setup is called.
FestivalMessageActivity::FestivalMessageActivity(KVB::StorageDictionary storage,
                                                 std::shared_ptr<FestivalActivityProperties> properties)
    : FestivalActivity(std::move(properties), storage) {
    // One that was on screen when the game ended shows again.
    const auto saved = static_cast<State>(storage.Get(StateKey, 0));
    // A saved Showing (1) becomes NotShown, as TryShow would otherwise turn it away. Unknown
    // numbers end up there too.
    _state = saved == State::Shown ? State::Shown : State::NotShown;
}

FestivalMessageActivity::~FestivalMessageActivity() = default;

void FestivalMessageActivity::ResolveDependencies(const IDependencies& dependencies) {
    // The reference cast throws std::bad_cast if the caller passes another kind of dependencies.
    Setup(dynamic_cast<const Dependencies&>(dependencies).Festival);
}

void FestivalMessageActivity::Setup(Festival& festival) {
    _festival = &festival;
    // A message already shown needs no subscriptions, as it has nothing left to do.
    if (_state == State::Shown)
        return;
    _phaseSubscription =
        festival.FestivalPhaseChangedEvent.Subscribe(Bind(this, &FestivalMessageActivity::OnPhaseChanged));
    // The phase may have begun before the save, in which case no change event would come to
    // trigger this.
    TryShow();
}

KVB::StorageDictionary FestivalMessageActivity::Serialize() {
    KVB::StorageDictionary storage = FestivalActivity::Serialize();
    storage.Set(StateKey, static_cast<std::int32_t>(_state));
    return storage;
}

// Either phase may be null. The new one is tested first, so a message that belongs to both phases
// keeps listening.
void FestivalMessageActivity::OnPhaseChanged(Festival& /*festival*/, FestivalPhase* oldPhase, FestivalPhase* newPhase) {
    if (newPhase && newPhase->HasActivity(*this))
        TryShow();
    else if (oldPhase && oldPhase->HasActivity(*this))
        StopListening();
}

void FestivalMessageActivity::StopListening() {
    _phaseSubscription.Cancel();
    _worldMapSubscription.Cancel();
}

void FestivalMessageActivity::TryShow() {
    // Also turns away Showing, so a repeated trigger does not queue a second popup.
    if (_state != State::NotShown)
        return;
    // With the map open the state stays NotShown, and OnWorldMapVisibility tries again once it
    // closes.
    if (WorldMapController* map = WorldMapController::InstanceIfAvailable(); map && map->IsWorldMapVisible()) {
        _worldMapSubscription =
            map->WorldMapVisibilityEvent.Subscribe(Bind(this, &FestivalMessageActivity::OnWorldMapVisibility));
        return;
    }
    // Set before the request, so that a trigger arriving during it finds the message already under
    // way.
    _state = State::Showing;
    RequestPopup();
}

void FestivalMessageActivity::OnWorldMapVisibility(bool visible) {
    if (visible)
        return;
    // Cancelled before the retry, because TryShow may subscribe anew and a later cancel would drop
    // that subscription.
    _worldMapSubscription.Cancel();
    TryShow();
}

void FestivalMessageActivity::MarkAsShown() {
    // An answer and the closing of the popup can both arrive here; only the first has any effect.
    if (_state == State::Shown)
        return;
    // The follow-up or a listener may release the last other reference, and the event is a member
    // of this object. This requires the activity to be owned by a shared_ptr.
    const std::shared_ptr<FestivalActivity> keepAlive = shared_from_this();
    _state = State::Shown;
    OnShown();
    MessageShownEvent(*this);
}

void FestivalMessageActivity::OnPopupClosed() {
    // Returning early leaves the state at Showing, which the storage constructor turns back into
    // NotShown.
    if (const KVBSessionRestarter* restarter = KVBSessionRestarter::InstanceIfAvailable();
        restarter && restarter->IsClosingPopups())
        return;
    MarkAsShown();
}

void FestivalCharacterMessage::RequestPopup() {
    PopupManager* popups = PopupManager::InstanceIfAvailable();
    if (!popups)
        return;
    // One action serves two of the popup's callbacks, so either leads to the same result; closing
    // goes through OnPopupClosed for its restart check.
    const Action shown = Bind(this, &FestivalCharacterMessage::MarkAsShown);
    popups->RequestPopup(FestivalBuildingIntroPopupRequest(Props().Character(), Props().ConcattedMessage(),
                                                           FestivalBuildingIntroPopupIconType::None, shown, shown,
                                                           Bind(this, &FestivalCharacterMessage::OnPopupClosed)));
}

void FestivalCharacterMessage::OnShown() {
    if (!Props().OpenFestivalPopupAfterMessages())
        return;
    // The festival popup, opened on its delivery tab, is the fallback when the building popup
    // cannot be requested.
    if (!FestivalBuildingPopupRequest::DoRequestIfAvailable())
        FestivalPopupRequest::DoRequestIfAvailable(FestivalPopupTab::Delivery);
}

void FestivalCharacterDeliveryIntroMessage::RequestPopup() {
    PopupManager* popups = PopupManager::InstanceIfAvailable();
    if (!popups)
        return;
    // Without a manager the popup is still requested, with a null requirement.
    const FestivalSystemManager* manager = FestivalSystemManager::InstanceIfAvailable();
    popups->RequestPopup(FestivalDeliveryIntroPopupRequest(
        manager ? manager->GetFirstRequirement<FestivalDeliveryRequirement>() : nullptr, _props,
        Bind(this, &FestivalCharacterDeliveryIntroMessage::OnPopupClosed)));
}

} // namespace KVBFestivalSystem
