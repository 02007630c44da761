/*
 * Turns the table entries for festival activities into objects that only offer reads afterwards.
 * Each constructor first hands the table and the base key to its base class, because the property
 * reads that follow are members of that base; nested messages, offers and message sequences come
 * through the registry. Where a festival cannot do without a value, its presence is recorded or
 * can be tested later. FindProblems then turns each gap into a text, and a festival with such a
 * text is left out of the game.
 */
#include "game/festival/properties/ActivityProperties.h"

#include "framework/localization/Localization.h"

namespace KVBFestivalSystem {
namespace {

using KVB::PropertiesDictionary;
using TextList = std::vector<std::string>;
namespace Localization = KVB::Translation::Localization;

/// The currency under `key`, and whether the file has it.
std::pair<FestivalCurrency, bool> ReadCurrency(const KVB::BaseProperties& properties, std::string_view key,
                                               bool optional = false) {
    // Reading into an optional keeps an absent key apart from a written zero: no key gives a
    // default currency and false, while an amount of 0 in the file gives that currency and true.
    // Callers unpack the pair with std::tie.
    const auto currency = properties.GetProperty<std::optional<FestivalCurrency>>(key, std::nullopt, optional);
    return {currency.value_or(FestivalCurrency()), currency.has_value()};
}

} // namespace

FestivalBalloonsProperties::FestivalBalloonsProperties(const PropertiesDictionary& table, std::string baseKey,
                                                       Properties& /*registry*/)
    : FestivalActivityProperties(table, std::move(baseKey)), _hasTotal(HasProperty("totalCurrenciesGiftedByBalloons")),
      _minBalloonIntervalInSeconds(GetProperty<float>("minBalloonIntervalInSeconds", 10)),
      _maxBalloonIntervalInSeconds(GetProperty<float>("maxBalloonIntervalInSeconds", 60)),
      _maxBalloonCurrencyAmount(GetProperty<int>("maxBalloonCurrencyAmount", 1)) {
    // This read names no default, so FindProblems goes by the flag taken above and not by the
    // value stored here.
    _totalCurrenciesGiftedByBalloons = GetProperty<FestivalCurrencies>("totalCurrenciesGiftedByBalloons");
}

void FestivalBalloonsProperties::FindProblems(std::vector<std::string>& problems) const {
    // Only presence counts: a pool that is written in the file but holds nothing passes.
    RequireValue(_hasTotal, "totalCurrenciesGiftedByBalloons", problems);
}

// There is no FindProblems for this class, so a lack of hint keys does not keep a festival out.
// Without its key the interval is 3600 seconds, one hour.
FestivalHintBalloonsProperties::FestivalHintBalloonsProperties(const PropertiesDictionary& table, std::string baseKey,
                                                               Properties& /*registry*/)
    : FestivalActivityProperties(table, std::move(baseKey)),
      _nextEventHintBalloonIntervalInSeconds(GetProperty<float>("nextEventHintBalloonIntervalInSeconds", 3600)),
      _balloonHintLocalizationKeys(GetProperty<TextList>("balloonHintLocalizationKeys")) {}

// An entry that sets none of these keys still describes a whole activity: one token as the reward,
// one balloon as the limit and a chance of 0.3. That is why nothing is reported as missing.
FestivalFindHotAirBalloonsProperties::FestivalFindHotAirBalloonsProperties(const PropertiesDictionary& table,
                                                                           std::string baseKey,
                                                                           Properties& /*registry*/)
    : FestivalActivityProperties(table, std::move(baseKey)),
      _balloonReward(
          GetProperty<FestivalCurrencies>("balloonReward", FestivalCurrencies(FestivalCurrencyType::Token, 1))),
      _dailyBalloonLimit(GetProperty<int>("dailyBalloonLimit", 1)),
      _findBalloonChance(GetProperty<float>("findBalloonChance", 0.3f)) {}

FestivalCommercialConversionProperties::FestivalCommercialConversionProperties(const PropertiesDictionary& table,
                                                                               std::string baseKey,
                                                                               Properties& registry)
    : FestivalActivityProperties(table, std::move(baseKey)),
      _buildingName(GetProperty<std::string>("buildingName", "unknown")),
      _productionTimeSeconds(GetProperty<int>("productionTimeSeconds", 30)),
      _character(GetEnum<FestivalCharacterType>("character")),
      _maxConversions(GetProperty<int>("maxConversions", 0, true)),
      _introMessage(GetProperties<FestivalMessageProperties>("introMessage", registry)),
      _conversionMessage(GetProperties<FestivalMessageProperties>("conversionMessage", registry)),
      _productionBoostMultiplier(std::max(GetProperty<float>("productionBoostMultiplier", 1, true), 1.0f)),
      _productionBoostAvailable(HasProperty("productionBoostMultiplier")) {
    std::tie(_profitCurrency, _hasProfit) = ReadCurrency(*this, "profitCurrency");
    std::tie(_walletCurrency, _hasWallet) = ReadCurrency(*this, "walletCurrency");
    std::tie(_conversionCost, _hasCost) = ReadCurrency(*this, "conversionCost");
    // This cost stays an optional instead of getting a flag, because its absence is a valid
    // setting and not a problem to report.
    _temporaryUnlockCost = GetProperty<std::optional<FestivalCurrency>>("temporaryUnlockCost", std::nullopt, true);
}

void FestivalCommercialConversionProperties::FindProblems(std::vector<std::string>& problems) const {
    // A profit of 0 is treated like an absent one and gets the same "is missing" text. The other
    // two currencies need only be present, so a conversion cost of 0 passes.
    RequireValue(_hasProfit && _profitCurrency.Amount() > 0, "profitCurrency", problems);
    RequireValue(_hasWallet, "walletCurrency", problems);
    RequireValue(_hasCost, "conversionCost", problems);
    // The messages are tested as pointers, and a null in either or both adds a single entry that
    // names the two keys.
    RequireValue(_introMessage && _conversionMessage, "introMessage or conversionMessage", problems);
}

FestivalTokenGeneratorProperties::FestivalTokenGeneratorProperties(const PropertiesDictionary& table,
                                                                   std::string baseKey, Properties& /*registry*/)
    : FestivalActivityProperties(table, std::move(baseKey)),
      _buildingName(GetProperty<std::string>("buildingName", "unknown")),
      _productionTimeSeconds(GetProperty<int>("productionTimeSeconds", 50)) {
    std::tie(_profit, _hasProfit) = ReadCurrency(*this, "profit");
}

void FestivalTokenGeneratorProperties::FindProblems(std::vector<std::string>& problems) const {
    // Unlike the profit of a conversion, an amount of 0 is accepted here.
    RequireValue(_hasProfit, "profit", problems);
}

// The event name is checked before it is stored, so one that is too long leaves an empty string.
// The offer itself stays valid, as FindProblems does not ask for the name.
FestivalExchangeProperties::FestivalExchangeProperties(const PropertiesDictionary& table, std::string baseKey,
                                                       Properties& /*registry*/)
    : FestivalObjectProperties(table, std::move(baseKey)),
      _analyticsEventName(CheckedEventName(GetProperty<std::string>("analyticsEventName"))) {
    // Gold has the game's general currency type, which ReadCurrency does not handle, so the same
    // split into value and flag is written out here.
    const auto gold = GetProperty<std::optional<TALMOEngine::Currencies>>("goldCost", std::nullopt);
    _hasGoldCost = gold.has_value();
    _goldCost = gold.value_or(TALMOEngine::Currencies());
    std::tie(_tokens, _hasTokens) = ReadCurrency(*this, "tokens");
}

void FestivalExchangeProperties::FindProblems(std::vector<std::string>& problems) const {
    RequireValue(_hasGoldCost, "goldCost", problems);
    RequireValue(_hasTokens, "tokens", problems);
}

FestivalCurrenciesExchangeProperties::FestivalCurrenciesExchangeProperties(const PropertiesDictionary& table,
                                                                           std::string baseKey, Properties& registry)
    : FestivalActivityProperties(table, std::move(baseKey)),
      _exchanges(GetPropertiesList<FestivalExchangeProperties>("exchanges", registry)) {}

// A phase asks its activities but does not know the offers inside them. Passing the call on is
// what lets a single offer without a price keep the whole festival out. An empty list adds no
// problem.
void FestivalCurrenciesExchangeProperties::FindProblems(std::vector<std::string>& problems) const {
    for (const auto& exchange : _exchanges)
        exchange->FindProblems(problems);
}

FestivalVideoWatchingProperties::FestivalVideoWatchingProperties(const PropertiesDictionary& table, std::string baseKey,
                                                                 Properties& /*registry*/)
    : FestivalActivityProperties(table, std::move(baseKey)),
      _rewards(GetProperty<std::vector<FestivalCurrency>>("rewards")),
      _rewardMultiplier(GetProperty<float>("rewardMultiplier", 1)) {}

FestivalCharacterMessageProperties::FestivalCharacterMessageProperties(const PropertiesDictionary& table,
                                                                       std::string baseKey, Properties& registry)
    : FestivalActivityProperties(table, std::move(baseKey)), _character(GetEnum<FestivalCharacterType>("character")),
      _currencyType(GetEnum<FestivalCurrencyType>("currencyType", true)),
      _messages(GetPropertiesList<FestivalMessageProperties>("messages", registry)),
      _openFestivalPopupAfterMessages(GetProperty<bool>("openFestivalPopupAfterMessages", false, true)) {}

KVB::Translation::LocalizedString FestivalCharacterMessageProperties::ConcattedMessage() const {
    // The call to front() below needs at least one message, so an empty list is answered first,
    // with an empty text.
    if (_messages.empty())
        return Localization::Literal("");
    KVB::Translation::LocalizedString text = _messages.front()->FormattedMessage();
    // Starting at the second message puts a line break before each later one and none at the end:
    // messages A, B and C become A, break, B, break, C.
    for (std::size_t i = 1; i < _messages.size(); ++i)
        text = Localization::Concat(text, Localization::LiteralNewLineString, _messages[i]->FormattedMessage());
    return text;
}

FestivalCharacterDeliveryIntroMessageProperties::FestivalCharacterDeliveryIntroMessageProperties(
    const PropertiesDictionary& table, std::string baseKey, Properties& registry)
    : FestivalActivityProperties(table, std::move(baseKey)),
      _messageSequences(GetPropertiesList<FestivalCharacterMessageProperties>("messageSequences", registry)) {}

} // namespace KVBFestivalSystem
