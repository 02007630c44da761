#pragma once

#include "base/Event.h"
#include "game/festival/currencies/FestivalCurrencies.h"

#include <array>

namespace KVBFestivalSystem {

class FestivalExchangeProperties;

/// The running festival's holdings of its four currencies, each with a soft cap (the storage limit) and a hard cap (the
/// most the soft cap can be raised to, and the limit of the earns that ignore it).
///
/// Earning is capped and never lowers what is held; spending is all or nothing. Each change replaces a set, so a
/// listener may keep the one it was given.
class FestivalWallet final : public Tracked, public KVB::ICanSerialize {
public:
    using EarnSource = const Tracked*;

    static constexpr std::array WalletCurrencyTypes = {FestivalCurrencyType::Token, FestivalCurrencyType::Battery,
                                                       FestivalCurrencyType::Citizen, FestivalCurrencyType::Crate};
    static constexpr std::string_view BalanceKey = "Balance";
    static constexpr std::string_view HardCapKey = "HardCap";
    static constexpr std::string_view SoftCapKey = "SoftCap";
    static constexpr std::string_view HasEarnedCurrenciesKey = "HasEarnedCurrencies";

    /// Nothing held, and both caps 0.
    FestivalWallet();
    explicit FestivalWallet(KVB::StorageDictionary storage);

    KVB::StorageDictionary Serialize() override;

    const FestivalCurrencies& Balance() const { return _balance; }
    const FestivalCurrencies& SoftCap() const { return _softCap; }
    const FestivalCurrencies& HardCap() const { return _hardCap; }
    /// Set once an earn under the soft cap has left something in the wallet.
    bool HasEarnedCurrencies() const { return _hasEarnedCurrencies; }
    void SetHasEarnedCurrencies(bool earned) { _hasEarnedCurrencies = earned; }
    std::int64_t GetValue(FestivalCurrencyType kind) const { return _balance.GetValue(kind); }

    /// Whether all of it would fit under the soft cap.
    bool CanEarnCurrencies(const FestivalCurrencies& currencies) const;
    bool CanEarnCurrencies(const FestivalCurrency& currency) const {
        return CanEarnCurrencies(currency.ToCurrencies());
    }

    /// These give back what did not fit: the part above the cap, and all of any currency that is not the wallet's.
    FestivalCurrencies Earn(const FestivalCurrencies& currencies, EarnSource earnSource = nullptr);
    FestivalCurrency Earn(const FestivalCurrency& currency, EarnSource earnSource = nullptr);
    FestivalCurrencies EarnIgnoreSoftCap(const FestivalCurrencies& currencies, EarnSource earnSource = nullptr);
    FestivalCurrency EarnIgnoreSoftCap(const FestivalCurrency& currency);
    /// Takes all of the wallet's currencies.
    FestivalCurrencies EarnIgnoreHardCap(const FestivalCurrencies& currencies, EarnSource earnSource = nullptr);
    FestivalCurrency EarnIgnoreHardCap(const FestivalCurrency& currency);
    /// Pays the offer's gold, and takes its currency beyond every cap. Nothing when the gold could not be spent.
    std::optional<FestivalCurrency> ExchangeIgnoreHardCap(const FestivalExchangeProperties& exchange);

    FestivalCurrencies MissingCurrencies(const FestivalCurrencies& cost) const {
        return _balance.MissingCurrencies(cost);
    }
    FestivalCurrency MissingCurrency(const FestivalCurrency& cost) const { return _balance.MissingCurrency(cost); }
    bool CanSpendCurrencies(const FestivalCurrencies& cost) const { return MissingCurrencies(cost).KeyCount() == 0; }
    bool CanSpendCurrencies(const FestivalCurrency& cost) const { return CanSpendCurrencies(cost.ToCurrencies()); }
    /// All or nothing; a shortfall is logged as a warning.
    bool SpendCurrencies(const FestivalCurrencies& cost);
    bool SpendCurrencies(const FestivalCurrency& cost) { return SpendCurrencies(cost.ToCurrencies()); }

    /// A phase's caps. A soft cap falls only below a lower hard cap, and the balance is cut to it.
    void ApplyCapacities(const FestivalCurrencies& newHardCap, const FestivalCurrencies& newSoftCap);
    /// Raises one soft cap to its hard cap; the caller has charged for it.
    void IncreaseToHardCap(FestivalCurrencyType kind);

    /// Old and new balance, and what caused the change.
    Event<const FestivalCurrencies&, const FestivalCurrencies&, EarnSource> BalanceChangedEvent;
    Event<const FestivalCurrencies&, const FestivalCurrencies&> SoftCapChangedEvent;
    Event<const FestivalCurrencies&, const FestivalCurrencies&> HardCapChangedEvent;

private:
    /// The wallet's own currencies among `currencies`, in the wallet's order.
    static FestivalCurrencies GetWalletCurrencies(const FestivalCurrencies& currencies);
    FestivalCurrencies EarnUnder(const FestivalCurrencies& cap, const FestivalCurrencies& currencies,
                                 EarnSource earnSource, bool countsAsEarned);
    void SetBalance(FestivalCurrencies balance, EarnSource earnSource);

    FestivalCurrencies _balance;
    FestivalCurrencies _hardCap;
    FestivalCurrencies _softCap;
    bool _hasEarnedCurrencies = false;
    std::optional<KVB::StorageDictionary> _storage;
};

} // namespace KVBFestivalSystem
