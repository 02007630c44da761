#pragma once

#include "game/city/commerce/ProfitBehaviourBase.h"
#include "game/economy/currencies/Currencies.h"

namespace KVBFestivalSystem {

/// Production that pays cash and experience, in proportion to the jobs that are filled.
class CommercialProfitBehaviour : public ProfitBehaviourBase {
public:
    using Currencies = TALMOEngine::Currencies;

    /// With the profit and the round that `storage` has, or else a new building's. It adds nothing to the city's profit
    /// per hour.
    CommercialProfitBehaviour(Dependencies dependencies, const KVB::StorageDictionary& storage);

    /// Whether a building's record holds a profit of this kind that can be read, as it does from the moment the
    /// building has its behaviours. A converted building keeps the one it had before.
    static bool ShowsProduction(const KVB::StorageDictionary& record);

    /// Has every shop's round pay `count` more times, without experience.
    static void EnableMultipleCollect(int count);
    static void DisableMultipleCollect() { EnableMultipleCollect(0); }
    static int MultipleCollectTimes();

    /// Of one round with every job filled: at the first level, and at this one.
    Currencies BaseProfit() const;
    const Currencies& CurrentProfit() const { return _currentProfit; }
    /// What a round that ended now would pay.
    Currencies Profit() const;
    Currencies ProfitPerHour() const { return PerHour(_currentProfit); }
    int ProfitTime() const override;

    /// What reaching that level adds to a round.
    Currencies CalcUpgradeProfit(int targetLevel) const;
    /// To that of the building's present level. The next round counts from `upgradedTime`.
    void UpgradeProfit(double upgradedTime);

    void StopProfitRoutine() override;
    void StartDemolishing() override;
    void StopDemolishing() override;
    void Serialize(KVB::StorageDictionary storage) const override;

private:
    Routine WaitForCollect() override;
    void PayWaitingProfit() override;
    void CollectProfit(const Currencies& profit);
    void HideProfitIcon() const;
    Currencies PerHour(const Currencies& perRound) const;

    Currencies _currentProfit;
    /// What the collect icon that is up pays when tapped.
    std::optional<Currencies> _waitingProfit;
    /// What the round that the record held pays, if no production takes it up.
    Currencies _restoredProfit;
    GameRoutine _delayedPlingEnumerator;
};

} // namespace KVBFestivalSystem
