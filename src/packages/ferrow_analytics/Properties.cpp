/*
 * Settles the upload tuning in three steps: the defaults in the header, then the reply saved by an
 * earlier run, then this run's reply. Both replies go through TryApplyOverrides, and a new one is
 * saved only if that accepts it. EventQueue holds a reference to the result and reads it at each
 * decision, so an override works at once, though a wait already begun keeps its length.
 */
#include "packages/ferrow_analytics/Properties.h"

#include "base/text/Text.h"
#include "packages/ferrow_analytics/Utilities.h"
#include "packages/json/JsonHelper.h"
#include "packages/json/JsonTool.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace FerrowAnalyticsPackage::Internal {
namespace {

/// A reply is parsed within a frame and kept in the save file. A real one has three numbers.
constexpr std::size_t LargestReply = 64 << 10;

// The missing key is turned into a FormatError, the same type the constructor throws for an empty
// prefix, so that callers of Initialize have one error to handle.
std::string ReadTablePrefix() {
    try {
        return Platform::Get<Platform::Settings>()["analytics.table_prefix"];
    } catch (const KeyNotFoundError&) {
        throw FormatError("Failed to load FerrowAnalyticsSettings from resources. Make sure the scriptable object has "
                          "been created.");
    }
}

} // namespace

Properties::Properties(const SaveGame::SaveObject& record, Routines::RoutineRunner& runner)
    : _queue{ReadTablePrefix()}, _lastResponse(record.TryGet<std::string>("LastResponse")) {
    // Checked before the request goes out, so a failed construction leaves no reply on its way.
    if (_queue.TablePrefix.empty())
        throw FormatError("The value for 'tablePrefix' is null or empty.");
    if (_lastResponse)
        TryApplyOverrides(*_lastResponse);
    if (const std::string url = EndPoint::PropertiesEndPoint(); !url.empty()) {
        Platform::HttpRequest request = Platform::HttpRequest::Get(url);
        request.maxReplyBytes = LargestReply;
        request.sender = Utilities::Logger.Sender("get_properties");
        runner.SendWebRequest("FerrowAnalytics", std::move(request), Bind(this, &Properties::OnResponse));
    }
}

SaveGame::SaveObject Properties::Serialize() const {
    SaveGame::SaveObject record;
    record.Set("LastResponse", _lastResponse);
    return record;
}

// A failed request or an unusable body changes neither the tuning nor the saved reply.
void Properties::OnResponse(const Platform::HttpResponse& response) {
    if (response.IsSuccess() && TryApplyOverrides(response.body))
        _lastResponse = response.body;
}

bool Properties::TryApplyOverrides(std::string_view json) {
    bool isJson = false;
    const Save::Value root = Json::JsonTool::Decode(json, isJson);
    if (!root.Is<Save::DictionaryPtr>()) {
        // A blank body or a JSON null means that there are no overrides and is passed over in
        // silence. Anything else that is not an object, such as [1], is logged as an error. Both
        // return false, so neither replaces the saved reply.
        if (const bool isNothing = root.IsNull() && (isJson || Text::IsBlank(json)); !isNothing)
            Utilities::Logger.LogError("Failed to parse overrides with exception: The reply is not a JSON object.");
        return false;
    }
    const Json::JsonHelper overrides(root);
    _queue.ChunkSize.ApplyOverride(overrides.GetInt("chunkSize"));
    _queue.MaxQueueLength.ApplyOverride(overrides.GetInt("maxQueueLength"));
    _queue.SendIntervalSeconds.ApplyOverride(static_cast<float>(overrides.GetDouble("sendIntervalSeconds")));
    return true;
}

} // namespace FerrowAnalyticsPackage::Internal
