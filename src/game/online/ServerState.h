#pragma once

#include "base/time/DateTime.h"
#include "framework/storage/properties/PropertiesParser.h"
#include "game/economy/currencies/Currencies.h"
#include "game/economy/currencies/Multipliers.h"

#include <set>

/// What the game server has said about the player, and how that is saved.
struct ServerState {
    static constexpr int CheaterTypeNotSet = -1;
    static constexpr std::string_view UserKeyKey = "userKey";
    static constexpr std::string_view UseIAPDealsKey = "allow_iap_deals";

    /// Reads "C100,G5,XP10,B1": cash, gold, experience, and the number of cranes that the player should have.
    static TALMOEngine::Currencies ParseCurrencies(std::string_view text, int& cranes);

    /// Takes in a reply to a pull, but for its multipliers. A value that makes no sense is ignored; none throws.
    void Apply(std::string_view received);
    /// The player's identity goes to and comes from the Player storage, the rest the record.
    void Write(Save::Dictionary& record) const;
    void Read(const Save::DictionaryPtr& record);

    /// Shown to the player as the friend code.
    std::string userKey;
    std::int64_t userId = -1;
    int sessionsPlayed = 0;

    TALMOEngine::Currencies undelivered;
    TALMOEngine::Currencies friendRewards;
    std::string sale;
    DateTime saleExpiry = DateTime::Max();
    Multipliers multipliers;
    bool updateAvailable = false;
    int cheaterType = CheaterTypeNotSet;

    // These are only kept.
    bool useIAPDeal = false;
    std::set<std::string> specials;
    std::string pricepointPrefix;
    int daysPlayed = 0;
    std::string currency;
    bool isCheater = false;
    std::set<std::string> newBuildings;
    bool useBadge = false;

    /// Whole UTC seconds since year 1.
    std::int64_t lastPullTime = -3600;
    std::string lastResponse;
    PropertyMap properties;
};
