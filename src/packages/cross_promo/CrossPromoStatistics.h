#pragma once

#include "base/OrderedMap.h"
#include "packages/save_game/SaveObject.h"

namespace CrossPromo {

class Ad;
class AdCampaign;
class ReportGenerator;

/// Counts views and clicks of ads and campaigns until the service has taken a report, and views of ads, campaigns
/// and games on the device's calendar day, for the daily limits.
class CrossPromoStatistics final : public SaveGame::ICanSerialize {
public:
    explicit CrossPromoStatistics(SaveGame::SaveObject node);

    void AddAdView(const Ad& ad, const AdCampaign* campaign);
    void AddAdClick(const Ad& ad, const AdCampaign* campaign);

    std::uint32_t GetAdViewsToday(std::uint32_t adId);
    std::uint32_t GetCampaignViewsToday(std::uint32_t campaignId);
    std::uint32_t GetGameViewsToday(std::uint32_t gameId);

    bool AnythingToReport() const;
    /// Adds the counts, when `extended`.
    void GenerateReport(ReportGenerator& report, bool extended) const;
    void ServerAcceptedReport();
    SaveGame::SaveObject Serialize() override;

private:
    using Table = OrderedMap<std::string, std::uint32_t>;

    void DayCheck();
    std::uint32_t Today(Table& table, std::uint32_t id);

    SaveGame::SaveObject _node;
    Table _adViews;
    Table _adClicks;
    Table _campaignViews;
    Table _campaignClicks;
    DateTime _viewsTodayDate;
    Table _adViewsToday;
    Table _campaignViewsToday;
    Table _gameViewsToday;
};

} // namespace CrossPromo
