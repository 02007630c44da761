#pragma once

#include "game/city/commerce/ProfitBehaviourBase.h"
#include "game/festival/currencies/FestivalCurrency.h"

namespace KVBFestivalSystem {

class FestivalCommercialConversion;
class FestivalWallet;

/// The production of a shop converted for a festival: it makes the conversion's profit currency, and pays each whole
/// amount of it into the festival wallet as the wallet currency. A video can shorten one round.
class FestivalProfitBehaviour final : public ProfitBehaviourBase {
public:
    static constexpr std::string_view TimestampKey = "festivalProfitTime";
    static constexpr std::string_view ProfitKey = "festivalProfit";
    static constexpr std::string_view BoostedKey = "festivalProductionBoosted";
    static constexpr std::string_view BoostMultiplierKey = "festivalCurrentProductionBoostMultiplier";

    /// What a converted building hands over besides the base's.
    struct Festival {
        Action productionBoostIconClickedAction;
        Handle<FestivalWallet> wallet;
        std::shared_ptr<FestivalCommercialConversion> activity;
    };

    /// `storage` is empty for a fresh conversion.
    FestivalProfitBehaviour(Dependencies dependencies, Festival festival, const KVB::StorageDictionary& storage);
    ~FestivalProfitBehaviour() override;

    const std::shared_ptr<FestivalCommercialConversion>& FestivalActivity() const { return _festival.activity; }
    /// Of one round: the profit currency in proportion to the jobs that are filled.
    FestivalCurrency Profit() const;
    bool ProductionBoosted() const { return _productionBoosted; }
    /// Not boosted yet, producing, and boosts are allowed.
    bool ProductionBoostAvailable() const;
    bool ProductionBoostVideoAvailable() const;
    float ProductionBoostMultiplier() const;
    /// Shows the festival's video, and shortens the round when it was watched.
    void ShowVideoToBoostProduction();

    int ProfitTime() const override;
    /// Counted in unboosted seconds.
    int ProfitTimeLeft() const override;
    double InfoRefreshRate() const override {
        return _productionBoosted ? 1.0 / _currentProductionBoostMultiplier : 1.0;
    }
    /// Stops, and lets go of its icons and listeners, before the cash production takes over again.
    void PrepareForReplacement();
    /// Pays the whole units into the wallet; false, with a red warning, when nothing fitted.
    bool CollectProfit(const FestivalCurrency& available);

    void Serialize(KVB::StorageDictionary storage) const override;

    Event<> ProductionBoostChangedEvent;

private:
    void ProfitStarted() override;
    Routine WaitForCollect() override;
    void PayWaitingProfit() override;
    void OnBoostVideoWatched(bool success);
    void OnVideoProductionBoostAvailabilityChanged();
    /// What a round that ends now pays: its profit and what the last collection left.
    FestivalCurrency Available() const;
    void ShowProducingIcon();
    void HideIcons();

    Festival _festival;
    std::optional<FestivalCurrency> _profit;
    /// What the profit icon that is up pays when its units have all been tapped.
    std::optional<FestivalCurrency> _waitingProfit;
    /// What the round that the record held pays, if no production takes it up.
    std::optional<FestivalCurrency> _restoredProfit;
    bool _productionBoosted = false;
    float _currentProductionBoostMultiplier = 1;
    Subscription _videoAvailability;
};

} // namespace KVBFestivalSystem
