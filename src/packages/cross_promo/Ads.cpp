/*
 * Decides which promoted ads may be shown now and draws among them by weight. An ad counts as
 * viewable when its picture is in the cache, its daily limits are not used up and its game may be
 * promoted on this device; a bucket runs these tests afresh on each call and keeps no result. The
 * view counts are read from the shared CrossPromoStatistics. Lists hold shared pointers, so a
 * campaign's bucket and a global one can refer to the same Ad and see the same download flags.
 */
#include "packages/cross_promo/Ads.h"

#include "engine/Random.h"
#include "packages/cross_promo/CrossPromoStatistics.h"
#include "packages/native_bindings/InstallChecker.h"
#include "packages/query/RandomSelection.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

namespace CrossPromo {
namespace {

bool IsPlainFileName(std::string_view name) {
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    };
    // Neither hidden nor a way up, and none of the names that the save file and its companions go by.
    const std::string saveFile(CrossPromoConstants::SaveFileName);
    // The character set has no slash, backslash, colon or percent sign, so the name cannot lead
    // out of the cache folder. "icon_2.png" passes, while "..", ".hidden" and "a%20b.png" do not.
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isAllowed) &&
           !name.starts_with(saveFile + "_") && name != saveFile;
}

} // namespace

bool AdGame::IsInstalled() const {
    return AppInstalledChecker::InstallChecker::IsAppInstalled(AppId, _urlScheme);
}

std::optional<Platform::Path> Ad::AssetFileOf(std::string_view assetUrl) {
    if (!assetUrl.starts_with("https://") && !assetUrl.starts_with("http://"))
        return std::nullopt;
    const std::string_view path = assetUrl.substr(0, assetUrl.find_first_of("?#"));
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (!IsPlainFileName(name))
        return std::nullopt;
    return CrossPromoConstants::CacheDir() / std::string(name);
}

Ad::Ad(std::shared_ptr<CrossPromoStatistics> statistics, std::uint32_t id, AdType type, float weight,
       std::int32_t maxViews, std::string assetUrl, Platform::Path assetFile)
    : Id(id), Type(type), Weight(weight), _statistics(std::move(statistics)), _maxViews(maxViews),
      _assetUrl(std::move(assetUrl)), _assetFile(std::move(assetFile)) {}

bool Ad::IsDownloaded() const {
    try {
        // A file system error counts as a missing picture, so the ad is held back instead of the
        // error reaching the screen.
        return Platform::Get<Platform::Files>().Exists(_assetFile);
    } catch (const Platform::FileError&) {
        return false;
    }
}

std::string Ad::CreativeName() const {
    // The file's name rather than the address's end, which may hold a query.
    if (_assetUrl.empty())
        return {};
    std::string name = _assetFile.filename().string();
    // Just the last extension goes: "game.v2.png" becomes "game.v2".
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

bool Ad::IsMaxedOut() const {
    // The test for a positive limit must come before the cast, which would turn -1 into a huge
    // number. A limit of 0 or less means none.
    if (_maxViews > 0 && _statistics->GetAdViewsToday(Id) >= static_cast<std::uint32_t>(_maxViews))
        return true;
    // The game's own limit is shared by its interstitials, so one ad can be used up by the views
    // of another.
    return Type == AdType::Interstitial && Game && Game->MaxViews > 0 &&
           _statistics->GetGameViewsToday(Game->Id) >= static_cast<std::uint32_t>(Game->MaxViews);
}

float AdBucket::GetSumOfWeights(const AdList& list) {
    float sum = 0;
    for (const auto& ad : list)
        sum += ad->Weight;
    return sum;
}

std::shared_ptr<Ad> AdBucket::GetRandomFromList(const AdList& list, float totalWeight) {
    // A lone ad needs no draw, so it is returned even with a weight of 0.
    if (list.size() == 1)
        return list.front();
    // Each ad owns a stretch of the total as long as its weight. With weights 1 and 3 and a random
    // value of 0.6 the draw is 2.4: the first ad leaves 1.4, the second -1.6, so the second is
    // taken. An empty list falls through to null.
    float draw = Engine::Random::Value() * totalWeight;
    for (const auto& ad : list) {
        draw -= ad->Weight;
        if (draw <= 0)
            return ad;
    }
    return nullptr;
}

bool AdBucket::IsPromotable(const Ad& ad) const {
    // The test for a game comes first because the others dereference it. Callers rely on it too:
    // ExtendList reads the game of a viewable ad unchecked.
    return ad.Game && !(_skipInstalledGames && ad.Game->IsInstalled()) && !ad.Game->IsCurrentGame;
}

AdList AdBucket::GetViewableAds() const {
    AdList viewable;
    for (const auto& ad : _adList)
        if (ad->IsDownloaded() && !ad->IsMaxedOut() && IsPromotable(*ad))
            viewable.push_back(ad);
    return viewable;
}

std::shared_ptr<Ad> AdBucket::GetRandomDownloaded() const {
    // The weights are summed over the filtered list, not the whole bucket; otherwise the draw
    // could run past the last ad and give nothing.
    const AdList viewable = GetViewableAds();
    return GetRandomFromList(viewable, GetSumOfWeights(viewable));
}

void AdBucket::ExtendList(AdList& list) const {
    // Games already in the list are noted by app id before anything is appended, so a second
    // bucket cannot repeat a game that an earlier one supplied.
    std::vector<std::string> excluded;
    for (const auto& ad : list)
        if (ad->Game)
            excluded.push_back(ad->Game->AppId);

    std::vector<std::pair<std::string, AdList>> groups;
    for (const auto& ad : GetViewableAds()) {
        if (std::ranges::find(excluded, ad->Game->AppId) != excluded.end())
            continue;
        const auto group = std::ranges::find(groups, ad->Game->AppId, &std::pair<std::string, AdList>::first);
        (group != groups.end() ? group->second : groups.emplace_back(ad->Game->AppId, AdList()).second).push_back(ad);
    }

    AdList taken;
    // First one ad per game is drawn by weight, then the winners are shuffled by weight. A game
    // with five ads thus gets one place, like a game with one.
    for (const auto& [appId, group] : groups)
        if (auto ad = GetRandomFromList(group, GetSumOfWeights(group)))
            taken.push_back(std::move(ad));
    for (auto& ad : OrvaneLinq::WeightedShuffle(taken, [](const std::shared_ptr<Ad>& ad) { return ad->Weight; }))
        list.push_back(std::move(ad));
}

AdList AdBucket::GetAdsToDownload() const {
    AdList missing;
    // Daily limits are not looked at, so an ad that is used up today still gets its picture.
    for (const auto& ad : _adList)
        if (!ad->IsDownloaded() && IsPromotable(*ad))
            missing.push_back(ad);
    return OrvaneLinq::ShuffleNonAlloc(missing);
}

std::shared_ptr<Ad> AdBucket::GetById(std::uint32_t id) const {
    const auto found = std::ranges::find(_adList, id, &Ad::Id);
    return found != _adList.end() ? *found : nullptr;
}

bool AdBucket::UsesFile(const Platform::Path& path) const {
    return std::ranges::any_of(_adList, [&](const auto& ad) { return ad->AssetFile().filename() == path.filename(); });
}

AdCampaign::AdCampaign(std::shared_ptr<CrossPromoStatistics> statistics, std::uint32_t id, std::int32_t maxViews,
                       DateTime startDate, DateTime endDate)
    : Id(id), _statistics(std::move(statistics)), _maxViews(maxViews), _startDate(startDate), _endDate(endDate) {}

bool AdCampaign::IsActive() const {
    const DateTime now = Platform::Get<Platform::Clocks>().LocalNow();
    // Unlike an ad's limit, a campaign's limit of 0 or less switches it off. The start belongs to
    // the window and the end does not; both are compared with the device's local time.
    return _maxViews > 0 && _statistics->GetCampaignViewsToday(Id) < static_cast<std::uint32_t>(_maxViews) &&
           now.Ticks() < _endDate.Ticks() && now.Ticks() >= _startDate.Ticks();
}

} // namespace CrossPromo
