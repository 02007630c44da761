#pragma once

#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "packages/cross_promo/Ads.h"
#include "packages/save_game/SaveObject.h"

namespace Json {
class JsonHelper;
}

namespace CrossPromo {

class CrossPromoAd;
class CrossPromoBehaviour;
class ReportGenerator;

/// One accepted set of rules: the games, the ads of each type, and the campaigns, with the reply they came from. While
/// it lives it fetches the pictures that its ads lack.
class CrossPromoAds final : public Tracked, public SaveGame::ICanSerialize {
public:
    using DownloadRoutineCompletedEventHandler = Delegate<void(const std::vector<AdType>&)>;

    static constexpr std::string_view RulesVer = "0.2";
    static constexpr int RulesDefaultLifeTime = 3600;

    /// Nothing for a reply that holds no rules of this version or cannot be read; the latter is logged.
    static std::unique_ptr<CrossPromoAds> ProcessRules(SaveGame::SaveObject node, std::string replyText,
                                                       const Json::JsonHelper& reply, const CrossPromoConfig& config,
                                                       std::shared_ptr<CrossPromoStatistics> statistics,
                                                       Handle<CrossPromoBehaviour> behaviour, std::string appId,
                                                       DateTime creation);
    /// From what `Serialize` stored.
    static std::unique_ptr<CrossPromoAds> ProcessRules(SaveGame::SaveObject node, const CrossPromoConfig& config,
                                                       std::shared_ptr<CrossPromoStatistics> statistics,
                                                       Handle<CrossPromoBehaviour> behaviour, std::string appId);

    CrossPromoAds(const CrossPromoAds&) = delete;
    CrossPromoAds& operator=(const CrossPromoAds&) = delete;
    ~CrossPromoAds() override { Release(); }

    Event<const std::vector<AdType>&> DownloadRoutineCompletedEvent;

    bool IsValid() const;
    void StartDownloadRoutine();
    void Release();
    /// Deletes the pictures of the cache that no ad uses.
    void CleanCache() const;
    void GenerateReport(ReportGenerator& report) const;
    SaveGame::SaveObject Serialize() override;

    std::shared_ptr<CrossPromoAd> GetInterstitial() const;
    std::vector<std::shared_ptr<CrossPromoAd>> GetListOfType(AdType type) const;
    std::vector<std::shared_ptr<CrossPromoAd>> GetIcons() const { return GetListOfType(AdType::Icon); }
    std::vector<std::shared_ptr<CrossPromoAd>> GetBanners() const { return GetListOfType(AdType::Banner); }

    const AdBucket& GlobalBucket(AdType type) const { return _buckets.at(static_cast<std::size_t>(type)); }
    DateTime ExpirationDate() const { return _expiration; }

private:
    CrossPromoAds(SaveGame::SaveObject node, std::string jsonRules, std::shared_ptr<CrossPromoStatistics> statistics,
                  Handle<CrossPromoBehaviour> behaviour, std::string appId);

    Routine DownloadRoutine();
    /// Outlives the rules if need be, so it keeps to the ad.
    static Routine Download(std::shared_ptr<Ad> ad);
    static void OnDownloaded(const std::shared_ptr<Ad>& ad, bool success);

    SaveGame::SaveObject _node;
    Handle<CrossPromoBehaviour> _behaviour;
    std::shared_ptr<CrossPromoStatistics> _statistics;
    std::string _appId;
    std::string _jsonRules;
    std::array<AdBucket, 3> _buckets{AdBucket(AdType::Interstitial), AdBucket(AdType::Banner), AdBucket(AdType::Icon)};
    std::vector<std::shared_ptr<AdCampaign>> _campaigns;
    std::optional<std::string> _uuid;
    DateTime _creation;
    DateTime _expiration;
    Routine _downloadRoutine;
    bool _restartRequested = false;
};

} // namespace CrossPromo
