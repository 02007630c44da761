/*
 * Runs at most one festival at a time and remembers the completed ones, so that none is played
 * twice. It starts the first one in the list whose dates fit, relays the events of the current
 * one, and tries for the next as soon as that stops. After restoring, `ResolveDependencies` must
 * run before progress is made, because it connects the relays and removes completed festivals that
 * are no longer listed. `_completedFestivals` is what decides whether a festival was played, so it
 * is brought up to date before each attempt to start.
 */
#include "game/festival/core/FestivalDirector.h"

#include "game/festival/core/DateTimeWrapper.h"

namespace KVBFestivalSystem {

FestivalDirector::FestivalDirector(Properties& properties, IFestivalActivityFactory& activityFactory,
                                   IFestivalPhaseTransitionRequirementFactory& requirementFactory, StartGate mayStart)
    : _properties(properties), _activityFactory(activityFactory), _requirementFactory(requirementFactory),
      _mayStart(std::move(mayStart)) {}

FestivalDirector::FestivalDirector(KVB::StorageDictionary storage, Properties& properties,
                                   IFestivalActivityFactory& activityFactory,
                                   IFestivalPhaseTransitionRequirementFactory& requirementFactory, StartGate mayStart)
    : FestivalDirector(properties, activityFactory, requirementFactory, std::move(mayStart)) {
    // Kept whole, so `Serialize` writes its two keys into the dictionary that was loaded.
    _storage = storage;
    if (storage.Contains(CurrentFestivalKey)) {
        std::shared_ptr<Festival> festival = Restore(storage.GetStorageDict(CurrentFestivalKey), true);
        // A festival saved as current may come back without a phase, when part of its plan is
        // gone. It then counts as completed, which leaves room for a new one.
        if (festival && festival->IsActive())
            _currentFestival = std::move(festival);
        else if (festival)
            _completedFestivals.push_back(std::move(festival));
    }
    std::vector<std::shared_ptr<Festival>> completed =
        storage.GetModels(CompletedFestivalsKey, [&](KVB::StorageDictionary record) { return Restore(record, false); });
    // `Restore` gives null for a dropped festival, and the loops over this list dereference its
    // entries.
    std::erase(completed, nullptr);
    // One that was current when it could no longer be rebuilt ended before these were saved.
    completed.insert(completed.end(), _completedFestivals.begin(), _completedFestivals.end());
    _completedFestivals = std::move(completed);
}

FestivalDirector::~FestivalDirector() = default;

// A saved festival whose plan the file has lost part of is over: it keeps its wallet and cannot start again. One whose
// own base key is gone is dropped, with the rest of the completed festivals that the file no longer lists.
std::shared_ptr<Festival> FestivalDirector::Restore(KVB::StorageDictionary storage, bool isCurrent) {
    try {
        return std::make_shared<Festival>(storage, _properties, _activityFactory, _requirementFactory);
    } catch (const FestivalRestoreError& error) {
        const std::string baseKey = storage.Get(Festival::BaseKeyKey, "unknown");
        if (!_properties.HasProperties(baseKey, "festival")) {
            if (isCurrent)
                Log::Error("The saved festival '{}' is no longer in the balance file, and is dropped.", baseKey);
            return nullptr;
        }
        Log::Error("The saved festival '{}' cannot be restored, and ends: {}", baseKey, error.what());
        // Without the phase key the constructor skips rebuilding the phase, so the second attempt
        // needs just the festival's own properties, which were found above.
        storage.Remove(Festival::CurrentPhaseKey);
        return std::make_shared<Festival>(storage, _properties, _activityFactory, _requirementFactory);
    }
}

// Completed festivals are pruned before a start is tried, and a start is tried only without a
// current festival. A restored current one is merely relayed: it raises no started event.
void FestivalDirector::ResolveDependencies() {
    if (_currentFestival)
        _currentFestival->ResolveDependencies();
    for (const auto& festival : _completedFestivals)
        festival->ResolveDependencies();
    const auto& known = _properties.FestivalSystemProperties().FestivalProperties();
    // Goes by the festivals the system lists now, so a plan that still exists but is no longer
    // listed is dropped too.
    std::erase_if(_completedFestivals, [&](const std::shared_ptr<Festival>& festival) {
        return !festival->Props() || std::ranges::none_of(known, [&](const auto& properties) {
            return properties->BaseKey() == festival->Props()->BaseKey();
        });
    });
    if (_currentFestival)
        Relay(*_currentFestival);
    else
        TryStartingFestival();
}

// Without a current festival each call is another attempt to start one, which is how a festival
// begins when its date arrives during play. The local share keeps the festival alive if this
// progress ends it.
void FestivalDirector::ProgressFestival() {
    if (!_currentFestival)
        TryStartingFestival();
    else if (const std::shared_ptr<Festival> festival = _currentFestival; festival->IsActive())
        festival->ProgressFestival();
}

void FestivalDirector::TryStartingFestival() {
    // An empty gate counts as permission.
    if (_mayStart && !_mayStart())
        return;
    if (_currentFestival) {
        Log::Warning("Cannot start a new festival, there is already an active festival.");
        return;
    }
    const DateTime now = DateTimeWrapper::UtcNow();
    // The order of the list decides between festivals that overlap. The start is inclusive and the
    // expiry exclusive: with 10:00 to 12:00, a festival can start at 10:00 sharp but not at 12:00.
    for (const auto& properties : _properties.FestivalSystemProperties().FestivalProperties()) {
        const bool played = std::ranges::any_of(_completedFestivals, [&](const auto& festival) {
            return festival->Props() && festival->Props()->BaseKey() == properties->BaseKey();
        });
        if (!played && properties->StartDate() <= now && now < properties->ExpireDate()) {
            StartFestival(properties);
            return;
        }
    }
}

void FestivalDirector::StartFestival(std::shared_ptr<FestivalProperties> properties) {
    _currentFestival = Festival::Start(std::move(properties), _activityFactory, _requirementFactory);
    const std::shared_ptr<Festival> festival = _currentFestival;
    // Relayed after `Start` returns, so the initial currency and the first phase are not passed on
    // as changes; the started event announces them together. The local share keeps the festival
    // valid should a handler end it.
    Relay(*festival);
    FestivalStartedEvent(*festival);
}

void FestivalDirector::Relay(Festival& festival) {
    // Drops the subscriptions to an earlier festival, so listeners of the director hear from one
    // festival at a time.
    _relays.clear();
    _relays.push_back(festival.FestivalPhaseChangedEvent.Subscribe(
        Bind(this, [this](Festival& changed, FestivalPhase* oldPhase, FestivalPhase* newPhase) {
            FestivalPhaseChangedEvent(changed, oldPhase, newPhase);
        })));
    _relays.push_back(festival.FestivalStoppedEvent.Subscribe(Bind(this, &FestivalDirector::OnFestivalStopped)));
    _relays.push_back(festival.Wallet().BalanceChangedEvent.Subscribe(
        Bind(this, [this](const FestivalCurrencies& oldBalance, const FestivalCurrencies& newBalance,
                          EarnSource source) { BalanceChangedEvent(oldBalance, newBalance, source); })));
}

// Called from within the festival's own stopped event. The festival joins the completed list
// before the next start is tried, or it could be chosen again, and `_currentFestival` is cleared
// first because the attempt gives up while one is set.
void FestivalDirector::OnFestivalStopped(Festival& festival) {
    _relays.clear();
    const std::shared_ptr<Festival> ended = festival.shared_from_this();
    _completedFestivals.push_back(ended);
    if (_currentFestival == ended)
        _currentFestival.reset();
    FestivalStoppedEvent(*ended);
    // Comes after the event, so listeners hear of the end before the start of a successor.
    TryStartingFestival();
}

// Joins the current festival's notifications with those announcing festivals that have yet to
// start.
FestivalNotifications FestivalDirector::GetNotifications(const CreateFestivalNotification& create,
                                                         const FestivalLocalizer& localizer) const {
    FestivalNotifications notifications;
    if (_currentFestival)
        notifications = _currentFestival->GetNotifications(create, localizer);
    const DateTime now = DateTimeWrapper::UtcNow();
    for (const auto& festival : _properties.FestivalSystemProperties().FestivalProperties()) {
        if (festival->StartDate() < now)
            continue;
        for (const auto& notification : festival->PreFestivalNotifications()) {
            // The offset counts from the start of the festival. If that is 3600 seconds away, an
            // offset of -600 gives a delay of 3000, while -7200 gives -3600 and is skipped. The
            // cast drops fractions, so a notification due in less than a second is skipped as
            // well.
            const DateTime fireTime = festival->StartDate() + TimeSpan::FromSeconds(notification->ElapsedSeconds());
            const int delay = static_cast<int>((fireTime - now).TotalSeconds());
            if (delay <= 0)
                continue;
            std::vector<KVB::Translation::LocalizedString> args;
            for (const std::string& key : notification->StringReferenceArgs())
                args.push_back(localizer.TranslateArg(key));
            notifications.push_back(create(NotificationNumbers::FestivalId, NotificationNumbers::GeneralChannel, delay,
                                           localizer.Translate(notification->StringReference(), args)));
        }
    }
    return notifications;
}

KVB::StorageDictionary FestivalDirector::Serialize() {
    // Removes the key when no festival runs; otherwise the last one would be restored as current.
    _storage.SetOrRemove(CurrentFestivalKey, _currentFestival);
    _storage.Set(CompletedFestivalsKey, _completedFestivals);
    return _storage;
}

} // namespace KVBFestivalSystem
