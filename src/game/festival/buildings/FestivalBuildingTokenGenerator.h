#pragma once

#include "base/Event.h"
#include "game/city/buildings/GameRoutine.h"
#include "game/festival/activities/PropertyActivities.h"
#include "game/festival/currencies/FestivalCurrency.h"

namespace TALMOEngine {
class GridTileIconManager;
class PlingManager;
} // namespace TALMOEngine

namespace KVBFestivalSystem {

class FestivalWallet;

/// The entrance of the festival grounds: it makes one token each period on the game clock, keeps them in a small stock
/// shown over the entrance, stops while the stock is full, and hands one token to the wallet for every tap.
class FestivalBuildingTokenGenerator final : public Tracked, public KVB::ICanSerialize {
public:
    static constexpr std::string_view FestivalTokenGenerateProfitTimestampKey = "festivalTokenGeneratorProfitTime";
    static constexpr std::string_view FestivalTokenGenerateProfitKey = "festivalTokenGeneratorProfit";

    /// What the grounds hand over; all of it outlives the generator, or is checked for.
    struct Dependencies {
        Handle<Engine::Object> RoutineOwner;
        Handle<TALMOEngine::GridTileIconManager> GridTileIconManager;
        Handle<TALMOEngine::PlingManager> PlingManager;
        Handle<FestivalWallet> Wallet;
        std::shared_ptr<FestivalTokenGenerator> FestivalActivity;
    };

    explicit FestivalBuildingTokenGenerator(Dependencies dependencies);
    /// Waits for `ResolveDependencies`.
    explicit FestivalBuildingTokenGenerator(KVB::StorageDictionary storage);
    ~FestivalBuildingTokenGenerator() override;

    /// Also credits the tokens made while the game was closed.
    void ResolveDependencies(Dependencies dependencies);
    KVB::StorageDictionary Serialize() override;

    void StartProfitRoutine();
    void StopProfitRoutine();
    void StartDemolishing() { StopProfitRoutine(); }
    void StopDemolishing() { StartProfitRoutine(); }
    bool IsRunning() const { return static_cast<bool>(_profitBehaviourRoutine); }

    /// Game seconds for one token; 0, with a warning, when the activity makes none.
    int ProfitTime() const;
    int ProfitTimeLeft() const;
    /// The tokens made and not yet collected.
    const FestivalCurrency& Stock() const { return _collectableProfit; }
    const std::shared_ptr<FestivalTokenGenerator>& FestivalActivity() const { return _dependencies.FestivalActivity; }

    /// The tap on the entrance's icon.
    void OnIconClicked();
    /// Takes one token into the wallet; false, with a red warning, when it is full.
    bool CollectProfit(std::int64_t available);

    Event<> ProfitStartedEvent;
    Event<> ProfitGeneratedEvent;
    Event<> ProfitCollectedEvent;
    /// A tap with nothing to collect.
    Event<> IconClickedEvent;

private:
    std::int64_t MaximumStock() const;
    Routine ProfitBehaviour();
    Routine CollectStep(double elapsed);
    void ShowProfitIcon(std::int64_t stock);
    void HideProfitIcon();

    Dependencies _dependencies;
    FestivalCurrency _collectableProfit;
    std::optional<double> _storedProfitTimeLeft;
    /// For a restored one: the game time at which the saved period was to end.
    std::optional<double> _storedEnd;
    bool _iconShown = false;
    GameRoutine _profitBehaviourRoutine;
    GameRoutine _profitEnumerator;
    GameRoutine _clickRoutine;
    KVB::StorageDictionary _storage;
};

} // namespace KVBFestivalSystem
