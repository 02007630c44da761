/*
 * Turns log entries into reports to the game server. A listener registered at creation queues
 * entries of its own thread, the next update starts one routine for each queued report, and that
 * routine posts a form and waits until the request is done. An exception takes the same path but
 * stops the listening, and its routine ends by saving and quitting. The queue and the set of
 * hashes are touched on that one thread alone, so they need no lock.
 */
#include "game/online/ExceptionReporter.h"

#include "base/text/Format.h"
#include "engine/web/WebRequest.h"
#include "framework/debugging/StackTraceUtility.h"
#include "framework/storage/Storage.h"
#include "game/online/DeviceFields.h"
#include "game/online/GameServerLog.h"
#include "game/online/KVBWebService.h"
#include "game/online/QuillonServerUrl.h"
#include "game/shell/lifecycle/KVBApp.h"
#include "packages/native_bindings/NativeBindings.h"
#include "platform/Device.h"

#include <thread>

namespace {

// In bytes. A report carries a few KiB at most, whatever was logged: a line may quote what came from outside.
constexpr std::size_t LargestReportedText = 3 << 10;
constexpr std::size_t LargestReportedStackTrace = 1 << 10;

/// At most `limit` bytes of the text, cut between characters, and its whole length when cut.
std::string Cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return std::string(text);
    std::size_t end = limit;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to where that
    // character begins. With a limit of 1024 and a three-byte character starting at byte 1023,
    // byte 1024 is a continuation, so 1023 bytes are kept.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return fmt::format("{}... ({} bytes)", text.substr(0, end), text.size());
}

} // namespace

void ExceptionReporter::OnCreate() {
    SingletonComponent::OnCreate();
    // A surplus instance must not register a listener, or each line would be handled twice.
    if (!IsValidNewInstance())
        return;
    _listener = [self = Handle<ExceptionReporter>(*this),
                 mainThread = std::this_thread::get_id()](const Log::Entry& entry) {
        // The thread is compared first, so other threads never look at the handle.
        if (std::this_thread::get_id() == mainThread && self)
            self->HandleLog(entry);
    };
    Log::AddListener(_listener);
}

void ExceptionReporter::OnUpdate() {
    // The queue is emptied before the loop, so an error logged while a routine starts joins the
    // next batch and leaves this one intact.
    for (Report& report : std::exchange(_unsent, {}))
        StartRoutine(WaitForSend(std::move(report)));
}

void ExceptionReporter::OnDestroy() {
    Log::RemoveListener(_listener);
    SingletonComponent::OnDestroy();
}

void ExceptionReporter::HandleLog(const Log::Entry& entry) {
    using enum Log::Level;
    // An exception counts neither toward the limit nor among the hashes. For the others the limit
    // is tested before the insertion, so the set stops growing at 50. The hash covers the whole
    // line, so two long lines that differ only past the cut are both reported.
    if (entry.level == Exception) {
        Log::RemoveListener(_listener);
        // The stack has been unwound by now.
        _unsent.push_back({Cut(entry.text, LargestReportedText), "", true});
    } else if ((entry.level == Error || entry.level == Assert) && !entry.text.starts_with("[EGL]") &&
               _reported.size() < MostReportsARun &&
               _reported.insert(std::hash<std::string_view>()(entry.text)).second) {
        // The stack is taken here, as by the time of sending it would be that of the update.
        _unsent.push_back(
            {Cut(entry.text, LargestReportedText),
             Cut(TALMO::Core::Utilities::StackTraceUtility::ExtractStackTrace(), LargestReportedStackTrace), false});
    }
}

// The report is taken by value because the batch in `OnUpdate` is gone before the routine ends.
Routine ExceptionReporter::WaitForSend(Report report) {
    if (KVBWebService::HasServer()) {
        const Engine::WebRequest request(ReportCrash(report.text, report.stackTrace, report.isCrash));
        while (!request.IsDone())
            co_yield NextFrame;
    }
    // Reached whether the request succeeded, failed or was never made, so a crash ends the game in
    // each case.
    if (report.isCrash)
        NotifyAndExit();
}

Platform::HttpRequest ExceptionReporter::ReportCrash(std::string_view logString, std::string_view stackTrace,
                                                     bool isException) {
    Platform::HttpFields form = GetParams();
    form.emplace_back("log", isException ? "exception" : "error");
    form.emplace_back("stacktrace", fmt::format("{}\n{}", logString, stackTrace));
    Platform::HttpRequest request = Platform::HttpRequest::PostForm(KVB::QuillonServerUrl::ErrorUrl(), form);
    request.sender = GameServerLog{"error.php"}.Sender();
    return request;
}

Platform::HttpFields ExceptionReporter::GetParams() {
    // An error may be logged while there is no service. The user id is then 0, which differs from
    // the -1 of a service that has not heard from the server.
    const KVBWebService* service = KVBWebService::InstanceIfAvailable();
    Platform::HttpFields form{{"uid", OrvaneNativeBindings::NativeBindings::Instance().UniqueID()},
                              {"userId", std::to_string(service ? service->UserId() : 0)},
                              {"userKey", service ? service->UserKey() : "not-available"},
                              {"game_version", std::string(KVBGameConstants::Version)}};
    AddDeviceFields(form);

    const Platform::Hardware hardware = Platform::Get<Platform::Device>().Describe();
    const Platform::Hardware::Graphics& gpu = hardware.graphics;
    const Platform::Window& window = Platform::Get<Platform::Window>();
    form.insert(
        form.end(),
        {{"opengl_details",
          fmt::format("[device_id:{}; device_name:{}; version:{}; memory:{}; shaderlevel:{}; max_texture_size:{}]",
                      gpu.id, gpu.name, gpu.version, gpu.megabytes, gpu.shaderLevel, gpu.maxTextureSize)},
         {"product", hardware.type},
         {"screen_width", std::to_string(window.Size().width)},
         {"screen_height", std::to_string(window.Size().height)},
         {"screen_dpi", Text::ToString(window.Dpi())}});
    return form;
}

void ExceptionReporter::NotifyAndExit() {
    // Saving has to come before the quit, which ends the process.
    Log::Guard(TALMO::Storage::Storage::SaveAll);
    KVBApp::ForceQuit(EXIT_FAILURE);
}
