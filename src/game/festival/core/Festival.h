#pragma once

#include "game/festival/core/FestivalPhase.h"
#include "game/festival/wallet/FestivalWallet.h"

namespace KVBFestivalSystem {

/// One running or ended festival: its plan, its wallet and its current phase.
class Festival final : public Tracked,
                       public KVB::ICanSerialize,
                       public IHaveFestivalNotifications,
                       public std::enable_shared_from_this<Festival> {
public:
    static constexpr std::string_view BaseKeyKey = "FestivalBaseKey";
    static constexpr std::string_view CurrentPhaseKey = "CurrentPhase";
    static constexpr std::string_view WalletKey = "FestivalWallet";

private:
    struct NewFestival {};

public:
    /// Only for `Start`.
    Festival(NewFestival, std::shared_ptr<FestivalProperties> properties, IFestivalActivityFactory& activityFactory,
             IFestivalPhaseTransitionRequirementFactory& requirementFactory);

    /// A new festival with its initial currency, in its first phase. `Start` makes one, since its phases need a share
    /// in it.
    static std::shared_ptr<Festival> Start(std::shared_ptr<FestivalProperties> properties,
                                           IFestivalActivityFactory& activityFactory,
                                           IFestivalPhaseTransitionRequirementFactory& requirementFactory);
    /// Throws `FestivalRestoreError` for a base key the file lacks; `Props` is then still set when the festival's own
    /// key is there.
    Festival(KVB::StorageDictionary storage, Properties& properties, IFestivalActivityFactory& activityFactory,
             IFestivalPhaseTransitionRequirementFactory& requirementFactory);

    /// Null only for a restored festival whose base key the file lacks.
    const FestivalProperties* Props() const { return _props.get(); }
    const std::shared_ptr<FestivalProperties>& SharedProps() const { return _props; }
    FestivalWallet& Wallet() { return *_wallet; }
    const FestivalWallet& Wallet() const { return *_wallet; }
    /// Null once it has ended.
    FestivalPhase* CurrentPhase() const { return _currentPhase.get(); }
    const std::shared_ptr<FestivalPhase>& SharedCurrentPhase() const { return _currentPhase; }
    bool IsActive() const { return static_cast<bool>(_currentPhase); }

    void ResolveDependencies();
    void ProgressFestival();

    FestivalNotifications GetNotifications(const CreateFestivalNotification& create,
                                           const FestivalLocalizer& localizer) const override;
    KVB::StorageDictionary Serialize() override;

    Event<Festival&> FestivalStoppedEvent;
    /// The old phase is null for the first one, and there is none for the end.
    Event<Festival&, FestivalPhase*, FestivalPhase*> FestivalPhaseChangedEvent;

private:
    void SetCurrentPhase(std::shared_ptr<FestivalPhase> phase);
    void OnTransitionCompleted(FestivalPhase& phase, FestivalPhaseTransition& transition);

    std::shared_ptr<FestivalProperties> _props;
    std::unique_ptr<FestivalWallet> _wallet;
    std::shared_ptr<FestivalPhase> _currentPhase;
    Subscription _phaseSubscription;
    IFestivalActivityFactory& _activityFactory;
    IFestivalPhaseTransitionRequirementFactory& _requirementFactory;
    KVB::StorageDictionary _storage;
};

} // namespace KVBFestivalSystem
