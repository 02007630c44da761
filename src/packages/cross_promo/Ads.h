#pragma once

#include "base/time/DateTime.h"
#include "packages/cross_promo/CrossPromoConfig.h"

#include <memory>
#include <optional>
#include <vector>

namespace CrossPromo {

class CrossPromoStatistics;

/// One promoted game, as the rules describe it.
struct AdGame {
    /// Whether an app of that name is on the device.
    bool IsInstalled() const;

    std::uint32_t Id = 0;
    /// The daily limit of its interstitial views; none at 0 or less.
    std::int32_t MaxViews = 0;
    std::string Name;
    std::string AppId;
    bool IsCurrentGame = false;
    std::string DownloadUrl;
    std::string _urlScheme;
};

/// One advertisement, with the picture that it shows.
class Ad {
public:
    /// Nothing for an address that is not http(s), or whose file name could be taken for anything but a picture of
    /// the cache: the name comes from outside.
    static std::optional<Platform::Path> AssetFileOf(std::string_view assetUrl);

    Ad(std::shared_ptr<CrossPromoStatistics> statistics, std::uint32_t id, AdType type, float weight,
       std::int32_t maxViews, std::string assetUrl, Platform::Path assetFile);

    bool IsDownloaded() const;
    /// The name of the picture's file, without its extension.
    std::string CreativeName() const;
    bool IsMaxedOut() const;
    const std::string& AssetUrl() const { return _assetUrl; }
    const Platform::Path& AssetFile() const { return _assetFile; }

    std::uint32_t Id;
    std::shared_ptr<const AdGame> Game;
    AdType Type;
    float Weight;

    // For the download of the rules that own it.
    bool _downloading = false;
    bool _downloadFailed = false;

private:
    std::shared_ptr<CrossPromoStatistics> _statistics;
    std::int32_t _maxViews;
    std::string _assetUrl;
    Platform::Path _assetFile;
};

using AdList = std::vector<std::shared_ptr<Ad>>;

/// The ads of one type, from which those that may be shown now are picked by weight.
class AdBucket {
public:
    explicit AdBucket(AdType type) : Type(type), _skipInstalledGames(type == AdType::Interstitial) {}

    static float GetSumOfWeights(const AdList& list);
    /// Nothing when the draw hits none, which float rounding can make happen.
    static std::shared_ptr<Ad> GetRandomFromList(const AdList& list, float totalWeight);

    AdList GetViewableAds() const;
    std::shared_ptr<Ad> GetRandomDownloaded() const;
    /// Appends at most one viewable ad for each game that `list` lacks, the heavier ones tending to come first.
    void ExtendList(AdList& list) const;
    /// Those without their picture, in random order.
    AdList GetAdsToDownload() const;
    std::shared_ptr<Ad> GetById(std::uint32_t id) const;
    bool UsesFile(const Platform::Path& path) const;

    void Add(std::shared_ptr<Ad> ad) { _adList.push_back(std::move(ad)); }
    const AdList& Ads() const { return _adList; }

    AdType Type;

private:
    bool IsPromotable(const Ad& ad) const;

    AdList _adList;
    bool _skipInstalledGames;
};

/// A run of ads in a window of dates, with a daily limit of its own.
class AdCampaign {
public:
    AdCampaign(std::shared_ptr<CrossPromoStatistics> statistics, std::uint32_t id, std::int32_t maxViews,
               DateTime startDate, DateTime endDate);

    bool IsActive() const;
    AdBucket& GetBucket(AdType type) { return _adBuckets.at(static_cast<std::size_t>(type)); }
    const AdBucket& GetBucket(AdType type) const { return _adBuckets.at(static_cast<std::size_t>(type)); }

    std::uint32_t Id;

private:
    std::shared_ptr<CrossPromoStatistics> _statistics;
    std::array<AdBucket, 3> _adBuckets{AdBucket(AdType::Interstitial), AdBucket(AdType::Banner),
                                       AdBucket(AdType::Icon)};
    std::int32_t _maxViews;
    DateTime _startDate;
    DateTime _endDate;
};

} // namespace CrossPromo
