/*
 * Moves a festival through its phases and keeps its wallet across them. When the current phase
 * reports a completed transition, the next phase is built with the activities it shares with the
 * old one, or the festival ends if there is none. A new festival comes from `Start`; a restored
 * one is constructed from storage and then needs `ResolveDependencies`, which also subscribes to
 * its phase. A festival without a current phase has ended.
 */
#include "game/festival/core/Festival.h"

#include "game/analytics/Analytics.h"

namespace KVBFestivalSystem {

Festival::Festival(NewFestival, std::shared_ptr<FestivalProperties> properties,
                   IFestivalActivityFactory& activityFactory,
                   IFestivalPhaseTransitionRequirementFactory& requirementFactory)
    : _props(std::move(properties)), _wallet(std::make_unique<FestivalWallet>()), _activityFactory(activityFactory),
      _requirementFactory(requirementFactory) {}

std::shared_ptr<Festival> Festival::Start(std::shared_ptr<FestivalProperties> properties,
                                          IFestivalActivityFactory& activityFactory,
                                          IFestivalPhaseTransitionRequirementFactory& requirementFactory) {
    auto festival =
        std::make_shared<Festival>(NewFestival(), std::move(properties), activityFactory, requirementFactory);
    // Paid before the first phase is built, so the phase finds the currency in the wallet, and
    // past the hard cap, so the full amount arrives.
    festival->_wallet->EarnIgnoreHardCap(festival->_props->InitialWalletCurrency());
    KVB::Analytics::FestivalStart(festival->_props->BaseKey());
    festival->SetCurrentPhase(
        FestivalPhase::Build(festival->_props->StartPhase(), *festival, activityFactory, requirementFactory, {}));
    return festival;
}

Festival::Festival(KVB::StorageDictionary storage, Properties& properties, IFestivalActivityFactory& activityFactory,
                   IFestivalPhaseTransitionRequirementFactory& requirementFactory)
    : _wallet(std::make_unique<FestivalWallet>(storage.GetStorageDict(WalletKey))), _activityFactory(activityFactory),
      _requirementFactory(requirementFactory), _storage(storage) {
    const std::string baseKey = storage.Get(BaseKeyKey, "unknown");
    _props = properties.GetProperties<FestivalProperties>(baseKey);
    if (!_props)
        throw FestivalRestoreError(fmt::format("The festival '{}' is gone.", baseKey));
    // A missing phase is not an error: it is how an ended festival is saved.
    if (storage.Contains(CurrentPhaseKey))
        _currentPhase = std::make_shared<FestivalPhase>(storage.GetStorageDict(CurrentPhaseKey), properties,
                                                        activityFactory, requirementFactory);
}

// Subscribes directly instead of through `SetCurrentPhase`, since a restored phase is no change
// and must not raise the changed event.
void Festival::ResolveDependencies() {
    if (!_currentPhase)
        return;
    _currentPhase->ResolveDependencies(*this);
    _phaseSubscription =
        _currentPhase->TransitionCompletedEvent.Subscribe(Bind(this, &Festival::OnTransitionCompleted));
}

void Festival::ProgressFestival() {
    // The local share keeps the phase alive while it runs, as its progress may complete a
    // transition that replaces `_currentPhase`.
    if (const std::shared_ptr<FestivalPhase> phase = _currentPhase)
        phase->ProgressFestival();
}

// Cancels the old subscription first, so the phase being left can no longer trigger a change. The
// old phase is held until the end because the event hands out a plain pointer to it.
void Festival::SetCurrentPhase(std::shared_ptr<FestivalPhase> phase) {
    _phaseSubscription.Cancel();
    const std::shared_ptr<FestivalPhase> oldPhase = std::exchange(_currentPhase, std::move(phase));
    // A handler of the events below may drop the last outside share, as when the director lets go
    // of an ended festival. This one keeps the object alive until the method returns.
    const std::shared_ptr<Festival> keepAlive = shared_from_this();
    if (const std::shared_ptr<FestivalPhase> newPhase = _currentPhase) {
        _phaseSubscription = newPhase->TransitionCompletedEvent.Subscribe(Bind(this, &Festival::OnTransitionCompleted));
        const FestivalPhaseProperties& props = newPhase->Props();
        // Applied before the event, so handlers see the new limits. A phase that lacks either cap
        // leaves the wallet's limits as they were.
        if (props.WalletHardCap() && props.WalletSoftCap())
            _wallet->ApplyCapacities(*props.WalletHardCap(), *props.WalletSoftCap());
        FestivalPhaseChangedEvent(*this, oldPhase.get(), newPhase.get());
    } else {
        FestivalStoppedEvent(*this);
    }
}

void Festival::OnTransitionCompleted(FestivalPhase& phase, FestivalPhaseTransition& transition) {
    if (&phase != _currentPhase.get()) {
        Log::Error("[Festival] Phase '{}' attempted to transition while Phase '{}' is the active phase! - Ignoring the "
                   "event.",
                   phase.Props().BaseKey(), _currentPhase ? _currentPhase->Props().BaseKey() : "");
        return;
    }
    // `SetCurrentPhase` replaces the member, while the phase and its transition are still in use
    // by this call.
    const std::shared_ptr<FestivalPhase> current = _currentPhase;
    if (!transition.Props().AnalyticsEventName().empty())
        KVB::Analytics::LogEvent(transition.Props().AnalyticsEventName());
    const std::shared_ptr<FestivalPhaseProperties>& next = transition.Props().NextPhase();
    if (!next) {
        SetCurrentPhase(nullptr);
        return;
    }
    // Picks the running activities whose base key the next phase also lists. If the current phase
    // has A and B and the next lists B and C, just B is handed over, with its counters.
    std::vector<std::shared_ptr<FestivalActivity>> carried;
    for (const auto& activity : current->Activities())
        if (std::ranges::any_of(next->Activities(), [&](const auto& properties) {
                return properties->BaseKey() == activity->PropertiesBaseKey();
            }))
            carried.push_back(activity);
    SetCurrentPhase(FestivalPhase::Build(next, *this, _activityFactory, _requirementFactory, std::move(carried)));
}

FestivalNotifications Festival::GetNotifications(const CreateFestivalNotification& create,
                                                 const FestivalLocalizer& localizer) const {
    return _currentPhase ? _currentPhase->GetNotifications(create, localizer) : FestivalNotifications();
}

KVB::StorageDictionary Festival::Serialize() {
    _storage.Set(BaseKeyKey, _props->BaseKey());
    // Removes the key once the festival has ended, which the restoring constructor reads as ended.
    _storage.SetOrRemove(CurrentPhaseKey, _currentPhase);
    _storage.Set(WalletKey, *_wallet);
    return _storage;
}

} // namespace KVBFestivalSystem
