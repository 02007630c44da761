#pragma once

#include "base/Event.h"
#include "framework/storage/StorageDictionary.h"
#include "game/city/buildings/GameRoutine.h"

class KVBBuilding;

namespace KVBFestivalSystem {

class EmployeesBehaviour;

/// A shop's round of producing, waiting to be collected from, and producing again, on the game clock.
class ProfitBehaviourBase : public Tracked {
public:
    /// Both outlive the behaviour.
    struct Dependencies {
        KVBBuilding& Building;
        const EmployeesBehaviour& Employees;
    };

    virtual ~ProfitBehaviourBase() = default;

    /// Always begins a new round, though with the time that was left if it has been restored.
    void StartProfitRoutine();
    /// Pays a round that waits for its tap first, as the tap would, unless the building is going with its island.
    virtual void StopProfitRoutine();
    bool IsRunning() const { return static_cast<bool>(_profitBehaviourRoutine); }
    virtual void StartDemolishing() { StopProfitRoutine(); }
    virtual void StopDemolishing() { StartProfitRoutine(); }

    /// In game seconds.
    virtual int ProfitTime() const = 0;
    bool HasTimeLeft() const { return static_cast<bool>(_profitEnumerator); }
    double RawProfitTimeLeft() const;
    /// Rounded half up; a time that has just run out counts as none left.
    virtual int ProfitTimeLeft() const { return RoundedSeconds(RawProfitTimeLeft()); }
    virtual double InfoRefreshRate() const { return 1; }

    /// Collects if there is something to collect, and otherwise raises `IconClickedEvent`.
    void OnIconClicked();

    /// Writes its own keys into the building's record.
    virtual void Serialize(KVB::StorageDictionary storage) const;

    Event<> ProfitStartedEvent;
    Event<> ProfitGeneratedEvent;
    Event<> ProfitCollectedEvent;
    Event<> IconClickedEvent;

protected:
    /// Half up; the cast toward zero makes a time that has just run out none, where rounding would make it minus one.
    static int RoundedSeconds(double seconds) {
        return static_cast<int>(seconds + 0.5); // NOLINT(bugprone-incorrect-roundings)
    }

    /// Takes up the round that `storage` has under that key, if any.
    ProfitBehaviourBase(Dependencies dependencies, const KVB::StorageDictionary& storage,
                        std::string_view timestampKey);

    KVBBuilding& Building() const { return _dependencies.Building; }
    const EmployeesBehaviour& Employees() const { return _dependencies.Employees; }

    virtual void ProfitStarted() { ProfitStartedEvent(); }
    /// Pays the round that waits for its tap, if one does, as the tap would.
    virtual void PayWaitingProfit() = 0;
    virtual Routine WaitForProfit();
    virtual Routine WaitForCollect() = 0;
    /// To be yielded; it ends with `OnIconClicked`.
    Routine WaitForClick();
    /// Has the next round end at that game time, or at once if that has passed.
    void EndNextRoundAt(double time);
    /// Whether a round that the record held, and that no production has taken up since, has ended by now. The caller
    /// pays it then, once: the round is forgotten either way.
    bool TakeRestoredRoundIfEnded();
    bool HasRestoredRound() const { return _restoredRoundEnd.has_value(); }

private:
    Routine ProfitBehaviour();

    Dependencies _dependencies;
    std::string_view _storageProfitTimestampKey;
    std::optional<double> _storedProfitTimeLeft;
    /// When the round that the record held ends, until a production takes it up. A building loaded while it waits
    /// for its demolition starts none, and its round still waits for its tap.
    std::optional<double> _restoredRoundEnd;
    GameRoutine _profitEnumerator;
    GameRoutine _clickRoutine;
    GameRoutine _profitBehaviourRoutine;
};

} // namespace KVBFestivalSystem
