/*
 * Runs a loop that waits one period on the game clock, adds the tokens due to the stock and shows
 * the stock on an icon. While the stock is full the loop parks in `_clickRoutine`, and a tap on
 * the icon wakes it; at other times a tap collects directly and the period runs on.
 * `_storedProfitTimeLeft` carries the rest of a period from a restore, or from a late wake, into
 * the next wait. A restored generator needs `ResolveDependencies` before `StartProfitRoutine`,
 * since without the activity the period is 0 and the loop ends at once.
 */
#include "game/festival/buildings/FestivalBuildingTokenGenerator.h"

#include "game/festival/views/FestivalBuildingIcons.h"

#include "framework/localization/Localization.h"
#include "framework/time/Timing.h"
#include "game/festival/wallet/FestivalWallet.h"
#include "game/interface/overlays/Pling.h"
#include "game/interface/overlays/PlingManager.h"
#include "game/world/icons/GridTileIconManager.h"

#include <cmath>

namespace KVBFestivalSystem {
namespace {

using TALMO::Scheduling::Timing::GameTime;
namespace Localization = KVB::Translation::Localization;

constexpr float PlingHeight = 1.25f * TALMOEngine::PlingManager::PlingOffset;

Routine SleepFor(double seconds) {
    co_yield GameRoutine::After(seconds);
}

// Has no end of its own: it wakes every 60 seconds just to sleep again, and finishes when the
// routine holding it is stopped.
Routine SleepUntilStopped() {
    for (;;)
        co_yield GameRoutine::After(60);
}

} // namespace

// `_collectableProfit` reads the activity through `_dependencies`, which works because
// `_dependencies` is declared first and so is already set. The activity must not be null here.
FestivalBuildingTokenGenerator::FestivalBuildingTokenGenerator(Dependencies dependencies)
    : _dependencies(std::move(dependencies)),
      _collectableProfit(FestivalCurrency::Empty(_dependencies.FestivalActivity->Props().Profit())) {}

// `_storedEnd` is declared before `_storage`, so the time is read before the dictionary is moved
// from.
FestivalBuildingTokenGenerator::FestivalBuildingTokenGenerator(KVB::StorageDictionary storage)
    : _storedEnd(storage.TryGet<double>(FestivalTokenGenerateProfitTimestampKey)), _storage(std::move(storage)) {}

// The icon was given `this` and a callback to it, so it is taken down before the generator goes.
FestivalBuildingTokenGenerator::~FestivalBuildingTokenGenerator() {
    HideProfitIcon();
}

// The saved time is the end of a period (the save's own time while the stock was full), so once it has passed one
// token is due for it, and one more for every whole period since.
void FestivalBuildingTokenGenerator::ResolveDependencies(Dependencies dependencies) {
    _dependencies = std::move(dependencies);
    _collectableProfit = _storage.Contains(FestivalTokenGenerateProfitKey)
                             ? FestivalCurrency(_storage.GetStorageDict(FestivalTokenGenerateProfitKey))
                             : FestivalCurrency::Empty(_dependencies.FestivalActivity->Props().Profit());
    // Taken out as it is read, so the time away is credited once.
    const std::optional<double> end = std::exchange(_storedEnd, std::nullopt);
    const int profitTime = ProfitTime();
    if (!end || profitTime <= 0)
        return;
    const std::int64_t maximum = MaximumStock();
    const double now = GameTime();
    // With a period of 100, a saved end of 1000 and a time of 1250, `periods` is 2 and 3 tokens
    // are due, cut to the room left in the stock. The next period is then 50 seconds in, which
    // leaves 100 - 50 = 50.
    if (now >= *end) {
        const auto periods = static_cast<std::int64_t>(std::floor((now - *end) / profitTime));
        const std::int64_t credited =
            std::min(1 + periods, std::max<std::int64_t>(maximum - _collectableProfit.Amount(), 0));
        _collectableProfit = _collectableProfit + credited;
        _storedProfitTimeLeft = profitTime - std::fmod(now - *end, profitTime);
    } else {
        _storedProfitTimeLeft = *end - now;
    }
    // A full stock has no running period, so the first one after a collection lasts its whole
    // length.
    if (_collectableProfit.Amount() >= maximum)
        _storedProfitTimeLeft.reset();
}

KVB::StorageDictionary FestivalBuildingTokenGenerator::Serialize() {
    // One that has not been resolved yet keeps what it was read from.
    if (!_dependencies.FestivalActivity)
        return _storage;
    // A running period is saved as the time it will end. While the loop waits for a tap,
    // `ProfitTimeLeft` adds 0 and the present time is saved. With neither, the key goes, and a
    // later restore credits nothing for the time away.
    if (_profitEnumerator || _clickRoutine)
        _storage.Set(FestivalTokenGenerateProfitTimestampKey, GameTime() + ProfitTimeLeft());
    else
        _storage.Remove(FestivalTokenGenerateProfitTimestampKey);
    _storage.Set(FestivalTokenGenerateProfitKey, _collectableProfit);
    return _storage;
}

// The amount in the activity's profit is also the limit of the stock, so the production time is
// how long an empty stock takes to fill.
std::int64_t FestivalBuildingTokenGenerator::MaximumStock() const {
    return _dependencies.FestivalActivity ? _dependencies.FestivalActivity->Props().Profit().Amount() : 0;
}

// Splits the production time evenly over the tokens and drops fractions: 3600 seconds for 4 tokens
// gives 900 each. A result of 0 must be checked before dividing by it, as the callers here do.
int FestivalBuildingTokenGenerator::ProfitTime() const {
    if (!_dependencies.FestivalActivity)
        return 0;
    const FestivalTokenGeneratorProperties& props = _dependencies.FestivalActivity->Props();
    if (props.Profit().Amount() == 0) {
        Log::Warning("Can't devide by zero. Entrance-currency {} is zero.", props.Profit().Name());
        return 0;
    }
    return static_cast<int>(props.ProductionTimeSeconds() / props.Profit().Amount());
}

int FestivalBuildingTokenGenerator::ProfitTimeLeft() const {
    if (!_profitEnumerator)
        return 0;
    const std::optional<double> wake = _profitEnumerator.WakeTime();
    // Rounded as the commercial buildings round theirs: a wait that is already over is never below half a second.
    return wake ? static_cast<int>(*wake - GameTime() + 0.5) : ProfitTime(); // NOLINT(bugprone-incorrect-roundings)
}

// Stops whatever runs first, so that two loops never fill the same stock.
void FestivalBuildingTokenGenerator::StartProfitRoutine() {
    StopProfitRoutine();
    if (_dependencies.RoutineOwner)
        _profitBehaviourRoutine.Start(ProfitBehaviour(), _dependencies.RoutineOwner);
}

// The stock stays, but the progress of a running period is lost, since the loop took the stored
// remainder when the wait began. A restart then waits a full period.
void FestivalBuildingTokenGenerator::StopProfitRoutine() {
    _profitBehaviourRoutine.Stop();
    _profitEnumerator.Stop();
    _clickRoutine.Stop();
}

Routine FestivalBuildingTokenGenerator::ProfitBehaviour() {
    const int profitTime = ProfitTime();
    if (profitTime <= 0) {
        Log::Warning("{1}: profitTime({0}) should not be <= 0", profitTime,
                     _dependencies.RoutineOwner ? _dependencies.RoutineOwner->Name() : std::string());
        co_return;
    }
    for (;;) {
        // Backdates the start by the part of the period that had already passed. With a period of
        // 100 and 30 left, the start lies 70 seconds back, so after the wait `elapsed` is 100 and
        // one token is made; counted from now it would be 30 and make none.
        double start = GameTime();
        if (_storedProfitTimeLeft)
            start -= profitTime - *_storedProfitTimeLeft;
        if (_collectableProfit.Amount() > 0)
            ShowProfitIcon(_collectableProfit.Amount());
        const double wait = std::exchange(_storedProfitTimeLeft, std::nullopt).value_or(profitTime);
        // Held in a member so that `ProfitTimeLeft` can read its wake time and `Serialize` can
        // tell that a period runs. The event follows, so its handlers already see the new period.
        const Routine production = _profitEnumerator.Hold(SleepFor(wait));
        ProfitStartedEvent();
        co_yield production;
        ProfitGeneratedEvent();
        // Cleared before the collect step, which may wait long for a tap; `ProfitTimeLeft` must be
        // 0 by then.
        _profitEnumerator.Stop();
        const double elapsed = GameTime() - start;
        co_yield CollectStep(elapsed);
    }
}

// Counts whole periods, since the game clock may have run past the planned wake. With a period of
// 100, 250 elapsed and a stock of 1 out of 4, it makes 2 tokens, and the next wait is 100 - 50 =
// 50 seconds.
Routine FestivalBuildingTokenGenerator::CollectStep(double elapsed) {
    const int profitTime = ProfitTime();
    std::int64_t available = _collectableProfit.Amount();
    const std::int64_t maximum = MaximumStock();
    if (available < maximum) {
        const float made = std::floor(static_cast<float>(elapsed) / static_cast<float>(profitTime));
        available += std::clamp<std::int64_t>(static_cast<std::int64_t>(made), 0, maximum - available);
        if (available < maximum)
            _storedProfitTimeLeft = profitTime - std::fmod(elapsed, profitTime);
        // The icon gets the new count as an argument because `_collectableProfit` is updated just
        // after.
        ShowProfitIcon(available);
        _collectableProfit = FestivalCurrency(_collectableProfit, available);
    }
    if (available >= maximum) {
        // A tap ends the inner wait. If the wallet refuses the token the stock is still full, so
        // the loop waits for another tap; after a success production starts again.
        for (;;) {
            co_yield _clickRoutine.Hold(SleepUntilStopped());
            _clickRoutine.Stop();
            if (CollectProfit(_collectableProfit.Amount()))
                co_return;
        }
    }
    // Reached while there is still room. The full case returns earlier, as `CollectProfit` raises
    // the event itself.
    ProfitCollectedEvent();
}

// When the stock is full the tap just ends the wait, and `CollectStep` does the collecting.
// Collecting here as well would take two tokens for one tap.
void FestivalBuildingTokenGenerator::OnIconClicked() {
    if (_clickRoutine)
        _clickRoutine.Stop();
    else if (_collectableProfit.Amount() > 0)
        CollectProfit(_collectableProfit.Amount());
    else
        IconClickedEvent();
}

// An empty stock counts as success, so a caller that waits for room does not wait again. A missing
// wallet counts as a refusal.
bool FestivalBuildingTokenGenerator::CollectProfit(std::int64_t available) {
    if (available <= 0)
        return true;
    FestivalWallet* wallet = _dependencies.Wallet.Get();
    const TALMOEngine::PlingManager* plings = _dependencies.PlingManager.Get();
    const FestivalCurrency token(_collectableProfit, std::min<std::int64_t>(1, available));
    if (!wallet || !wallet->CanEarnCurrencies(token)) {
        if (plings)
            plings->Show(KVBEnums::PlingType::RedWarningText, {}, KVBEnums::Clip::ToggleClick)
                .Show(Localization::Key("storage.full_title"));
        return false;
    }
    if (plings)
        plings->Show(KVBEnums::PlingType::Text, {0, PlingHeight, 0}, KVBEnums::Clip::CollectToken)
            .Show(Localization::Integer(token.Amount()));
    // The wallet has agreed to the token above, so stock is given up only for a token it can take.
    wallet->Earn(token, this);
    _collectableProfit = _collectableProfit - token;
    ProfitCollectedEvent();
    if (_collectableProfit.Amount() <= 0)
        HideProfitIcon();
    else
        ShowProfitIcon(_collectableProfit.Amount());
    return true;
}

void FestivalBuildingTokenGenerator::ShowProfitIcon(std::int64_t stock) {
    TALMOEngine::GridTileIconManager* icons = _dependencies.GridTileIconManager.Get();
    if (!icons)
        return;
    // The flag is set even when the icon is missing, because the exchange runs before `HasIcon`.
    // If the icon has since been removed elsewhere, it is set up again with its callback instead
    // of just getting a new label.
    const bool wasShown =
        std::exchange(_iconShown, true) && icons->HasIcon(KVBEnums::GridTileIconType::FestivalEntrance);
    auto* icon = icons->SetIcon<FestivalEntranceGridTileIcon>(KVBEnums::GridTileIconType::FestivalEntrance);
    if (!icon)
        return;
    if (wasShown)
        icon->UpdateProfitLabel(stock);
    else
        icon->Init(FestivalCurrency(_collectableProfit, stock), this,
                   Bind(this, &FestivalBuildingTokenGenerator::OnIconClicked));
}

void FestivalBuildingTokenGenerator::HideProfitIcon() {
    // Leaves the icon alone unless this generator asked for it, and makes a second call harmless.
    if (!std::exchange(_iconShown, false))
        return;
    if (TALMOEngine::GridTileIconManager* icons = _dependencies.GridTileIconManager.Get())
        icons->RemoveIcon(KVBEnums::GridTileIconType::FestivalEntrance);
}

} // namespace KVBFestivalSystem
