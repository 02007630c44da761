/*
 * Keeps a routine running that waits, posts the player's parameters and hands the reply to
 * `_state`, which is then saved. The loop starts once the saved record has been read, or in
 * `OnStart` if the object has no `Serializing`. The api requests draw on the same state for their
 * parameters, but are only built here: the caller passes them to `SendWebRequest`. `_wait` and
 * `_pullLoop` hold the running routines, so that a wait can be cut short and no second loop
 * begins.
 */
#include "game/online/KVBWebService.h"

#include "engine/web/WebRequest.h"
#include "framework/localization/Cultures.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/services/ServiceLocator.h"
#include "framework/time/Timing.h"
#include "game/online/CityLink.h"
#include "game/online/DeviceFields.h"
#include "game/online/GameServerLog.h"
#include "game/online/QuillonServerUrl.h"
#include "packages/native_bindings/NativeBindings.h"
#include "packages/routine_runner/Utilities.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace {

using Platform::HttpFields;
using Platform::HttpRequest;
using TALMO::Scheduling::Scheduler;
namespace Timing = TALMO::Scheduling::Timing;

/// A reply is read within a frame and kept in the save. A real one has a few hundred bytes.
constexpr std::size_t LargestPullReply = 64 << 10;

} // namespace

KVBWebService& KVBWebService::AddTo(Engine::Object& object) {
    // Both belong on the same object, since `OnStart` and `SaveRecord` look for the `Serializing`
    // on their owner.
    KVBWebService& service = object.Add<KVBWebService>();
    object.Add<TALMOEngine::Serializing>("WebService");
    return service;
}

bool KVBWebService::HasServer() {
    return !KVB::QuillonServerUrl::ApiUrl().empty();
}

std::string KVBWebService::GetApiProperty(std::string_view key) const {
    const std::string* value = _state.properties.Find(key);
    return value ? *value : std::string();
}

void KVBWebService::ClearUndelivered() {
    _state.undelivered = {};
    // Saved at once, or the next run would read the gifts back from the record and they could be
    // handed out again. Callers have to take what `Undelivered` holds before this.
    SaveRecord();
}

void KVBWebService::ForcePullRequest() {
    // `PullLoop` is suspended on this routine and goes on to the pull when it ends. The loop
    // itself keeps running.
    if (!_wait.IsFinished())
        Scheduler::Instance()->StopRoutine(_wait);
}

HttpRequest KVBWebService::RedeemCode(std::string code) const {
    return ApiRequest(RedeemCodeAction, {{"code", std::move(code)}});
}

HttpRequest KVBWebService::PurchaseIntent(std::string item) const {
    return ApiRequest(PurchaseIntentAction, {{"item", std::move(item)}});
}

HttpRequest KVBWebService::PricePoints() const {
    return ApiRequest(PricePointsAction, {});
}

HttpRequest KVBWebService::RegisterNewsLetter(std::string email) const {
    return ApiRequest(NewsletterAction, {{"email", std::move(email)}});
}

Routine KVBWebService::SendWebRequest(HttpRequest request, Delegate<void(const WWWResponse&)> callback, int timeout) {
    // Zero or less leaves the timeout that the request came with.
    if (timeout > 0)
        request.timeoutSeconds = timeout;
    // The callback is moved into the lambda because the reply arrives after this method has
    // returned. A successful reply without a body reaches it as a failure with the text "Empty
    // Text".
    const auto report = [callback = std::move(callback)](const Platform::HttpResponse& response) {
        if (!response.IsSuccess())
            return callback({false, response.error});
        callback({!response.body.empty(), response.body.empty() ? "Empty Text" : response.body});
    };
    return StartRoutine(Routines::Utilities::SendWebRequestRoutine("KVBWebService", std::move(request), report));
}

void KVBWebService::OnStart() {
    TALMO::Core::ServiceLocator::RegistorServiceObject<IWebService>(Handle<IWebService>(*this));
    // With a `Serializing`, pulling waits for `OnDeserialized`. Starting here would let the loop
    // run before the saved key, id and time of the last pull are in place.
    if (!Owner().Get<TALMOEngine::Serializing>()) {
        Log::Warning("Web service requires a serializing.");
        StartPulling();
    }
}

void KVBWebService::OnDestroy() {
    // The scheduler may already be gone at shutdown. If it is there, it has to learn that the
    // owner is going, since the pull loop uses this object's members whenever it resumes.
    if (Scheduler* scheduler = Scheduler::InstanceIfAvailable())
        scheduler->DestroyedOwner(Owner());
    SingletonComponent::OnDestroy();
}

void KVBWebService::OnDeserialize(const Save::Value& record) {
    // A record of another kind is ignored, and the state keeps the values it has.
    if (const auto* values = record.If<Save::DictionaryPtr>())
        _state.Read(*values);
}

void KVBWebService::OnDeserialized() {
    // Counted after the record has been read, which would overwrite the count. A saved 4 becomes
    // 5, and the requests of this run send 5.
    ++_state.sessionsPlayed;
    StartPulling();
}

HttpFields KVBWebService::GenerateRequestParameters(bool extendedInfo) const {
    auto& device = OrvaneNativeBindings::NativeBindings::Instance();
    HttpFields form{{"uid", device.UniqueID()},
                    {"userKey", _state.userKey},
                    {"userId", std::to_string(_state.userId)},
                    {"game_version", KVBGameConstants::VersionString()}};
    // The pull asks for the extended fields, the api requests do without them. Progress and the
    // session count go out with both.
    if (extendedInfo) {
        const std::string& language = KVB::Translation::Native::SystemLocale::DefaultLanguages().front();
        form.insert(form.end(), {{"locale", language + '-' + device.CountryCode()},
                                 {"country", device.CountryCode()},
                                 {"serial", device.DeviceUUID()}});
        AddDeviceFields(form);
        const Platform::Hardware hardware = Platform::Get<Platform::Device>().Describe();
        form.insert(form.end(), {{"product", hardware.type},
                                 {"island", ""},
                                 {"gpu_memory", std::to_string(hardware.graphics.megabytes)},
                                 {"sys_memory", std::to_string(hardware.megabytes)}});
        CityLink::AddStatistics(form);
    }
    CityLink::AddProgress(form);
    form.emplace_back("sessions", std::to_string(_state.sessionsPlayed));
    return form;
}

HttpRequest KVBWebService::ApiRequest(std::string_view action, const HttpFields& fields) const {
    HttpFields form = GenerateRequestParameters(false);
    // The action and its own fields follow the common ones, so `fields` should not repeat a name
    // from `GenerateRequestParameters`.
    form.emplace_back("action", action);
    form.insert(form.end(), fields.begin(), fields.end());
    HttpRequest request = HttpRequest::PostForm(KVB::QuillonServerUrl::ApiUrl(), form);
    request.sender = GameServerLog{action}.Sender();
    return request;
}

void KVBWebService::StartPulling() {
    // Safe to call again: a loop that is still running is left alone. Without a server no routine
    // is started at all.
    if (HasServer() && _pullLoop.IsFinished())
        _pullLoop = Scheduler::Instance()->StartRoutine(PullLoop(), Owner());
}

Routine KVBWebService::PullLoop() {
    while (true) {
        // Kept in a member so that `ForcePullRequest` can stop it from outside.
        _wait = WaitForPullRequest();
        co_yield _wait;

        // Built after the wait, so the form carries the key, progress and session count as they
        // are at the time of sending.
        HttpRequest pull =
            HttpRequest::PostForm(KVB::QuillonServerUrl::UserPropsUrl(), GenerateRequestParameters(true));
        pull.maxReplyBytes = LargestPullReply;
        pull.sender = GameServerLog{PullPage}.Sender();
        const Engine::WebRequest request(std::move(pull));
        while (!request.IsDone())
            co_yield NextFrame;

        if (request.Response().IsSuccess()) {
            _extraWait = 0;
            HandlePullResponse(request.Response().body);
        } else {
            GameServerLog{PullPage}.Warning("Server error: {}", request.Response().error);
            // Failures in a row set the extra wait to 60, 120, 240, 480 and then 600 seconds,
            // where it stays. The lower bound gets the doubling going from 0, and a success sets
            // it back to 0.
            _extraWait = std::clamp(2 * _extraWait, MinimumExtraWaitTime, MaximumExtraWaitTime);
        }
    }
}

Routine KVBWebService::WaitForPullRequest() const {
    const double now = Timing::UtcNow();
    // The last pull time is in whole seconds, so the current time is truncated before the two are
    // compared. If the last pull was at 1000 and it is now 1300.4, the pull is due at 1900 and the
    // wait lasts 600 seconds. One that is overdue still waits 10 seconds.
    const double due =
        static_cast<double>(_state.lastPullTime) + static_cast<double>(TimeBetweenPullRequests + _extraWait);
    const double finish = now + std::max<double>(MinimumWaitTime, due - std::trunc(now));
    while (Timing::UtcNow() < finish)
        co_yield NextFrame;
}

void KVBWebService::HandlePullResponse(std::string_view text) {
    _state.Apply(text);
    // Saved before the event is raised, so the reply is in the record whatever the listeners do.
    SaveRecord();
    PullRequestCompleted();
    _state.multipliers.HandlePullResponse(_state.properties);
}

void KVBWebService::SaveRecord() const {
    // Without a `Serializing` nothing is saved, and the state lasts only as long as this object.
    if (auto* serializing = Owner().Get<TALMOEngine::Serializing>())
        serializing->Serialize();
}
