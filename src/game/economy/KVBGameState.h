#pragma once

#include "game/content/Island.h"
#include "game/economy/CitySum.h"
#include "game/economy/ExperienceCurve.h"
#include "game/economy/GameState.h"
#include "game/economy/currencies/Currencies.h"

/// The player's balance and level, the sums over all islands, and which islands are open. `KVBGameStats` must have been
/// created before it.
///
/// The balance has an earned part, which holds all experience and is spent first, and a gifted part.
class KVBGameState final : public TALMOEngine::GameState<KVBGameState> {
public:
    using Currencies = TALMOEngine::Currencies;
    /// Whether the purchase was made, and what was paid for it.
    using PurchaseCallback = Delegate<void(bool, const Currencies&)>;
    /// What on the screen an income comes from; null for nothing.
    using EarnSource = const Tracked*;

    struct Settings {
        Currencies InitialBalance;
        /// Level 0 included.
        int LevelCount = 100;
        int BaseHappiness = 0;
        std::vector<Island> initialIslandUnlocks;
        ExperienceCurve Curve;
    };

    static constexpr std::string_view LevelKey = "Level";
    static constexpr std::string_view EarnedBalanceKey = "EarnedBalance";
    static constexpr std::string_view GiftedBalanceKey = "GiftedBalance";
    static constexpr std::string_view CurrenciesEarnedKey = "CurrenciesEarned";
    static constexpr std::string_view CurrenciesSpentKey = "CurrenciesSpent";
    static constexpr std::string_view RequiredXPValuesKey = "RequiredXPValues";
    static constexpr std::string_view UnprocessedChestGoldKey = "UnprocessedChestGold";
    /// The island's index follows it.
    static constexpr std::string_view UnlockedIslandKey = "UnlockedIsland";
    static constexpr std::string_view IslandConnectionsKey = "IslandConnections";
    static constexpr std::string_view LevelUpRewardKey = "LevelUpReward";
    static constexpr std::string_view UseGeneratedLevelSystemKey = "UseGeneratedLevelSystem";

    static constexpr int GeneratedLevelSystemMaxLevel = 99;
    static constexpr int GeneratedLevelXPIncrements = 50000;

    explicit KVBGameState(Settings settings) : _settings(std::move(settings)) {}

    // Money

    Currencies Balance() const { return EarnedBalance() + GiftedBalance(); }
    Currencies EarnedBalance() const { return Bag(EarnedBalanceKey); }
    Currencies GiftedBalance() const { return Bag(GiftedBalanceKey); }
    /// Raises no `BalanceChangedEvent`; the game goes through the three operations below.
    void SetBalance(const Currencies& balance);
    Currencies CurrenciesEarned() const { return Bag(CurrenciesEarnedKey); }
    Currencies CurrenciesSpent() const { return Bag(CurrenciesSpentKey); }

    /// Income that the player produced.
    void EarnCurrencies(const Currencies& currencies, EarnSource earnSource = nullptr);
    /// Purchases, rewards and other gifts.
    void GiveCurrencies(const Currencies& currencies);
    /// False when the balance is short. The popup that then opens completes or abandons the purchase, for at most
    /// `maxGoldPrice` in place of missing cash, and calls back itself.
    bool SpendCurrencies(const Currencies& price, int maxGoldPrice, const PurchaseCallback& purchaseCallback);
    bool SpendCurrencies(const Currencies& price, const PurchaseCallback& purchaseCallback = {}) {
        return SpendCurrencies(price, 0, purchaseCallback);
    }
    void CountBoughtGoldPackageIfApplicable(const Currencies& bought);

    /// The gold in chests that have not been opened yet. What is left is credited at the next start.
    Decimal UnprocessedChestGold() const { return GetValue(UnprocessedChestGoldKey, Decimal()); }
    void SetUnprocessedChestGold(Decimal gold) { SetValue(UnprocessedChestGoldKey, gold > 0 ? gold : Decimal()); }

    /// With the old balance and the new one.
    Event<const Currencies&, const Currencies&, EarnSource> BalanceChangedEvent;
    /// `ValueChangedEvent` for the two parts of the balance alone, so that buildings need not hear of every resident.
    Event<> BalanceValueChangedEvent;

    // Levels

    int Level() const { return GetValue(LevelKey, 1); }
    /// Changes neither the experience nor the thresholds.
    void SetLevel(int level) { SetValue(LevelKey, level); }
    /// Levels without end, for those who had passed the last one before there was a last one.
    bool UseGeneratedLevelSystem() const { return GetValue(UseGeneratedLevelSystemKey, false); }
    /// The levels of the table, level 0 included.
    int LevelCount() const { return _settings.LevelCount; }
    int MaxLevel() const { return UseGeneratedLevelSystem() ? GeneratedLevelSystemMaxLevel : _settings.LevelCount - 1; }
    bool ReachedMaxLevel() const { return !UseGeneratedLevelSystem() && Level() >= MaxLevel(); }
    /// The experience at which the player leaves that level. Those of later levels are not settled yet.
    int GetXpForLevel(int level) const;
    float LevelProgress() const;
    /// The experience that so many levels take, from where the player stands.
    Decimal GetXpForLevelsUp(Decimal levels);

    /// What the levels gained have brought, until it is granted.
    Currencies LevelUpReward() const { return Bag(LevelUpRewardKey); }
    void GiveLevelUpReward();

    /// For each level, before the balance that brought it is stored.
    Event<int> LevelledUp;

    // The sums over all islands, which `KVBIslandState` keeps up

    int Global(const CitySum& sum) const { return GetValue(sum.globalKey, 0); }
    void AddGlobal(const CitySum& sum, int amount) { SetValue(sum.globalKey, Global(sum) + amount); }
    int GlobalHappiness() const { return Global(CitySums::Happiness); }
    int GlobalPopulation() const { return Global(CitySums::Population); }
    int GlobalHousing() const { return Global(CitySums::Housing); }
    int GlobalEmployees() const { return Global(CitySums::Employees); }
    int GlobalJobs() const { return Global(CitySums::Jobs); }
    /// Replaces, with a warning, any that differs from the islands' records.
    void CheckGlobalValues();

    // Islands

    bool IsIslandUnlocked(Island island) const;
    void SetIslandUnlocked(Island island);
    int GetIslandsUnlockedCount() const;
    static std::string GetConnectionString(Island island1, Island island2);
    bool IsConnectionUnlocked(Island island1, Island island2) const;
    void SetConnectionUnlocked(Island island1, Island island2);

private:
    std::string GetStorageKey() const override { return "GameState"; }
    TALMO::Storage::StorageLifecycle GetLifecycle() const override { return TALMO::Storage::StorageLifecycle::Game; }
    void OnNewGameState() override;
    void OnValueChanged(std::string_view key, const Save::Value& oldValue, const Save::Value& newValue) override;
    void OnCreate() override;
    void OnStart() override;

    Currencies Bag(std::string_view key) const { return GetValue(key, Currencies()); }
    void SetEarnedBalance(const Currencies& earned);
    void SetGiftedBalance(const Currencies& gifted);
    void CreditWhatWasLeftOver();

    int& RequiredXP(int level) { return _requiredXP.at(static_cast<std::size_t>(level)); }
    void LoadRequiredXP();
    void RaiseXPToLevel();
    void RecalculateRequiredXP(int level);
    int XPNeededForGeneratedLevel(int level) const;
    void ProcessXPGain(Decimal xp);
    void LevelUpManual();
    void LevelUpGenerated();
    void IncreaseLevel();
    void AnnounceLevel(const Currencies& reward);

    Settings _settings;
    /// By level, the experience at which it is left.
    std::vector<int> _requiredXP = std::vector<int>(static_cast<std::size_t>(_settings.LevelCount));
};
