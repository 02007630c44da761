// The statistics' counters and sessions. What they hear from the islands is in KVBGameStatsIslands.cpp.

#include "game/economy/stats/KVBGameStats.h"

#include "game/analytics/Analytics.h"
#include "game/economy/KVBGameState.h"
#include "packages/save_game/RecordView.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

using namespace KVB::Analytics;

namespace {

constexpr double FirstWeekDays = 7;

DateTime UtcNow() {
    return Platform::Get<Platform::Clocks>().UtcNow();
}

} // namespace

void KVBGameStats::OnNewGameState() {
    // GetDict is called for its side effect: it stores an empty dictionary under a key that has
    // none.
    GetDict(StatKeys::NumberOf);
    GetDict(StatKeys::CashCount);
    for (const std::string_view key : StatKeys::ZeroInNewGame)
        SetValue(key, 0);
    SetValue(StatKeys::GlobalProfitPerHour, Currencies());
    SetValue(StatKeys::CashCollected, Decimal());
    // Stored as 64-bit zeros, the type that the getters of these two totals ask for.
    SetValue(StatKeys::GoldSpent, std::int64_t{0});
    SetValue(StatKeys::CashSpent_BulldozerQueue, std::int64_t{0});
    // This must come before the next line, which reads the value back through FirstDateTimePlayed.
    SetValue(StatKeys::FirstDateTimePlayed, Save::PackDateTime(UtcNow()));
    SetValue(StatKeys::LastDatePlayed, Save::PackDateTime(FirstDateTimePlayed().Date()));
}

void KVBGameStats::OnDeserialized() {
    const Handle<KVBGameState> state = KVBGameState::Instance();
    // The counter goes up before anything is reported, so the session report carries the number of
    // the session that is starting.
    Add(StatKeys::NumberOfTimesPlayed, 1);
    LogEvent(EventSession);
    SessionStats(NumberOfTimesPlayed(), state->Level(), state->Balance().GetValue(Currencies::Gold).ToInt64(),
                 GetTotalBuildingCount(), NumberOfExpansionsPurchased());

    // Whole UTC days are compared, so a second session on the same day adds nothing, nor does a
    // clock that was set back. A new game stores its first day as the last one played: playing on
    // the 1st, twice on the 2nd and then on the 5th adds 2.
    if (const DateTime today = UtcNow().Date(); LastDatePlayed() < today) {
        Add(StatKeys::NumberOfDaysPlayed, 1);
        SetValue(StatKeys::LastDatePlayed, Save::PackDateTime(today));
        LogEvent(EventDayPlayed);
    }
}

DateTime KVBGameStats::FirstDateTimePlayed() const {
    // Without a stored time this gives the present moment, and does not store it.
    return Save::UnpackDateTime(GetValue(StatKeys::FirstDateTimePlayed, Save::PackDateTime(UtcNow())));
}

DateTime KVBGameStats::LastDatePlayed() const {
    return Save::UnpackDateTime(GetValue(StatKeys::LastDatePlayed, Save::PackDateTime(FirstDateTimePlayed().Date())));
}

void KVBGameStats::AddAndReport(std::string_view key, int amount, std::string_view event,
                                const ConversionTable& table) {
    // The old count has to be read before the add, because the thresholds are judged by the step
    // from old to new. The event is logged once per call, even when the amount is 3.
    const int oldValue = Count(key);
    Add(key, amount);
    if (!event.empty())
        LogEvent(event);
    LogEventsWhenPassingThreshold(table, oldValue, oldValue + amount);
}

void KVBGameStats::ReportEarlySession(const ConversionTable& first, const ConversionTable& second,
                                      std::int64_t oldValue, std::int64_t newValue) const {
    // The session number stays the same for the whole session. From the third one on nothing is
    // reported here.
    if (const int session = NumberOfTimesPlayed(); session == 1 || session == 2)
        LogEventsWhenPassingThreshold(session == 1 ? first : second, oldValue, newValue);
}

void KVBGameStats::AddNumberOfExpansionsPurchasedWithGold(int n) {
    AddAndReport(StatKeys::NumberOfExpansionsPurchasedWithGold, n, {}, ConversionEventExpansionPurchased);
}

void KVBGameStats::AddNumberOfVideosWatched(int n) {
    AddAndReport(StatKeys::NumberOfVideosWatched, n, EventVideoWatched, ConversionEventVideoWatched);
}

void KVBGameStats::AddNumberOfVideosClicked(int n) {
    AddAndReport(StatKeys::NumberOfVideosClicked, n, EventVideoClicked, ConversionEventVideoClicked);
}

void KVBGameStats::AddNumberOfInterstitialsWatched(int n) {
    AddAndReport(StatKeys::InterstitialsWatched, n, EventIntersitialWatched, ConversionEventInterstitialWatched);
}

void KVBGameStats::AddNumberOfInterstitialsClicked(int n) {
    AddAndReport(StatKeys::InterstitialsClicked, n, EventIntersitialClicked, ConversionEventInterstitialClicked);
}

void KVBGameStats::AddNumberOfDailyBonusStreaksCompleted(int n) {
    AddAndReport(StatKeys::NumberOfDailyBonusStreaksCompleted, n, EventDailyBonusStreakCompleted,
                 ConversionEventDailyBonusStreakCompleted);
}

void KVBGameStats::AddGlobalProfitPerHour(const Currencies& change) {
    SetValue(StatKeys::GlobalProfitPerHour, GlobalProfitPerHour() + change);
}

void KVBGameStats::AddCashCollected(const Currencies& profit) {
    // Only the cash in the profit is summed, but the collection itself is counted whatever the
    // profit holds.
    SetValue(StatKeys::CashCollected, CashCollected() + profit.GetValue(Currencies::Cash));
    Add(StatKeys::TimesCollected, 1);
}

void KVBGameStats::AddSpeedupExecuted(int goldSpent) {
    AddAndReport(StatKeys::SpeedupsExecuted, 1, EventSpeedup, ConversionEventSpeedup);
    if (goldSpent <= 0)
        return;
    AddGoldSpentOn(StatKeys::GoldSpent_Speedups, goldSpent);
    LogEvent(EventSpeedupWithGold);
}

void KVBGameStats::AddNumberOfCurrencyMenuWatched(int n) {
    // Up to three tables are checked against this one step, so the old count is kept from before
    // the add.
    const int oldValue = NumberOfCurrencyMenuWatched();
    Add(StatKeys::NumberOfCurrencyMenuWatched, n);
    if (NumberOfTimesPlayed() == 1)
        LogEventsWhenPassingThreshold(ConversionEventSession1CurrencyMenuWatched, oldValue, oldValue + n);
    // Both sessions use the same table, and the count runs on between them: two openings in the
    // first session and one in the second reach 3. In the first session this comes on top of the
    // table above.
    ReportEarlySession(ConversionEventSession1Or2CurrencyMenuWatched, ConversionEventSession1Or2CurrencyMenuWatched,
                       oldValue, oldValue + n);
    // Measured from the exact moment of first play, not by calendar days; exactly 7 days later
    // still counts.
    if ((UtcNow() - FirstDateTimePlayed()).TotalDays() <= FirstWeekDays)
        LogEventsWhenPassingThreshold(ConversionEventWeek1CurrencyMenuWatched, oldValue, oldValue + n);
}

void KVBGameStats::AddIslandUnlocked() {
    Add(StatKeys::NumberOfIslandsUnlocked, 1);
    LogEvent(EventIslandUnlocked);
}

// All gold that this class counts comes through here once, directly or by AddGoldSpentOn. A caller
// that has used one of the methods for a purpose must not call this as well, or the total takes
// the amount twice.
void KVBGameStats::AddGoldSpent(int n) {
    const std::int64_t oldValue = GoldSpent();
    SetValue(StatKeys::GoldSpent, oldValue + n);
    ReportEarlySession(ConversionEventSession1SpendGold, ConversionEventSession2SpendGold, oldValue, oldValue + n);
    LogEventsWhenPassingThreshold(ConversionEventSpendGold, oldValue, oldValue + n);
}

void KVBGameStats::AddGoldSpentOn(std::string_view key, int gold) {
    AddGoldSpent(gold);
    Add(key, gold);
}

void KVBGameStats::AddGoldSpent_GoldBuildings(int n) {
    AddGoldSpentOn(StatKeys::GoldSpent_GoldBuildings, n);
    LogEvent(EventGoldBuildingPurchased);
}

void KVBGameStats::AddGoldSpent_CashBuildings(int n) {
    // AddAndReport raises only the counter for this purpose, so the total needs its own call.
    // AddGoldSpentOn would do both, but would not report the thresholds of this counter.
    AddGoldSpent(n);
    AddAndReport(StatKeys::GoldSpent_CashBuildings, n, EventSupplementalBuildingPurchased,
                 ConversionEventSupplementalBuildingPurchased);
}

void KVBGameStats::AddGoldSpent_CraneHire(int n) {
    AddGoldSpentOn(StatKeys::GoldSpent_CraneHire, n);
    SpendVirtualCurrency(Currencies::Gold, ItemNameCraneHired, n);
}

void KVBGameStats::AddGoldSpent_CranePurchase(int n) {
    AddGoldSpentOn(StatKeys::GoldSpent_CranePurchase, n);
    SpendVirtualCurrency(Currencies::Gold, ItemNameCranePurchased, n);
}

Save::Dictionary& KVBGameStats::GetDict(std::string_view key) {
    if (!GetValue<Save::DictionaryPtr>(key, nullptr))
        SetValue(key, Save::NewDictionary());
    // The reference leads to the stored dictionary itself. AddIn depends on that: it writes
    // through the reference and does not call SetValue again.
    return *GetValue<Save::DictionaryPtr>(key, nullptr);
}

int KVBGameStats::CountIn(std::string_view key, std::string_view objectName) {
    const Save::Value* count = GetDict(key).Find(objectName);
    // A name that is absent, or whose value is no int, counts as 0.
    return count ? count->Try<int>().value_or(0) : 0;
}

void KVBGameStats::AddIn(std::string_view key, std::string_view objectName, int amount) {
    // Taking one from a count of 0 stores 0 and not -1, so the next copy that is built gives 1
    // again.
    GetDict(key).Set(objectName, std::max(0, CountIn(key, objectName) + amount));
}

int KVBGameStats::GetUniqueBuildingTypeCount() {
    // A name stays in the dictionary after its count has fallen to 0, so the size would be too
    // large. An entry that is no int gives an empty optional, which compares as less than 0 and is
    // left out.
    return static_cast<int>(std::ranges::count_if(
        GetDict(StatKeys::NumberOf), [](const auto& entry) { return entry.second.template Try<int>() > 0; }));
}

int KVBGameStats::GetTotalBuildingCount() {
    int total = 0;
    // A negative stored count is taken as 0 so that it cannot cancel other names: 3 and -2 give 3.
    for (const auto& [name, count] : GetDict(StatKeys::NumberOf))
        total += std::max(0, count.Try<int>().value_or(0));
    return total;
}
