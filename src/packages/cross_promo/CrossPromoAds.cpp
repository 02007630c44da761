/*
 * Turns the server's JSON rules into games, ads and campaigns, hands out ads from them, and
 * fetches their pictures. Ads go into one global bucket per type, and campaigns refer to the same
 * Ad objects, so downloads and cache cleaning need to look at the global buckets alone. A reply is
 * either taken as a whole or dropped. Serialize stores the reply's text with its creation date,
 * and the shorter ProcessRules parses that text again on a later start. The download routine runs
 * over many frames on the behaviour and works on this object, so Release must stop it before the
 * rules go.
 */
#include "packages/cross_promo/CrossPromoAds.h"

#include "base/text/Text.h"
#include "engine/web/WebRequest.h"
#include "packages/cross_promo/CrossPromoAd.h"
#include "packages/cross_promo/CrossPromoBehaviour.h"
#include "packages/cross_promo/CrossPromoStatistics.h"
#include "packages/cross_promo/ReportGenerator.h"
#include "packages/json/JsonHelper.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

#include <fmt/format.h>

namespace CrossPromo {
namespace {

constexpr std::string_view JsonRulesStorageKey = "JsonRules";
constexpr std::string_view CreationDateStorageKey = "CreationDate";
constexpr double DownloadTimeoutSeconds = 600;
// Indexed by the value of AdType, so the order must match that of the enum and of the buckets.
constexpr std::array<std::string_view, 3> TypeKeys{"interstitial", "banner", "icon"};

const Platform::Clocks& Clocks() {
    return Platform::Get<Platform::Clocks>();
}

/// A date, or a date and time, on the device's clock.
DateTime ParseLocalDate(const std::string& text) {
    const std::optional<DateTime> date = DateTime::TryParse(text);
    if (!date)
        throw FormatError(fmt::format("String {} was not recognized as a valid DateTime.", Text::Quote(text)));
    // AdCampaign compares with local time, so a UTC date is shifted and any other is taken as
    // local as it stands. On a device two hours ahead, 10:00 UTC becomes 12:00, while 10:00
    // without a zone stays 10:00.
    return date->Kind() == DateTimeKind::Utc ? date->ToLocal(Clocks()) : date->WithKind(DateTimeKind::Local);
}

std::vector<std::shared_ptr<AdGame>> ReadGames(const Json::JsonHelper& reply, const std::string& appId) {
    std::vector<std::shared_ptr<AdGame>> games;
    for (int i = 0, count = reply.GetArrayCount("rules.games"); i < count; ++i) {
        const std::optional<Json::JsonHelper> entry = reply.GetObject(fmt::format("rules.games[{}]", i));
        if (!entry)
            continue;
        auto game = std::make_shared<AdGame>();
        game->Id = entry->GetUInt("id");
        game->MaxViews = entry->GetInt("cap");
        game->Name = entry->GetString("name");
        game->AppId = entry->GetString("app_id");
        game->DownloadUrl = entry->GetString("download_url");
        game->_urlScheme = entry->GetString("url_scheme");
        // Lets the buckets refuse to promote the app to itself.
        game->IsCurrentGame = game->AppId == appId;
        games.push_back(std::move(game));
    }
    return games;
}

} // namespace

CrossPromoAds::CrossPromoAds(SaveGame::SaveObject node, std::string jsonRules,
                             std::shared_ptr<CrossPromoStatistics> statistics, Handle<CrossPromoBehaviour> behaviour,
                             std::string appId)
    : _node(std::move(node)), _behaviour(behaviour), _statistics(std::move(statistics)), _appId(std::move(appId)),
      _jsonRules(std::move(jsonRules)) {}

std::unique_ptr<CrossPromoAds>
CrossPromoAds::ProcessRules(SaveGame::SaveObject node, std::string replyText, const Json::JsonHelper& reply,
                            const CrossPromoConfig& config, std::shared_ptr<CrossPromoStatistics> statistics,
                            Handle<CrossPromoBehaviour> behaviour, std::string appId, DateTime creation) {
    // A reply without a version, or with rules of another format, is refused before anything is
    // built from it.
    if (reply.GetString("version").empty() || reply.GetString("rules.version") != RulesVer)
        return nullptr;
    try {
        std::unique_ptr<CrossPromoAds> rules(
            new CrossPromoAds(std::move(node), std::move(replyText), statistics, behaviour, appId));
        const int lifetime = reply.GetInt("rules.lifetime", RulesDefaultLifeTime);
        if (reply.GetObject("rules.uuid"))
            rules->_uuid = reply.GetString("rules.uuid");
        // The games are read first, because the ads below refer to them by id.
        const std::vector<std::shared_ptr<AdGame>> games = ReadGames(reply, appId);

        for (const AdType type : AdTypes) {
            const std::string path = fmt::format("rules.ads.{}", TypeKeys.at(static_cast<std::size_t>(type)));
            for (int i = 0, count = reply.GetArrayCount(path); i < count; ++i) {
                const std::optional<Json::JsonHelper> entry = reply.GetObject(fmt::format("{}[{}]", path, i));
                if (!entry)
                    continue;
                const std::uint32_t gameId = entry->GetUInt("game");
                const auto game = std::ranges::find(games, gameId, &AdGame::Id);
                // Ads for an unknown game or for this very app are left out. The store page is
                // needed for a click, and the app id is the key by which ExtendList tells games
                // apart, so neither may be empty.
                if (game == games.end() || (*game)->DownloadUrl.empty() || (*game)->AppId.empty() ||
                    (*game)->AppId == appId)
                    continue;
                std::string asset = entry->GetString("asset");
                // The small picture replaces the normal one just where the entry has it; GetObject
                // serves here as the test for that.
                if (config.UseSmallAssets && entry->GetObject("asset_small"))
                    asset = entry->GetString("asset_small");
                const std::optional<Platform::Path> file = Ad::AssetFileOf(asset);
                if (!file) {
                    CrossPromoDebug.LogWarning(
                        fmt::format("Leaving out an ad whose picture is at {}.", Text::Quote(asset)));
                    continue;
                }
                auto ad = std::make_shared<Ad>(statistics, entry->GetUInt("id"), type,
                                               static_cast<float>(entry->GetInt("weight")), entry->GetInt("cap"),
                                               std::move(asset), *file);
                // Set after construction, as the Ad constructor takes no game. Without it the ad
                // would never be promotable.
                ad->Game = *game;
                rules->_buckets.at(static_cast<std::size_t>(type)).Add(std::move(ad));
            }
        }

        for (int i = 0, count = reply.GetArrayCount("rules.campaigns"); i < count; ++i) {
            const std::optional<Json::JsonHelper> entry = reply.GetObject(fmt::format("rules.campaigns[{}]", i));
            if (!entry)
                continue;
            // A campaign without a cap gets 1 view a day, since AdCampaign treats 0 as switched
            // off.
            auto campaign = std::make_shared<AdCampaign>(statistics, entry->GetUInt("id"), entry->GetInt("cap", 1),
                                                         ParseLocalDate(entry->GetString("start", "0000-00-00")),
                                                         ParseLocalDate(entry->GetString("end", "0000-00-00")));
            for (const AdType type : AdTypes) {
                const auto ids = entry->GetIntArray(fmt::format("ads.{}", TypeKeys.at(static_cast<std::size_t>(type))));
                // The ids are looked up among the ads accepted above, so the global buckets must
                // be complete by now. If a campaign names 7 and 9, and 9 was left out, its bucket
                // holds 7 alone.
                for (const int id : ids.value_or(std::vector<int>()))
                    if (auto ad = rules->GlobalBucket(type).GetById(static_cast<std::uint32_t>(id)))
                        campaign->GetBucket(type).Add(std::move(ad));
            }
            rules->_campaigns.push_back(std::move(campaign));
        }

        rules->_creation = creation;
        // The lifetime is in seconds and is multiplied in 64 bits. Rules created at 12:00 UTC with
        // a lifetime of 3600 expire at 13:00 UTC.
        rules->_expiration =
            DateTime(creation.Ticks() + std::int64_t{lifetime} * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
        // Comes last, since the routine walks the buckets. It may keep pointing at this object,
        // which stays at its place on the heap when the unique_ptr is handed on.
        rules->StartDownloadRoutine();
        return rules;
    } catch (const std::exception& error) {
        // A standard exception from any step above drops the half-built rules altogether, and the
        // caller gets null, as for a wrong version.
        CrossPromoDebug.LogWarning(std::string("An error occurred: ") + error.what());
        return nullptr;
    }
}

std::unique_ptr<CrossPromoAds> CrossPromoAds::ProcessRules(SaveGame::SaveObject node, const CrossPromoConfig& config,
                                                           std::shared_ptr<CrossPromoStatistics> statistics,
                                                           Handle<CrossPromoBehaviour> behaviour, std::string appId) {
    const std::string text = node.TryGet<std::string>(JsonRulesStorageKey).value_or("");
    // Without a stored date the rules count as created now and get a full lifetime.
    const DateTime creation = node.Get(CreationDateStorageKey, Clocks().UtcNow());
    const Json::JsonHelper reply = Json::JsonHelper::FromText(text);
    // The stored date is passed on, not the present time, so restarting the app does not prolong
    // the rules.
    return ProcessRules(std::move(node), text, reply, config, std::move(statistics), behaviour, std::move(appId),
                        creation.ToUtc(Clocks()));
}

bool CrossPromoAds::IsValid() const {
    // Rules are already expired at the exact tick of their expiration.
    return _expiration.Ticks() > Clocks().UtcNow().Ticks();
}

void CrossPromoAds::StartDownloadRoutine() {
    // A running routine has already made its lists, so a new request is noted and served when it
    // ends. However many requests arrive meanwhile, one further run follows.
    if (_downloadRoutine && !_downloadRoutine.IsFinished()) {
        _restartRequested = true;
        return;
    }
    if (_behaviour)
        _downloadRoutine = _behaviour->StartRoutine(DownloadRoutine());
}

void CrossPromoAds::Release() {
    // The member is emptied before the routine is stopped, so a second Release finds nothing to
    // do.
    if (_downloadRoutine)
        std::exchange(_downloadRoutine, nullptr).Stop();
}

void CrossPromoAds::CleanCache() const {
    Platform::Files& files = Platform::Get<Platform::Files>();
    const Platform::Path folder = CrossPromoConstants::CacheDir();
    try {
        for (const std::string& name : files.List(folder)) {
            // Other files in the folder, such as the save file, are left alone because of this
            // test on the extension.
            const bool isPicture = name.ends_with(".jpg") || name.ends_with(".png");
            // Campaign ads need no look of their own, as they all come from these buckets.
            const bool isUsed =
                std::ranges::any_of(_buckets, [&](const AdBucket& bucket) { return bucket.UsesFile(folder / name); });
            if (isPicture && !isUsed)
                files.Delete(folder / name);
        }
    } catch (const Platform::FileError& error) {
        // The first error ends the sweep. Pictures not reached stay until the next run, and the
        // downloads go ahead regardless.
        CrossPromoDebug.LogWarning(error.what());
    }
}

void CrossPromoAds::GenerateReport(ReportGenerator& report) const {
    report.AddValue("rules_uuid", _uuid.value_or(""));
}

SaveGame::SaveObject CrossPromoAds::Serialize() {
    // The text is stored as it came, not the parsed objects, so loading goes through the same
    // checks as a fresh reply.
    _node.Set(JsonRulesStorageKey, _jsonRules);
    _node.Set(CreationDateStorageKey, _creation);
    return _node;
}

std::shared_ptr<CrossPromoAd> CrossPromoAds::GetInterstitial() const {
    // Campaigns are asked in the order of the reply, and the first active one with a viewable ad
    // wins. The campaign is passed along so that views and clicks are counted for it too.
    for (const auto& campaign : _campaigns)
        if (campaign->IsActive())
            if (auto ad = CrossPromoAd::TryCreate(
                    _statistics, _appId, campaign->GetBucket(AdType::Interstitial).GetRandomDownloaded(), campaign))
                return ad;
    // The fallback draws from all ads of the type, and its views are put to no campaign. The
    // result is null if nothing is viewable here either.
    return CrossPromoAd::TryCreate(_statistics, _appId, GlobalBucket(AdType::Interstitial).GetRandomDownloaded(),
                                   nullptr);
}

std::vector<std::shared_ptr<CrossPromoAd>> CrossPromoAds::GetListOfType(AdType type) const {
    AdList ads;
    std::vector<std::shared_ptr<CrossPromoAd>> handles;
    const auto extend = [&](const AdBucket& bucket, const std::shared_ptr<AdCampaign>& campaign) {
        // ExtendList appends at the end, so the entries from the old size on are this bucket's and
        // get its campaign. If a campaign supplies games A and B, the size is 2, and the global
        // bucket then adds game C at index 2 with no campaign.
        const std::size_t before = ads.size();
        bucket.ExtendList(ads);
        for (std::size_t i = before; i < ads.size(); ++i)
            if (auto handle = CrossPromoAd::TryCreate(_statistics, _appId, ads[i], campaign))
                handles.push_back(std::move(handle));
    };
    for (const auto& campaign : _campaigns)
        if (campaign->IsActive())
            extend(campaign->GetBucket(type), campaign);
    // Must come after the campaigns: a game is listed once, by the first bucket that offers it,
    // and would otherwise lose its campaign.
    extend(GlobalBucket(type), nullptr);
    return handles;
}

Routine CrossPromoAds::DownloadRoutine() {
    // The first reply's callback saves the file in this frame, which makes the folder.
    co_yield NextFrame;
    // Unused pictures go before new ones are fetched, which frees their space first.
    CleanCache();

    std::vector<AdList> lists;
    std::vector<AdType> types;
    std::size_t longest = 0;
    for (const AdBucket& bucket : _buckets) {
        // The behaviour is tested again because a frame has passed since the start. Types that are
        // not allowed are missing from the event's list as well.
        if (!_behaviour || !_behaviour->IsDownloadingAllowed(bucket.Type))
            continue;
        lists.push_back(bucket.GetAdsToDownload());
        types.push_back(bucket.Type);
        // The longest list sets the number of rounds. With 3, 1 and 2 pictures the order is a1,
        // b1, c1, a2, c2, a3.
        longest = std::max(longest, lists.back().size());
    }
    // In turns, so that every type has its first picture before any has its second.
    for (std::size_t i = 0; i < longest; ++i)
        for (const AdList& list : lists)
            if (i < list.size())
                co_yield Download(list[i]);

    // Cleared while this routine is still running; otherwise StartDownloadRoutine below would take
    // it for a busy one and merely set the flag again.
    _downloadRoutine = nullptr;
    // The list names the types that were worked through, whether or not their pictures arrived.
    DownloadRoutineCompletedEvent(types);
    // The flag is reset before the new run, so one request does not cause endless restarts.
    if (std::exchange(_restartRequested, false))
        StartDownloadRoutine();
}

Routine CrossPromoAds::Download(std::shared_ptr<Ad> ad) {
    // The lists were made earlier, so the state is checked again: two ads may share a file that
    // the first has fetched by now. A picture that failed is not tried again by these rules, even
    // after a restart.
    if (ad->IsDownloaded() || ad->_downloadFailed || ad->_downloading)
        co_return;
    ad->_downloading = true;
    Platform::HttpRequest request = Platform::HttpRequest::Get(ad->AssetUrl());
    // The pictures may be large and the line slow, but a server that stalls must not hold up the others for ever.
    request.timeoutSeconds = DownloadTimeoutSeconds;
    // A picture is no secret and carries nothing of the player's, and it may well lie on another host by now.
    request.redirects = Platform::HttpRequest::Redirects::Anywhere;
    request.sender = CrossPromoDebug.Sender("picture");
    const std::shared_ptr<Engine::WebRequest> sent = Engine::WebRequest::Send(std::move(request));
    // Looks once a frame, so the game keeps running while the request is under way.
    while (!sent->IsDone())
        co_yield NextFrame;
    // The reference stays valid because "sent" holds the request until the routine ends.
    const Platform::HttpResponse& response = sent->Response();
    bool success = false;
    if (!response.IsSuccess()) {
        CrossPromoDebug.LogWarning(fmt::format("picture {}: {}", Text::Quote(ad->AssetUrl()), response.error));
    } else {
        try {
            Platform::Files& files = Platform::Get<Platform::Files>();
            // The folder has to exist before the write, and cleaning does not create it.
            files.CreateFolder(CrossPromoConstants::CacheDir());
            files.Write(ad->AssetFile(), response.body);
            success = true;
        } catch (const Platform::FileError& error) {
            CrossPromoDebug.LogWarning(fmt::format("picture {}: {}", Text::Quote(ad->AssetUrl()), error.what()));
        }
    }
    // Reached after failures too, since both kinds are caught and logged above; the ad must not
    // stay marked as downloading.
    OnDownloaded(ad, success);
}

void CrossPromoAds::OnDownloaded(const std::shared_ptr<Ad>& ad, bool success) {
    ad->_downloading = false;
    ad->_downloadFailed = !success;
}

} // namespace CrossPromo
