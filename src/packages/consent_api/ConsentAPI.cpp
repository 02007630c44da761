/*
 * Loads the consent record and its pending flag from a file, replaces the record when a new answer
 * is set, and posts it to the consent service. The pending flag is saved with the record and
 * cleared only when the service confirms. A second flag, held in memory, notes that the record was
 * set while a request was out, so that another report follows. Setting an answer saves first, then
 * tells listeners, then tries to send.
 */
#include "packages/consent_api/ConsentAPI.h"

#include "packages/debug_tools/DebugUtility.h"
#include "packages/json/JsonTool.h"
#include "platform/Clocks.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace OrvaneConsent {
namespace {

constexpr DebugTools::DebugUtility ConsentDebug("Consent");
constexpr std::string_view SdkVersion = "2.0.4";
constexpr std::string_view DataKey = "ConsentData";
constexpr std::string_view PendingKey = "ShouldSendDataToServer";

constexpr std::pair<std::string_view, ConsentIds::Id ConsentIds::*> ReportedIds[]{
    {"AdvertisingId", &ConsentIds::AdvertisingId},  {"VendorId", &ConsentIds::VendorId},
    {"FacebookId", &ConsentIds::FacebookId},        {"GooglePlayId", &ConsentIds::GooglePlayId},
    {"AppleGameCenter", &ConsentIds::GameCenterId}, {"AppleSignIn", &ConsentIds::SignInWithAppleId},
    {"FriendCode", &ConsentIds::QuillonFriendCode}, {"SaveId", &ConsentIds::SaveId}};

/// It stops at the ends of its range.
std::uint32_t ToUnixTimestamp(DateTime time) {
    const TimeSpan sinceEpoch = time.ToUtc(Platform::Get<Platform::Clocks>()) - DateTime::UnixEpoch();
    // Limited before the cast, which would otherwise wrap: a time before 1970 gives 0, and one
    // past the 32-bit range gives 4294967295.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(sinceEpoch.Ticks() / TimeSpan::TicksPerSecond, 0,
                                                               std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

// The record and the flag are read from the file, so it must stay declared before them in the
// class.
ConsentAPI::ConsentAPI(std::string gameShortcode)
    : _gameShortcode(std::move(gameShortcode)), _file(SaveGame::SaveFile::LoadOrNew(SaveFilePath())),
      _runner(Routines::RoutineRunner::CreateRuntime("ConsentRoutineRunner")),
      _data(ConsentData::Load(_file.Root().GetStorageDict(DataKey))),
      _shouldSendDataToServer(_file.Root().Get(PendingKey, false)) {}

Platform::Path ConsentAPI::SaveFilePath() {
    return Platform::Get<Platform::Files>().DataFolder() / "consent.dat";
}

void ConsentAPI::SetConsentStatus(bool hasConsent, DateTime timestamp, const ConsentIds::Builder& idsBuilder) {
    const ConsentData data{hasConsent ? ConsentStatus::Given : ConsentStatus::Denied, timestamp, idsBuilder.Build()};
    // The whole record is compared, timestamp and ids included, so the same answer given at
    // another time is reported again. An earlier pending report stays pending even if nothing
    // changed.
    _shouldSendDataToServer |= std::exchange(_data, data) != data;
    // The request under way carries the record as it was when posted. The pending flag stays set
    // until that request succeeds, so a call made meanwhile always leads to a further report.
    if (_isWaitingForServerCallback)
        _shouldSendDataAfterServerCallback |= _shouldSendDataToServer;
    // Written before the report goes out, so that a restart before the reply finds it still
    // pending.
    Save();
    ConsentChangedEvent();
    TrySendToServer();
}

void ConsentAPI::TrySendToServer() {
    const std::string url = Platform::Get<Platform::Settings>().Address("services.consent");
    if (!_shouldSendDataToServer || _isWaitingForServerCallback || url.empty())
        return;
    // Set before posting, as a callback run from within Post would clear it, and setting it
    // afterwards would block later reports.
    _isWaitingForServerCallback = true;
    _runner->Post("[Consent] getrules", url, {{"command", "getrules"}, {"data", EncodeReport()}},
                  Bind(this, &ConsentAPI::OnServerCallback));
}

void ConsentAPI::Save() {
    _file.Root().Set(DataKey, _data);
    _file.Root().Set(PendingKey, _shouldSendDataToServer);
    _file.Save();
}

std::string ConsentAPI::EncodeReport() const {
    // Absent and empty ids are both left out here. The install id has its own field below, which
    // is null when absent.
    const Save::DictionaryPtr ids = Save::NewDictionary();
    for (const auto& [key, field] : ReportedIds)
        if (const std::string id = (_data.Ids.*field).value_or(""); !id.empty())
            ids->Add(key, id);
    return Json::JsonTool::Encode(
               Save::NewDictionary({{"GameShortcode", _gameShortcode},
                                    {"SdkVersion", SdkVersion},
                                    {"InstallId", _data.Ids.InstallId ? Save::Value(*_data.Ids.InstallId) : nullptr},
                                    {"Ids", ids},
                                    {"ConsentGiven", _data.Status == ConsentStatus::Given},
                                    {"TimeAnswered", ToUnixTimestamp(_data.Timestamp)}}))
        .value();
}

void ConsentAPI::OnServerCallback(bool success, const std::string& /*reply*/) {
    _isWaitingForServerCallback = false;
    // The pending flag is untouched, so the file needs no update, and no retry starts from here.
    if (!success)
        return ConsentDebug.LogWarning("Failed to send consent data to the server.");
    // If the record was not set during the request, true and false give false, and the report is
    // done. If it was, the flag stays true and the call below sends the current record.
    _shouldSendDataToServer &= std::exchange(_shouldSendDataAfterServerCallback, false);
    Save();
    TrySendToServer();
}

} // namespace OrvaneConsent
