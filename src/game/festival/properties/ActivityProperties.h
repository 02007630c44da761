/*
 * Holds the settings of the festival activities, filled once by a constructor and reached
 * afterwards through const accessors. Many of these return references into the object, so a caller
 * has to keep the object alive while it uses them. Activities that need certain values override
 * FindProblems and keep flags where the stored value alone could not show a gap; the others
 * inherit a check that reports nothing. Nested offers, messages and sequences are held by shared
 * pointers, and an exchange passes the check down to its offers.
 */
#pragma once

#include "game/economy/currencies/Currencies.h"
#include "game/festival/properties/FestivalProperties.h"

// What a player can do in a phase, as the balance file describes it.

namespace KVBFestivalSystem {

/// Currency balloons over the traffic, paid from a pool.
class FestivalBalloonsProperties final : public FestivalActivityProperties {
public:
    // The parameters are the same for each class here, whether or not it builds nested objects
    // with the registry.
    FestivalBalloonsProperties(const KVB::PropertiesDictionary& table, std::string baseKey, Properties& registry);

    const FestivalCurrencies& TotalCurrenciesGiftedByBalloons() const { return _totalCurrenciesGiftedByBalloons; }
    // The two bounds are stored as read, 10 and 60 seconds by default, and are not compared with
    // each other.
    float MinBalloonIntervalInSeconds() const { return _minBalloonIntervalInSeconds; }
    float MaxBalloonIntervalInSeconds() const { return _maxBalloonIntervalInSeconds; }
    int MaxBalloonCurrencyAmount() const { return _maxBalloonCurrencyAmount; }

    void FindProblems(std::vector<std::string>& problems) const override;

private:
    FestivalCurrencies _totalCurrenciesGiftedByBalloons;
    // Serves FindProblems alone. No accessor shows it, because a festival without the pool is left
    // out before anyone could ask.
    bool _hasTotal;
    float _minBalloonIntervalInSeconds;
    float _maxBalloonIntervalInSeconds;
    int _maxBalloonCurrencyAmount;
};

/// Balloons that tell of the coming festival.
class FestivalHintBalloonsProperties final : public FestivalActivityProperties {
public:
    FestivalHintBalloonsProperties(const KVB::PropertiesDictionary& table, std::string baseKey, Properties& registry);

    float NextEventHintBalloonIntervalInSeconds() const { return _nextEventHintBalloonIntervalInSeconds; }
    // These are keys to look up, not finished texts. An empty list is not reported as a problem,
    // so a reader must allow for having nothing to pick from.
    const std::vector<std::string>& BalloonHintLocalizationKeys() const { return _balloonHintLocalizationKeys; }

private:
    float _nextEventHintBalloonIntervalInSeconds;
    std::vector<std::string> _balloonHintLocalizationKeys;
};

/// A hot-air balloon to find on an island, once a day.
class FestivalFindHotAirBalloonsProperties final : public FestivalActivityProperties {
public:
    FestivalFindHotAirBalloonsProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                         Properties& registry);

    const FestivalCurrencies& BalloonReward() const { return _balloonReward; }
    // "Once a day" is only the default of 1; the file can set another limit.
    int DailyBalloonLimit() const { return _dailyBalloonLimit; }
    // A fraction, going by the default of 0.3, and stored as the file gives it, without limits.
    float FindBalloonChance() const { return _findBalloonChance; }

private:
    FestivalCurrencies _balloonReward;
    int _dailyBalloonLimit;
    float _findBalloonChance;
};

/// Turns one kind of commercial building into a producer of festival currency.
class FestivalCommercialConversionProperties final : public FestivalActivityProperties {
public:
    FestivalCommercialConversionProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                           Properties& registry);

    // Without its key this is the text "unknown". FindProblems does not ask for it, so a missing
    // name does not keep the festival out.
    const std::string& BuildingName() const { return _buildingName; }
    // The amount is above 0 in a festival that passed FindProblems.
    const FestivalCurrency& ProfitCurrency() const { return _profitCurrency; }
    const FestivalCurrency& WalletCurrency() const { return _walletCurrency; }
    int ProductionTimeSeconds() const { return _productionTimeSeconds; }
    const FestivalCurrency& ConversionCost() const { return _conversionCost; }
    // Empty when the file sets no such cost, so it has to be tested before the amount is read.
    const std::optional<FestivalCurrency>& TemporaryUnlockCost() const { return _temporaryUnlockCost; }
    FestivalCharacterType Character() const { return _character; }
    // A file without the key gives 0, the same as a file that says 0.
    int MaxConversions() const { return _maxConversions; }
    // This and the conversion message can be null until FindProblems has passed; after that both
    // are there.
    const std::shared_ptr<FestivalMessageProperties>& IntroMessage() const { return _introMessage; }
    const std::shared_ptr<FestivalMessageProperties>& ConversionMessage() const { return _conversionMessage; }
    /// At least 1.
    float ProductionBoostMultiplier() const { return _productionBoostMultiplier; }
    /// Whether the file names a multiplier at all.
    bool ProductionBoostAvailable() const { return _productionBoostAvailable; }

    void FindProblems(std::vector<std::string>& problems) const override;

private:
    std::string _buildingName;
    /// Which of the three required currencies the file has.
    bool _hasProfit;
    // Each flag is assigned together with its own currency in the constructor's body. The pairs
    // must stay matched, or FindProblems would report the wrong key.
    bool _hasWallet;
    bool _hasCost;
    FestivalCurrency _profitCurrency;
    FestivalCurrency _walletCurrency;
    int _productionTimeSeconds;
    FestivalCurrency _conversionCost;
    std::optional<FestivalCurrency> _temporaryUnlockCost;
    FestivalCharacterType _character;
    int _maxConversions;
    std::shared_ptr<FestivalMessageProperties> _introMessage;
    std::shared_ptr<FestivalMessageProperties> _conversionMessage;
    float _productionBoostMultiplier;
    // Follows the key and not the value, so it is also true when the file says 0.8 and the
    // multiplier has been raised to 1.
    bool _productionBoostAvailable;
};

/// The tokens that the festival grounds' entrance makes.
class FestivalTokenGeneratorProperties final : public FestivalActivityProperties {
public:
    FestivalTokenGeneratorProperties(const KVB::PropertiesDictionary& table, std::string baseKey, Properties& registry);

    const std::string& BuildingName() const { return _buildingName; }
    /// The currency, and how many one full period makes, which is also the most the entrance holds.
    const FestivalCurrency& Profit() const { return _profit; }
    // The length of one full period, 50 seconds by default. A profit of 25 over that period
    // averages one unit every two seconds.
    int ProductionTimeSeconds() const { return _productionTimeSeconds; }

    void FindProblems(std::vector<std::string>& problems) const override;

private:
    std::string _buildingName;
    FestivalCurrency _profit;
    bool _hasProfit;
    int _productionTimeSeconds;
};

/// One offer of gold for festival currency.
class FestivalExchangeProperties final : public FestivalObjectProperties {
public:
    FestivalExchangeProperties(const KVB::PropertiesDictionary& table, std::string baseKey, Properties& registry);

    // The price, in the game's general currencies, while the tokens are festival currency.
    // FindProblems checks that both are present but does not look at their amounts.
    const TALMOEngine::Currencies& GoldCost() const { return _goldCost; }
    const FestivalCurrency& Tokens() const { return _tokens; }
    // Can be empty, since a name over the length limit is cleared when the offer is read; a caller
    // must expect to have no event to name.
    const std::string& AnalyticsEventName() const { return _analyticsEventName; }

    void FindProblems(std::vector<std::string>& problems) const override;

private:
    TALMOEngine::Currencies _goldCost;
    // Tells a missing price from one of zero, which would otherwise both look like default
    // currencies.
    bool _hasGoldCost;
    FestivalCurrency _tokens;
    bool _hasTokens;
    std::string _analyticsEventName;
};

/// The exchange's offers, in the order shown.
class FestivalCurrenciesExchangeProperties final : public FestivalActivityProperties {
public:
    FestivalCurrenciesExchangeProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                         Properties& registry);

    const std::vector<std::shared_ptr<FestivalExchangeProperties>>& Exchanges() const { return _exchanges; }

    void FindProblems(std::vector<std::string>& problems) const override;

private:
    std::vector<std::shared_ptr<FestivalExchangeProperties>> _exchanges;
};

/// Rewards for watching videos.
class FestivalVideoWatchingProperties final : public FestivalActivityProperties {
public:
    FestivalVideoWatchingProperties(const KVB::PropertiesDictionary& table, std::string baseKey, Properties& registry);

    // The amounts as the file gives them. The multiplier is kept beside them and is not applied
    // here, so whoever pays a reward has to combine the two.
    const std::vector<FestivalCurrency>& Rewards() const { return _rewards; }
    float RewardMultiplier() const { return _rewardMultiplier; }

private:
    std::vector<FestivalCurrency> _rewards;
    float _rewardMultiplier;
};

/// Lines that one character tells in a row.
class FestivalCharacterMessageProperties final : public FestivalActivityProperties {
public:
    FestivalCharacterMessageProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                       Properties& registry);

    FestivalCharacterType Character() const { return _character; }
    // The file may leave this key out, unlike the one for the character.
    FestivalCurrencyType CurrencyType() const { return _currencyType; }
    const std::vector<std::shared_ptr<FestivalMessageProperties>>& Messages() const { return _messages; }
    // False unless the file turns it on.
    bool OpenFestivalPopupAfterMessages() const { return _openFestivalPopupAfterMessages; }
    /// One line for each message.
    KVB::Translation::LocalizedString ConcattedMessage() const;

private:
    FestivalCharacterType _character;
    FestivalCurrencyType _currencyType;
    // An empty list is allowed, as this class reports no problems; ConcattedMessage then gives an
    // empty text.
    std::vector<std::shared_ptr<FestivalMessageProperties>> _messages;
    bool _openFestivalPopupAfterMessages;
};

/// What the characters say before the first delivery.
class FestivalCharacterDeliveryIntroMessageProperties final : public FestivalActivityProperties {
public:
    FestivalCharacterDeliveryIntroMessageProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                                    Properties& registry);

    const std::vector<std::shared_ptr<FestivalCharacterMessageProperties>>& MessageSequences() const {
        return _messageSequences;
    }

private:
    // A sequence has one speaker, so each change of speaker needs a new entry: two characters who
    // take turns twice fill four.
    std::vector<std::shared_ptr<FestivalCharacterMessageProperties>> _messageSequences;
};

} // namespace KVBFestivalSystem
