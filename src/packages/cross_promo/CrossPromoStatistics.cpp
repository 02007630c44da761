/*
 * Keeps two groups of counts, each table keyed by id: totals that wait for the service to accept a
 * report, and the views of the current local day. AddAdView feeds both groups, AddAdClick only the
 * totals. DayCheck runs before a day table is added to or asked, so counts of another day never
 * reach a limit. Serialize stores the day beside its counts, which lets the constructor drop them
 * if the date has changed since.
 */
#include "packages/cross_promo/CrossPromoStatistics.h"

#include "packages/cross_promo/Ads.h"
#include "packages/cross_promo/ReportGenerator.h"
#include "packages/ferrow_analytics/FerrowAnalytics.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

#include <charconv>

namespace CrossPromo {
namespace {

constexpr std::string_view AdViewsKey = "AdViews";
constexpr std::string_view AdClicksKey = "AdClicks";
constexpr std::string_view CampaignViewsKey = "CampaignViews";
constexpr std::string_view CampaignClicksKey = "CampaignClicks";
constexpr std::string_view ViewsTodayDateKey = "ViewsTodayDate";
constexpr std::string_view AdViewsTodayKey = "AdViewsToday";
constexpr std::string_view CampaignViewsTodayKey = "CampaignViewsToday";
constexpr std::string_view GameViewsTodayKey = "GameViewsToday";

DateTime LocalToday() {
    return Platform::Get<Platform::Clocks>().LocalNow().Date();
}

void Increment(OrderedMap<std::string, std::uint32_t>& table, std::uint32_t id) {
    ++table[std::to_string(id)];
}

std::uint32_t CountOf(const OrderedMap<std::string, std::uint32_t>& table, std::string_view key) {
    const std::uint32_t* count = table.Find(key);
    return count ? *count : 0;
}

// The whole text must be a number that fits 32 bits: "12" gives 12, while "12a", "-1" and
// "4294967296" give 0, which Entries takes as no id.
std::uint32_t ParseId(std::string_view key) {
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    return error == std::errc() && end == key.data() + key.size() ? id : 0;
}

/// One list of {"id", "views", "clicks"} entries, leaving out what has nothing to tell.
ReportGenerator::List Entries(const OrderedMap<std::string, std::uint32_t>& views,
                              const OrderedMap<std::string, std::uint32_t>& clicks, std::uint32_t& sum) {
    // Keys with views come first, then those with clicks alone, so none is listed twice. Views
    // {12: 3} and clicks {12: 1, 7: 2} give an entry for 12 with 3 views and 1 click, then one for
    // 7 with 2 clicks, and add 6 to the sum.
    std::vector<std::string> keys;
    for (const auto& [key, count] : views)
        keys.push_back(key);
    for (const auto& [key, count] : clicks)
        if (!views.Contains(key))
            keys.push_back(key);

    ReportGenerator::List entries;
    for (const std::string& key : keys) {
        const std::uint32_t id = ParseId(key);
        const std::uint32_t viewCount = CountOf(views, key);
        const std::uint32_t clickCount = CountOf(clicks, key);
        if (id == 0 || (viewCount == 0 && clickCount == 0))
            continue;
        ReportGenerator entry;
        entry.AddValue("id", std::uint64_t{id});
        // A count of zero is left out of the entry rather than sent as "0".
        if (viewCount != 0)
            entry.AddValue("views", std::uint64_t{viewCount});
        if (clickCount != 0)
            entry.AddValue("clicks", std::uint64_t{clickCount});
        sum += viewCount + clickCount;
        entries.push_back(std::move(entry));
    }
    return entries;
}

void LogAnalytics(std::string_view event, const Ad& ad) {
    FerrowAnalyticsPackage::FerrowAnalytics::LogEvent(
        event, Save::Dictionary{{"ad_id", ad.Id}, {"ad_type", std::string(NameOf(ad.Type))}});
}

} // namespace

CrossPromoStatistics::CrossPromoStatistics(SaveGame::SaveObject node) : _node(std::move(node)) {
    // A table of the wrong kind counts as none: the file may come from anywhere.
    const auto read = [&](std::string_view key) {
        return _node.TryGetDictionary<std::uint32_t>(key).value_or(Table());
    };
    _adViews = read(AdViewsKey);
    _adClicks = read(AdClicksKey);
    _campaignViews = read(CampaignViewsKey);
    _campaignClicks = read(CampaignClicksKey);
    // Day counts stored without a date are taken as today's; with an older date the DayCheck below
    // empties them.
    _viewsTodayDate = _node.Get(ViewsTodayDateKey, LocalToday());
    _adViewsToday = read(AdViewsTodayKey);
    _campaignViewsToday = read(CampaignViewsTodayKey);
    _gameViewsToday = read(GameViewsTodayKey);
    DayCheck();
}

void CrossPromoStatistics::DayCheck() {
    const DateTime today = LocalToday();
    // Any difference counts as a new day, so setting the clock back empties the tables as well.
    if (today.Ticks() == _viewsTodayDate.Ticks())
        return;
    _adViewsToday.Clear();
    _campaignViewsToday.Clear();
    _gameViewsToday.Clear();
    _viewsTodayDate = today;
}

std::uint32_t CrossPromoStatistics::Today(Table& table, std::uint32_t id) {
    // DayCheck may empty the very table that `table` refers to, so the count must be looked up
    // after it: just past midnight the answer is 0.
    DayCheck();
    return CountOf(table, std::to_string(id));
}

std::uint32_t CrossPromoStatistics::GetAdViewsToday(std::uint32_t adId) {
    return Today(_adViewsToday, adId);
}

std::uint32_t CrossPromoStatistics::GetCampaignViewsToday(std::uint32_t campaignId) {
    return Today(_campaignViewsToday, campaignId);
}

std::uint32_t CrossPromoStatistics::GetGameViewsToday(std::uint32_t gameId) {
    return Today(_gameViewsToday, gameId);
}

void CrossPromoStatistics::AddAdView(const Ad& ad, const AdCampaign* campaign) {
    Increment(_adViews, ad.Id);
    DayCheck();
    Increment(_adViewsToday, ad.Id);
    LogAnalytics("ad_impression", ad);
    // Only interstitials count towards a game's views of the day; banners and icons leave them as
    // they are.
    if (ad.Type == AdType::Interstitial && ad.Game) {
        // Midnight may have passed since the last check.
        DayCheck();
        Increment(_gameViewsToday, ad.Game->Id);
    }
    // Without a campaign the view counts for the ad, and perhaps its game, alone.
    if (campaign) {
        Increment(_campaignViews, campaign->Id);
        DayCheck();
        Increment(_campaignViewsToday, campaign->Id);
    }
}

void CrossPromoStatistics::AddAdClick(const Ad& ad, const AdCampaign* campaign) {
    // Clicks have no day table, as the daily limits look at views only.
    Increment(_adClicks, ad.Id);
    LogAnalytics("ad_click", ad);
    if (campaign)
        Increment(_campaignClicks, campaign->Id);
}

bool CrossPromoStatistics::AnythingToReport() const {
    // Campaign clicks need no test of their own: AddAdClick counts an ad click along with each,
    // and ServerAcceptedReport clears both together.
    return !_adViews.empty() || !_adClicks.empty() || !_campaignViews.empty();
}

void CrossPromoStatistics::GenerateReport(ReportGenerator& report, bool extended) const {
    if (!extended)
        return;
    // Runs through both lists, so one ad view within a campaign adds 2: once under "ads" and once
    // under "campaigns". It is sent even when it is 0.
    std::uint32_t sum = 0;
    if (!_adViews.empty() || !_adClicks.empty())
        report.AddList("ads", Entries(_adViews, _adClicks, sum));
    if (!_campaignViews.empty() || !_campaignClicks.empty())
        report.AddList("campaigns", Entries(_campaignViews, _campaignClicks, sum));
    report.AddValue("sum", std::uint64_t{sum});
}

void CrossPromoStatistics::ServerAcceptedReport() {
    // The day tables stay, since the daily limits still hold after a report.
    _adViews.Clear();
    _adClicks.Clear();
    _campaignViews.Clear();
    _campaignClicks.Clear();
}

SaveGame::SaveObject CrossPromoStatistics::Serialize() {
    _node.Set(AdViewsKey, _adViews);
    _node.Set(AdClicksKey, _adClicks);
    _node.Set(CampaignViewsKey, _campaignViews);
    _node.Set(CampaignClicksKey, _campaignClicks);
    _node.Set(ViewsTodayDateKey, _viewsTodayDate);
    _node.Set(AdViewsTodayKey, _adViewsToday);
    _node.Set(CampaignViewsTodayKey, _campaignViewsToday);
    _node.Set(GameViewsTodayKey, _gameViewsToday);
    return _node;
}

} // namespace CrossPromo
