/*
 * Merges each reply into the player's state and moves that state to and from the save. A value
 * that a reply lacks is kept, reset to a default or, for currencies, left to pile up, depending on
 * the field. The user's key and id go to the root of the Player storage and the rest to the
 * service's own record. The properties are not saved as such: the text of the last reply is, and
 * `Read` parses it again.
 */
#include "game/online/ServerState.h"

#include "base/Math.h"
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "base/text/Utf8.h"
#include "framework/storage/Storage.h"
#include "framework/storage/StorageDictionary.h"
#include "framework/time/Timing.h"
#include "game/analytics/UserProperties.h"
#include "game/online/CityLink.h"
#include "game/online/GameServerLog.h"
#include "game/online/KVBWebService.h"
#include "game/online/QuillonServerEventHandler.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

namespace {

using TALMOEngine::Currencies;

constexpr std::string_view UserIdKey = "userId";
constexpr std::string_view CheaterValueKey = "cheater_value";
/// More than this is a garbled gift, and would overflow the sums that it goes into.
constexpr Decimal LargestCredibleAmount = 1'000'000'000'000;
/// In bytes. A friend code is a few characters that a friend types in; a longer key is garbled, and would go out
/// again with every request and report.
constexpr std::size_t LongestUserKey = 64;

const Save::DictionaryPtr& PlayerRoot() {
    return TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Player)->RootNode();
}

std::set<std::string> ParseSet(std::string_view text) {
    const std::vector<std::string_view> names = Text::Split(text, ',');
    // The set sorts the names and drops repeats: "b,a,b" is written back by `Write` as "a,b".
    return {names.begin(), names.end()};
}

/// Nothing for a key that is missing, or whose text is no `T`.
template <class T>
std::optional<T> Parse(const PropertyMap& reply, std::string_view key) {
    const std::string* text = reply.Find(key);
    if (!text)
        return std::nullopt;
    if constexpr (std::same_as<T, std::string>) {
        return *text;
    } else if constexpr (std::same_as<T, std::set<std::string>>) {
        return ParseSet(*text);
    } else if constexpr (std::same_as<T, bool>) {
        const bool isTrue = Text::EqualsIgnoringCase(*text, "true");
        // Any other text, such as "1", gives nothing, so the caller's fallback applies.
        return isTrue || Text::EqualsIgnoringCase(*text, "false") ? std::optional(isTrue) : std::nullopt;
    } else {
        return ParsingUtils::TryParse<T>(*text);
    }
}

std::optional<DateTime> SecondsFromNow(std::optional<double> seconds) {
    // The server sends a span, which is turned into a point in time so that it still holds after a
    // restart. 3600 gives an hour from now, and a negative span gives a time already past.
    const DateTime now = Platform::Get<Platform::Clocks>().UtcNow();
    // Written so that a not-a-number fails too. The second to spare covers rounding.
    const bool isOnTheCalendar = seconds && *seconds > (DateTime::Min() - now).TotalSeconds() + 1 &&
                                 *seconds < (DateTime::Max() - now).TotalSeconds() - 1;
    return isOnTheCalendar ? std::optional(now.AddSeconds(*seconds)) : std::nullopt;
}

} // namespace

Currencies ServerState::ParseCurrencies(std::string_view text, int& cranes) {
    constexpr std::pair<std::string_view, std::string_view> Codes[]{
        {"C", Currencies::Cash}, {"G", Currencies::Gold}, {"XP", Currencies::XP}};
    Currencies bag;
    // Set on every call, so a text without a "B" part gives 0. "C100,G5,B2" gives 100 cash, 5 gold
    // and 2 cranes.
    cranes = 0;
    for (const std::string_view part : Text::Split(text, ',')) {
        // No part can match two of the codes. An amount that does not parse or is too large is
        // left out without a word, and the other parts still count.
        for (const auto& [code, currency] : Codes)
            if (part.starts_with(code))
                if (const auto amount = ParsingUtils::TryParseDecimal(part.substr(code.size()));
                    amount && amount->Abs() <= LargestCredibleAmount)
                    bag += Currencies(currency, *amount);
        if (part.starts_with('D'))
            Log::Warning("Cannot handle diamonds!");
        if (part.starts_with('B')) {
            const std::optional<int> count = ParsingUtils::TryParseInt(part.substr(1));
            // The last "B" part decides, even when it does not parse and so gives 0.
            cranes = count.value_or(0);
            if (!count)
                Log::Error("Unable to parse currencies part {0}", Text::Quote(part));
        }
    }
    return bag;
}

void ServerState::Apply(std::string_view received) {
    // Repaired before parsing, because both the fields taken from the text and the text itself go
    // into the save.
    std::string text = Utf8::Repair(received);
    PropertyMap reply = TALMOEngine::Parser::ParsePropertyFileFormat(text);
    // For fields that outlast a reply: a key that is missing or does not parse leaves the old
    // value.
    const auto update = [&]<class T>(T& field, std::string_view key) { field = Parse<T>(reply, key).value_or(field); };

    // Unlike those, the key is not carried over from the previous reply.
    userKey = Parse<std::string>(reply, UserKeyKey).value_or("");
    if (userKey.size() > LongestUserKey) {
        GameServerLog{KVBWebService::PullPage}.Warning(
            "The reply's userKey is too long for a friend code, so the player has none until the next reply: {}",
            Text::Quote(userKey));
        // An empty key also makes `Write` remove the saved one.
        userKey.clear();
    } else if (!userKey.empty()) {
        KVB::UserProperties::SetUserKey(userKey);
    } else {
        GameServerLog{KVBWebService::PullPage}.Warning(
            "The reply names no userKey, so the player has no friend code until the next one does: {}",
            Text::Quote(received));
    }
    int cranes = 0;
    if (const std::string* gifts = reply.Find("undelivered")) {
        // Added to what is still waiting, so 100 cash held and 50 received make 150.
        // `ClearUndelivered` is what empties it.
        undelivered += ParseCurrencies(*gifts, cranes);
        CityLink::RaiseCranesTo(cranes);
    }
    if (const std::string* rewards = reply.Find("friendrewards"))
        friendRewards += ParseCurrencies(*rewards, cranes);
    // This and `useBadge` return to true when the reply does not say, whatever the last one said.
    useIAPDeal = Parse<bool>(reply, UseIAPDealsKey).value_or(true);
    update(updateAvailable, "update_available");
    update(sale, "saletype");
    saleExpiry = SecondsFromNow(Parse<double>(reply, "saleseconds")).value_or(saleExpiry);
    update(pricepointPrefix, "pricepointprefix");
    update(daysPlayed, "daysPlayed");
    update(specials, "specials");
    update(userId, UserIdKey);
    update(currency, "currency");
    update(isCheater, "is_cheater");
    update(newBuildings, "new_buildings");
    useBadge = Parse<bool>(reply, "use_badge").value_or(true);
    // The property is set only when the type changes. The exchange runs only for a type that was
    // sent, so a reply without one leaves the stored type alone.
    if (const int type = Parse<int>(reply, CheaterValueKey).value_or(CheaterTypeNotSet);
        type != CheaterTypeNotSet && std::exchange(cheaterType, type) != type)
        KVB::UserProperties::SetCheaterFlag(type);
    if (const std::string* tokens = reply.Find("adjust_tokens"))
        TALMOEngine::QuillonServerEventHandler::HandleQuillonTokens(
            *tokens, Parse<std::string>(reply, "adjust_registered_token"));

    // Moved only now, since the lookups above point into the reply.
    properties = std::move(reply);
    lastResponse = std::move(text);
    // `WaitForPullRequest` counts from this time. It is set by a reply that was applied, not by a
    // failed request.
    lastPullTime = Math::Truncate<std::int64_t>(TALMO::Scheduling::Timing::UtcNow());
}

void ServerState::Write(Save::Dictionary& record) const {
    KVB::StorageDictionary player(PlayerRoot());
    // Removed rather than stored as empty or negative, so `Read` finds nothing and falls back to
    // its own defaults. An id of 0 is stored.
    userKey.empty() ? player.Remove(UserKeyKey) : player.Set(UserKeyKey, userKey);
    userId < 0 ? player.Remove(UserIdKey) : player.Set(UserIdKey, userId);

    record.Set("sessionsPlayed", sessionsPlayed);
    record.Set("undelivered", undelivered);
    record.Set("friendRewards", friendRewards);
    record.Set(UseIAPDealsKey, useIAPDeal);
    record.Set("sale", sale);
    record.Set("saleExpiry", saleExpiry.Ticks());
    record.Set("specials", Text::Join(specials, ","));
    record.Set("pricepointPrefix", pricepointPrefix);
    record.Set("daysPlayed", daysPlayed);
    record.Set("currency", currency);
    record.Set("isCheater", isCheater);
    record.Set("newBuildings", Text::Join(newBuildings, ","));
    record.Set("lastRequest", lastPullTime);
    record.Set("lastResponse", lastResponse);
    multipliers.Store(record);
    record.Set("useBadge", useBadge);
    record.Set(CheaterValueKey, cheaterType);
}

void ServerState::Read(const Save::DictionaryPtr& node) {
    const KVB::StorageDictionary player(PlayerRoot());
    const KVB::StorageDictionary record(node);
    const auto update = [&]<class T>(T& field, std::string_view key) { field = record.TryGet<T>(key).value_or(field); };

    userKey = player.TryGet<std::string>(UserKeyKey).value_or("");
    // The limit holds for a saved key as well, because it goes out with the requests before any
    // reply can replace it.
    if (userKey.size() > LongestUserKey)
        userKey.clear();
    // The Player storage comes first, then an id in the service's record, then -1 for a player
    // whom the server has not named.
    userId = player.TryGet<std::int64_t>(UserIdKey).value_or(record.TryGet<std::int64_t>(UserIdKey).value_or(-1));
    update(sessionsPlayed, "sessionsPlayed");
    update(sale, "sale");
    update(pricepointPrefix, "pricepointPrefix");
    update(daysPlayed, "daysPlayed");
    update(currency, "currency");
    update(isCheater, "isCheater");
    update(lastPullTime, "lastRequest");
    // Added rather than assigned, so whatever is already held when the record is read is not lost.
    undelivered += Currencies::NonNull(record.TryGet<Currencies>("undelivered"));
    friendRewards += Currencies::NonNull(record.TryGet<Currencies>("friendRewards"));
    useIAPDeal = record.TryGet<bool>(UseIAPDealsKey).value_or(true);
    // A missing value fails the first comparison, so it is never dereferenced. The bounds keep the
    // ticks within what a `DateTime` can hold, and outside them the expiry stays as it was.
    if (const auto ticks = record.TryGet<std::int64_t>("saleExpiry"); ticks >= 0 && ticks <= DateTime::MaxTicks)
        saleExpiry = DateTime(*ticks, DateTimeKind::Utc);
    if (const auto names = record.TryGet<std::string>("specials"))
        specials = ParseSet(*names);
    if (const auto names = record.TryGet<std::string>("newBuildings"))
        newBuildings = ParseSet(*names);
    update(lastResponse, "lastResponse");
    // Has to follow the line above, which restores the text. Until the first pull of the run,
    // these properties answer the lookups by key.
    properties = TALMOEngine::Parser::ParsePropertyFileFormat(lastResponse);
    useBadge = record.TryGet<bool>("useBadge").value_or(true);
    cheaterType = record.TryGet<int>(CheaterValueKey).value_or(CheaterTypeNotSet);
    // Gets the whole record, as `Write` lets the multipliers store their own entries in it.
    multipliers.SetStoredData(*node);
}
