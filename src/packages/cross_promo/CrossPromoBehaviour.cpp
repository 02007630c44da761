/*
 * Keeps one conversation going with the service. Tick wakes CommunicateWithServer, which asks for
 * rules while there are no valid ones and otherwise offers a report; both requests leave through
 * Post and come back through OnReply, ProcessResponse and, if rules came along, Adopt.
 * `_waitingForCallback` spans that trip and keeps a second request from starting. The rules share
 * the statistics, so Initialize makes those before it reads stored rules, and it must run before
 * any request or save.
 */
#include "packages/cross_promo/CrossPromoBehaviour.h"

#include "base/text/Text.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "packages/cross_promo/CrossPromoStatistics.h"
#include "packages/cross_promo/ReportGenerator.h"
#include "packages/json/JsonHelper.h"
#include "packages/json/JsonTool.h"
#include "packages/routine_runner/Utilities.h"
#include "platform/Clocks.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/services/Installation.h"

namespace CrossPromo {
namespace {

constexpr std::string_view LastReportDateStorageKey = "LastReportDate";
constexpr std::string_view CrossPromoStatisticsStorageKey = "CrossPromoStatistics";
constexpr std::string_view CrossPromoAdsStorageKey = "CrossPromoAds";
constexpr double AdIdPatienceSeconds = 5;

DateTime UtcNow() {
    return Platform::Get<Platform::Clocks>().UtcNow();
}

// Keeps ASCII letters, digits, white space, hyphens and dots, so "a/b-1.c" becomes "ab-1.c".
std::string Sanitized(std::string_view appId) {
    std::string sanitized;
    for (const char c : appId)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '\t' ||
            c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '-' || c == '.')
            sanitized += c;
    return sanitized;
}

/// A failed request's line names the service and the request, as the library's own lines do.
std::string LogContext(std::string_view command) {
    return fmt::format("[CrossPromoSDK] {}", command);
}

/// Whatever goes wrong, the platform has no answer.
std::string Ask(std::string (Platform::Installation::*question)()) {
    try {
        return (Platform::Get<Platform::Installation>().*question)();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

CrossPromoBehaviour& CrossPromoBehaviour::Create(const CrossPromoConfig& config) {
    Engine::Object& object = Engine::Scenes::Persistent().AddObject("CrossPromoBehaviour");
    CrossPromoBehaviour& behaviour = object.Add<CrossPromoBehaviour>();
    behaviour.Initialize(config);
    return behaviour;
}

std::string CrossPromoBehaviour::ApiUrl() {
    return Platform::Get<Platform::Settings>().Endpoint("services.cross_promo");
}

void CrossPromoBehaviour::Initialize(const CrossPromoConfig& config) {
    _config = config;
    _file = SaveGame::SaveFile::LoadOrNew(CrossPromoConstants::SaveFilePath());
    SaveGame::SaveObject& root = _file->Root();
    _appId = Sanitized(config.AppId);
    _statistics = std::make_shared<CrossPromoStatistics>(
        root.TryGet<SaveGame::SaveObject>(CrossPromoStatisticsStorageKey).value_or(SaveGame::SaveObject()));
    // With no stored date the present counts as the last report, so a new installation first
    // reports an hour later at the earliest.
    _lastReportDate = root.Get(LastReportDateStorageKey, UtcNow()).ToUtc(Platform::Get<Platform::Clocks>());
    // Stored rules that are refused come back as null, which Adopt ignores; the first tick then
    // asks the service.
    if (auto stored = root.TryGet<SaveGame::SaveObject>(CrossPromoAdsStorageKey))
        Adopt(CrossPromoAds::ProcessRules(*std::move(stored), _config, _statistics, this, _appId));
    _attrDeviceId = Ask(&Platform::Installation::DeviceId);
    Platform::AnswerLater(Bind(this, [this] { _attrAdId = Ask(&Platform::Installation::AdvertisingId); }));
    _tick = StartRoutine(Tick());
}

Routine CrossPromoBehaviour::Tick() {
    const double deadline = Platform::Get<Platform::Clocks>().RealSeconds() + AdIdPatienceSeconds;
    // An empty answer is waited out like a missing one; past the deadline the first request goes
    // without the id.
    while ((!_attrAdId || _attrAdId->empty()) && Platform::Get<Platform::Clocks>().RealSeconds() < deadline)
        co_yield NextFrame;
    while (true) {
        CommunicateWithServer();
        co_yield RealSeconds(InternalTickTime);
    }
}

void CrossPromoBehaviour::CommunicateWithServer() {
    // While the rules are invalid no report goes out; the counts wait in the statistics until
    // valid rules are back.
    if (_ads && _ads->IsValid())
        TrySendReport();
    else
        GetRules();
}

void CrossPromoBehaviour::GetRules() {
    if (_waitingForCallback)
        return;
    Post(RulesCommand, false);
}

void CrossPromoBehaviour::TrySendReport() {
    // Multiplied in 64 bits, as an hour of ticks may not fit an int. A report accepted at 10:00
    // makes the next one due at 11:00, and it leaves at the first tick from then on.
    const DateTime due(_lastReportDate.Ticks() + std::int64_t{ServerReportCooldownSeconds} * TimeSpan::TicksPerSecond);
    if (_waitingForCallback || !_statistics->AnythingToReport() || due.Ticks() > UtcNow().Ticks())
        return;
    Post(ReportCommand, true);
}

void CrossPromoBehaviour::Post(std::string_view command, bool extended) {
    const std::string url = ApiUrl();
    // Must return before the flag is set: no reply would come to clear it, and every later request
    // would be held back.
    if (url.empty())
        return;
    _waitingForCallback = true;
    const Platform::HttpFields form{
        {"command", std::string(command)}, {"version", std::string(ApiVer)}, {"data", GenerateReport(extended)}};
    StartRoutine(Routines::Utilities::PostRoutine(LogContext(command), url, form,
                                                  extended ? Bind(this, &CrossPromoBehaviour::OnReportReply)
                                                           : Bind(this, &CrossPromoBehaviour::OnRulesReply)));
}

void CrossPromoBehaviour::OnReply(bool success, const std::string& text, bool extended) {
    ProcessResponse(success, text, extended);
    // Cleared after a failure too, or no request would ever follow.
    _waitingForCallback = false;
    // Saved only after ProcessResponse, so that new rules, the report date and the emptied counts
    // reach the file together.
    if (success)
        Serialize();
}

// The rules and the statistics add to the same report, and ReportGenerator throws on a repeated
// key, so their keys must differ from those set here.
std::string CrossPromoBehaviour::GenerateReport(bool extended) const {
    ReportGenerator report;
    report.AddValue("app_id", _appId);
    // The name of the platform that this build stands for, in lower case.
    report.AddValue("platform", "googleplay");
    report.AddValue("attr_device_id", _attrDeviceId);
    report.AddValue("attr_ad_id", _attrAdId.value_or(""));
    if (extended) {
        report.AddValue("lib_ver", std::string(PluginVersion::Version));
        // Whole seconds, the rest cut off: 3725.9 seconds since `_lastReportDate` give "3725".
        const std::int64_t interval = (UtcNow().Ticks() - _lastReportDate.Ticks()) / TimeSpan::TicksPerSecond;
        report.AddValue("interval", std::to_string(interval));
    }
    if (_ads)
        _ads->GenerateReport(report);
    _statistics->GenerateReport(report, extended);
    return report.GenerateReport();
}

void CrossPromoBehaviour::ProcessResponse(bool success, const std::string& text, bool extended) {
    if (!success || text.empty())
        return;
    bool decoded = false;
    Save::Value root = Json::JsonTool::Decode(text, decoded);
    if (!decoded || !root.Is<Save::DictionaryPtr>())
        return CrossPromoDebug.LogWarning(fmt::format("{}: The reply is no JSON object: {}",
                                                      extended ? ReportCommand : RulesCommand, Text::Quote(text)));
    const Json::JsonHelper reply(std::move(root));
    // Only an accepted report empties the counts and restarts the hour; after any other reply they
    // stay for a later report.
    if (extended && reply.GetString("status") == "OK") {
        _lastReportDate = UtcNow();
        _statistics->ServerAcceptedReport();
    }
    // Either command's reply may carry rules. One without them yields null and leaves the present
    // rules in force.
    if (auto ads = CrossPromoAds::ProcessRules(SaveGame::SaveObject(), text, reply, _config, _statistics, this, _appId,
                                               UtcNow()))
        Adopt(std::move(ads));
}

void CrossPromoBehaviour::Adopt(std::unique_ptr<CrossPromoAds> ads) {
    if (!ads)
        return;
    if (_ads) {
        // Unhooked before Release, so that the outgoing rules can announce nothing more through
        // this object.
        _ads->DownloadRoutineCompletedEvent -= Bind(this, &CrossPromoBehaviour::FireDownloadRoutineCompletedEvent);
        _ads->Release();
    }
    _ads = std::move(ads);
    _ads->DownloadRoutineCompletedEvent += Bind(this, &CrossPromoBehaviour::FireDownloadRoutineCompletedEvent);
}

void CrossPromoBehaviour::Serialize() {
    if (!_file)
        return;
    SaveGame::SaveObject& root = _file->Root();
    root.Set(LastReportDateStorageKey, _lastReportDate);
    root.Set(CrossPromoStatisticsStorageKey, _statistics->Serialize());
    // Without rules the key is removed, or older rules would return at the next start.
    if (_ads)
        root.Set(CrossPromoAdsStorageKey, _ads->Serialize());
    else
        root.Remove(CrossPromoAdsStorageKey);
    _file->Save();
}

void CrossPromoBehaviour::Release() {
    // Must come first: once `_ads` is null, Serialize would remove the stored rules.
    Serialize();
    if (!IsDestroying()) {
        StopRoutine(_tick);
        Owner().Destroy();
    }
    if (_ads) {
        _ads->DownloadRoutineCompletedEvent -= Bind(this, &CrossPromoBehaviour::FireDownloadRoutineCompletedEvent);
        // `_ads` is already null while the rules' own Release runs, and a second call skips this
        // block.
        std::exchange(_ads, nullptr)->Release();
    }
}

void CrossPromoBehaviour::OnPause(bool paused) {
    // The system may end a paused app without OnQuit being called.
    if (paused)
        Serialize();
}

void CrossPromoBehaviour::SetDownloadingAllowed(AdType type) {
    _downloadPermissions[type] = true;
    if (_ads)
        _ads->StartDownloadRoutine();
}

bool CrossPromoBehaviour::IsDownloadingAllowed(AdType type) const {
    if (!_config.RequireDownloadPermission)
        return true;
    // A type never permitted has no entry and counts as refused.
    const auto found = _downloadPermissions.find(type);
    return found != _downloadPermissions.end() && found->second;
}

} // namespace CrossPromo
