/*
 * Keeps a balance, a hard cap and a soft cap as sets of amounts by currency. The two capped earns
 * share EarnUnder, which differs only in the cap it is given and in whether the earn is
 * remembered; the earn past the hard cap adds directly. Earning and spending store their result
 * through SetBalance, which raises the event. ApplyCapacities changes the three sets together and
 * raises its own events afterwards.
 */
#include "game/festival/wallet/FestivalWallet.h"

#include "game/analytics/Analytics.h"
#include "game/economy/KVBGameState.h"
#include "game/festival/properties/ActivityProperties.h"

namespace KVBFestivalSystem {
namespace {

// Drops zero and negative entries, so that a set of leftovers names just what was really left
// over.
FestivalCurrencies Positive(const FestivalCurrencies& currencies) {
    return currencies.Filter([](const std::string&, std::int64_t amount) { return amount > 0; });
}

FestivalCurrencies ReadSet(const KVB::StorageDictionary& storage, std::string_view key) {
    return FestivalCurrencies(storage.GetStorageDict(key));
}

} // namespace

FestivalWallet::FestivalWallet() {
    for (const FestivalCurrencyType kind : WalletCurrencyTypes) {
        _balance = _balance.ReplaceValue(kind, 0);
        _hardCap = _hardCap.ReplaceValue(kind, 0);
        _softCap = _softCap.ReplaceValue(kind, 0);
    }
}

// The members are initialised in the order of their declaration, with `_storage` last, so the
// dictionary is moved from only after the sets and the flag have been read. A missing flag reads
// as false.
FestivalWallet::FestivalWallet(KVB::StorageDictionary storage)
    : _balance(ReadSet(storage, BalanceKey)), _hardCap(ReadSet(storage, HardCapKey)),
      _softCap(ReadSet(storage, SoftCapKey)), _hasEarnedCurrencies(storage.Get(HasEarnedCurrenciesKey, false)),
      _storage(std::move(storage)) {}

// Writes into the dictionary that the wallet was loaded from, so entries under other keys are
// kept. A wallet that was not loaded gets its dictionary at the first call.
KVB::StorageDictionary FestivalWallet::Serialize() {
    if (!_storage)
        _storage.emplace();
    _storage->Set(BalanceKey, _balance);
    _storage->Set(HardCapKey, _hardCap);
    _storage->Set(SoftCapKey, _softCap);
    _storage->Set(HasEarnedCurrenciesKey, _hasEarnedCurrencies);
    return *_storage;
}

FestivalCurrencies FestivalWallet::GetWalletCurrencies(const FestivalCurrencies& currencies) {
    FestivalCurrencies own;
    for (const FestivalCurrencyType kind : WalletCurrencyTypes)
        if (currencies.Contains(kind))
            own = own.ReplaceValue(kind, currencies.GetValue(kind));
    return own;
}

bool FestivalWallet::CanEarnCurrencies(const FestivalCurrencies& currencies) const {
    // Tested on the sum: with 80 held and a soft cap of 100, earning 20 fits and earning 21 does
    // not.
    const FestivalCurrencies after = _balance + GetWalletCurrencies(currencies);
    for (const auto& [name, cap] : _softCap)
        if (after.GetValue(name) > cap)
            return false;
    // The sum leaves out currencies that are not the wallet's, so they are checked here: an amount
    // other than 0 needs an entry in the soft cap.
    return std::ranges::all_of(currencies,
                               [&](const auto& entry) { return entry.second == 0 || _softCap.Contains(entry.first); });
}

// An earn never lowers what is held: a currency that is above its cap already, say after an exchange, stays where it
// is, and only what does not fit is given back.
FestivalCurrencies FestivalWallet::EarnUnder(const FestivalCurrencies& cap, const FestivalCurrencies& currencies,
                                             EarnSource earnSource, bool countsAsEarned) {
    const FestivalCurrencies input = GetWalletCurrencies(currencies);
    // The work is done on a copy, so listeners hear of one change for the whole earn and not one
    // for each currency.
    FestivalCurrencies balance = _balance;
    FestivalCurrencies leftovers;
    for (const auto& [name, amount] : currencies) {
        // Such an amount is neither taken nor given back, so an earn cannot be used to lower the
        // balance.
        if (amount <= 0)
            continue;
        if (!input.Contains(name)) {
            leftovers = leftovers + FestivalCurrency(name, amount);
            continue;
        }
        const std::int64_t held = balance.GetValue(name);
        // With a cap of 100, 90 held and 25 offered, room is 10, 10 are taken and 15 go to the
        // leftovers. With 120 held, room would be -20; it is raised to 0, and the 25 go back
        // whole.
        const std::int64_t room = std::max<std::int64_t>(cap.GetValue(name) - held, 0);
        const std::int64_t taken = std::min(room, amount);
        // Added in place, so that the wallet keeps its order.
        if (taken > 0)
            balance = balance + FestivalCurrency(name, taken);
        if (amount > taken)
            leftovers = leftovers + FestivalCurrency(name, amount - taken);
    }
    if (_balance.HasChanged(balance, &balance)) {
        // The flag is set before the event is raised, so a listener that asks HasEarnedCurrencies
        // sees the new answer.
        if (countsAsEarned && balance.SumValues() > 0)
            _hasEarnedCurrencies = true;
        SetBalance(std::move(balance), earnSource);
    }
    return leftovers;
}

void FestivalWallet::SetBalance(FestivalCurrencies balance, EarnSource earnSource) {
    // The new balance is in place before the event, so a listener that reads the wallet gets the
    // same figures as its second argument.
    const FestivalCurrencies old = std::exchange(_balance, std::move(balance));
    BalanceChangedEvent(old, _balance, earnSource);
}

FestivalCurrencies FestivalWallet::Earn(const FestivalCurrencies& currencies, EarnSource earnSource) {
    return EarnUnder(_softCap, currencies, earnSource, true);
}

FestivalCurrency FestivalWallet::Earn(const FestivalCurrency& currency, EarnSource earnSource) {
    // The single currency travels as a set of one, and its leftover is picked out again by name.
    return Earn(currency.ToCurrencies(), earnSource).GetCurrency(currency.Name());
}

FestivalCurrencies FestivalWallet::EarnIgnoreSoftCap(const FestivalCurrencies& currencies, EarnSource earnSource) {
    // Passing false keeps this earn from marking the wallet as having earned something.
    return EarnUnder(_hardCap, currencies, earnSource, false);
}

FestivalCurrency FestivalWallet::EarnIgnoreSoftCap(const FestivalCurrency& currency) {
    return EarnIgnoreSoftCap(currency.ToCurrencies()).GetCurrency(currency.Name());
}

FestivalCurrencies FestivalWallet::EarnIgnoreHardCap(const FestivalCurrencies& currencies, EarnSource earnSource) {
    const FestivalCurrencies own = GetWalletCurrencies(currencies);
    const FestivalCurrencies balance = _balance + own;
    if (_balance.HasChanged(balance))
        SetBalance(balance, earnSource);
    // The wallet's own currencies cancel to 0 and are filtered out. Of 5 tokens and 3 of a foreign
    // currency, the 3 remain.
    return Positive(currencies - own);
}

FestivalCurrency FestivalWallet::EarnIgnoreHardCap(const FestivalCurrency& currency) {
    return EarnIgnoreHardCap(currency.ToCurrencies()).GetCurrency(currency.Name());
}

std::optional<FestivalCurrency> FestivalWallet::ExchangeIgnoreHardCap(const FestivalExchangeProperties& exchange) {
    const Handle<KVBGameState> state = KVBGameState::Instance();
    // The gold goes first: if it cannot be spent, the wallet is untouched. The empty optional
    // tells that case apart from a leftover of nothing.
    if (!state || !state->SpendCurrencies(exchange.GoldCost()))
        return std::nullopt;
    FestivalCurrency leftover = EarnIgnoreHardCap(exchange.Tokens());
    // Logged only when the wallet took the whole amount and the offer names an event.
    if (leftover.IsEmpty() && !exchange.AnalyticsEventName().empty())
        KVB::Analytics::LogEvent(exchange.AnalyticsEventName());
    return leftover;
}

bool FestivalWallet::SpendCurrencies(const FestivalCurrencies& cost) {
    // Checked for the whole cost before anything is taken, so one currency that falls short leaves
    // the others as they were.
    const FestivalCurrencies missing = MissingCurrencies(cost);
    if (missing.KeyCount() > 0) {
        Log::Warning("[Wallet] Failed to spend currencies. Missing: {}", missing.ToString());
        return false;
    }
    SetBalance(_balance - GetWalletCurrencies(cost), nullptr);
    return true;
}

void FestivalWallet::ApplyCapacities(const FestivalCurrencies& newHardCap, const FestivalCurrencies& newSoftCap) {
    // Copies of the old sets, needed for the comparisons and events after the loop has replaced
    // the members.
    const FestivalCurrencies oldHardCap = _hardCap;
    const FestivalCurrencies oldSoftCap = _softCap;
    const FestivalCurrencies oldBalance = _balance;
    _hardCap = GetWalletCurrencies(newHardCap);
    for (const FestivalCurrencyType kind : WalletCurrencyTypes) {
        // A soft cap that was raised before survives a lower new one. With an old soft cap of 80,
        // a new one of 50 and a new hard cap of 100, the result is min(100, max(50, 80)) = 80; a
        // new hard cap of 60 makes it 60, and a balance of 70 is then cut to 60.
        const std::int64_t softCap =
            std::min(newHardCap.GetValue(kind), std::max(newSoftCap.GetValue(kind), _softCap.GetValue(kind)));
        _softCap = _softCap.ReplaceValue(kind, softCap);
        _balance = _balance.ReplaceValue(kind, std::min(_balance.GetValue(kind), softCap));
    }
    // The events wait until both caps and the balance are final, so no listener sees a new cap
    // beside an old balance.
    if (oldHardCap.HasChanged(_hardCap))
        HardCapChangedEvent(oldHardCap, _hardCap);
    if (oldSoftCap.HasChanged(_softCap))
        SoftCapChangedEvent(oldSoftCap, _softCap);
    if (oldBalance.HasChanged(_balance))
        BalanceChangedEvent(oldBalance, _balance, nullptr);
}

// The balance stays as it is. The event is raised even if the soft cap already equals the hard
// cap.
void FestivalWallet::IncreaseToHardCap(FestivalCurrencyType kind) {
    const FestivalCurrencies old = _softCap;
    _softCap = _softCap.ReplaceValue(kind, _hardCap.GetValue(kind));
    SoftCapChangedEvent(old, _softCap);
}

} // namespace KVBFestivalSystem
