#pragma once

#include "game/festival/core/Festival.h"

namespace KVBFestivalSystem {

/// Decides which festival runs: after the tutorial, the first of the balance file whose window holds the present and
/// that has not been played. Keeps the ended ones, and passes the running one's events on to the rest of the game.
class FestivalDirector final : public Tracked, public KVB::ICanSerialize, public IHaveFestivalNotifications {
public:
    static constexpr std::string_view CurrentFestivalKey = "CurrentFestival";
    static constexpr std::string_view CompletedFestivalsKey = "CompletedFestivals";

    using EarnSource = FestivalWallet::EarnSource;
    /// Whether festivals may start; the game asks its tutorial.
    using StartGate = std::function<bool()>;

    FestivalDirector(Properties& properties, IFestivalActivityFactory& activityFactory,
                     IFestivalPhaseTransitionRequirementFactory& requirementFactory, StartGate mayStart);
    /// Must be followed by `ResolveDependencies`. A festival that the file can no longer rebuild is logged and ended,
    /// or dropped when the file lacks the festival itself.
    FestivalDirector(KVB::StorageDictionary storage, Properties& properties, IFestivalActivityFactory& activityFactory,
                     IFestivalPhaseTransitionRequirementFactory& requirementFactory, StartGate mayStart);
    ~FestivalDirector() override;

    void ResolveDependencies();
    /// Once a second: starts a festival that is due, or lets the running phase look for a way out.
    void ProgressFestival();

    /// Null while none runs.
    Festival* CurrentFestival() const { return _currentFestival.get(); }
    const std::shared_ptr<Festival>& SharedCurrentFestival() const { return _currentFestival; }
    const std::vector<std::shared_ptr<Festival>>& CompletedFestivals() const { return _completedFestivals; }

    FestivalNotifications GetNotifications(const CreateFestivalNotification& create,
                                           const FestivalLocalizer& localizer) const override;
    KVB::StorageDictionary Serialize() override;

    Event<Festival&> FestivalStartedEvent;
    Event<Festival&> FestivalStoppedEvent;
    Event<Festival&, FestivalPhase*, FestivalPhase*> FestivalPhaseChangedEvent;
    Event<const FestivalCurrencies&, const FestivalCurrencies&, EarnSource> BalanceChangedEvent;

private:
    void TryStartingFestival();
    void StartFestival(std::shared_ptr<FestivalProperties> properties);
    void Relay(Festival& festival);
    void OnFestivalStopped(Festival& festival);
    std::shared_ptr<Festival> Restore(KVB::StorageDictionary storage, bool isCurrent);

    Properties& _properties;
    IFestivalActivityFactory& _activityFactory;
    IFestivalPhaseTransitionRequirementFactory& _requirementFactory;
    StartGate _mayStart;
    std::shared_ptr<Festival> _currentFestival;
    std::vector<std::shared_ptr<Festival>> _completedFestivals;
    std::vector<Subscription> _relays;
    KVB::StorageDictionary _storage;
};

} // namespace KVBFestivalSystem
