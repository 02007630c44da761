#pragma once

#include "engine/scene/Component.h"
#include "packages/cross_promo/CrossPromoAds.h"
#include "packages/save_game/SaveFile.h"

#include <map>

namespace CrossPromo {

class CrossPromoStatistics;

/// The library's service side, on an object that survives scene switches: every five minutes it asks the service for
/// rules, or reports the counts, and it keeps both in the cache folder's save file.
class CrossPromoBehaviour final : public Engine::Component {
public:
    using DownloadRoutineCompletedEventHandler = CrossPromoAds::DownloadRoutineCompletedEventHandler;

    static constexpr std::string_view ApiVer = "0.1";
    static constexpr std::string_view RulesCommand = "getrules";
    static constexpr std::string_view ReportCommand = "report";
    static constexpr int ServerReportCooldownSeconds = 3600;
    static constexpr float InternalTickTime = 300;

    static CrossPromoBehaviour& Create(const CrossPromoConfig& config);

    Event<const std::vector<AdType>&> DownloadRoutineCompletedEvent;

    void Initialize(const CrossPromoConfig& config);
    void CommunicateWithServer();
    void GetRules();
    void TrySendReport();
    std::string GenerateReport(bool extended) const;
    void ProcessResponse(bool success, const std::string& text, bool extended);
    void Serialize();
    void Release();

    void SetDownloadingAllowed(AdType type);
    bool IsDownloadingAllowed(AdType type) const;

    /// Null while there are no rules.
    CrossPromoAds* Ads() const { return _ads.get(); }
    const CrossPromoConfig& Config() const { return _config; }
    /// Empty while the service has no address; then nothing is sent.
    static std::string ApiUrl();

private:
    void OnPause(bool paused) override;
    void OnQuit() override { Release(); }

    Routine Tick();
    void Post(std::string_view command, bool extended);
    void OnRulesReply(bool success, const std::string& text) { OnReply(success, text, false); }
    void OnReportReply(bool success, const std::string& text) { OnReply(success, text, true); }
    void OnReply(bool success, const std::string& text, bool extended);
    void Adopt(std::unique_ptr<CrossPromoAds> ads);
    void FireDownloadRoutineCompletedEvent(const std::vector<AdType>& types) { DownloadRoutineCompletedEvent(types); }

    Routine _tick;
    std::optional<SaveGame::SaveFile> _file;
    CrossPromoConfig _config;
    std::unique_ptr<CrossPromoAds> _ads;
    std::shared_ptr<CrossPromoStatistics> _statistics;
    std::string _appId;
    std::string _attrDeviceId;
    std::optional<std::string> _attrAdId;
    DateTime _lastReportDate;
    bool _waitingForCallback = false;
    std::map<AdType, bool> _downloadPermissions;
};

} // namespace CrossPromo
