#include "game/city/commerce/ProfitBehaviourBase.h"

#include "framework/time/Timing.h"
#include "game/city/buildings/KVBBuilding.h"

namespace KVBFestivalSystem {
namespace {

using TALMO::Scheduling::Timing::GameTime;

Routine SleepUntilStopped() {
    for (;;)
        co_yield GameRoutine::After(60);
}

} // namespace

ProfitBehaviourBase::ProfitBehaviourBase(Dependencies dependencies, const KVB::StorageDictionary& storage,
                                         std::string_view timestampKey)
    : _dependencies(dependencies), _storageProfitTimestampKey(timestampKey) {
    if (const std::optional<double> end = storage.TryGet<double>(timestampKey)) {
        EndNextRoundAt(*end);
        _restoredRoundEnd = end;
    }
}

void ProfitBehaviourBase::Serialize(KVB::StorageDictionary storage) const {
    if (_clickRoutine || _profitEnumerator)
        storage.Set(_storageProfitTimestampKey, GameTime() + RawProfitTimeLeft());
    else if (_restoredRoundEnd)
        storage.Set(_storageProfitTimestampKey, *_restoredRoundEnd);
    else
        storage.Remove(_storageProfitTimestampKey);
}

void ProfitBehaviourBase::EndNextRoundAt(double time) {
    _storedProfitTimeLeft = std::max(0.0, time - GameTime());
}

bool ProfitBehaviourBase::TakeRestoredRoundIfEnded() {
    const std::optional<double> end = std::exchange(_restoredRoundEnd, std::nullopt);
    if (!end || *end > GameTime())
        return false;
    // Its time left is that of a round that has been paid, and must not bring it back.
    _storedProfitTimeLeft.reset();
    return true;
}

void ProfitBehaviourBase::StartProfitRoutine() {
    // The production takes the round up, and shows it when it has ended.
    _restoredRoundEnd.reset();
    StopProfitRoutine();
    _profitBehaviourRoutine.Start(ProfitBehaviour(), Building().Owner());
}

// A round that waits for its tap is the player's already: an upgrade, a demolition or a conversion must not take it
// away. A building that goes with its island has saved the round, and shows it again when the island comes back.
void ProfitBehaviourBase::StopProfitRoutine() {
    if (!Building().IsDestroying()) {
        PayWaitingProfit();
        // The production leaves a round that has not ended, as it would leave one of its own.
        _restoredRoundEnd.reset();
    }
    _profitBehaviourRoutine.Stop();
    _profitEnumerator.Stop();
    _clickRoutine.Stop();
}

double ProfitBehaviourBase::RawProfitTimeLeft() const {
    if (!_profitEnumerator)
        return 0;
    const std::optional<double> end = _profitEnumerator.WakeTime();
    return end ? *end - GameTime() : _storedProfitTimeLeft.value_or(ProfitTime());
}

void ProfitBehaviourBase::OnIconClicked() {
    if (_clickRoutine)
        _clickRoutine.Stop();
    else
        IconClickedEvent();
}

Routine ProfitBehaviourBase::ProfitBehaviour() {
    if (ProfitTime() <= 0) {
        Log::Warning("{1}: profitTime({0}) should not be <= 0", ProfitTime(), Building().CachedName());
        co_return;
    }
    for (;;) {
        const Routine production = _profitEnumerator.Hold(WaitForProfit());
        ProfitStarted();
        co_yield production;
        ProfitGeneratedEvent();
        _profitEnumerator.Stop();
        co_yield WaitForCollect();
    }
}

Routine ProfitBehaviourBase::WaitForProfit() {
    const double seconds = std::exchange(_storedProfitTimeLeft, std::nullopt).value_or(ProfitTime());
    co_yield GameRoutine::After(seconds);
}

Routine ProfitBehaviourBase::WaitForClick() {
    return _clickRoutine.Hold(SleepUntilStopped());
}

} // namespace KVBFestivalSystem
