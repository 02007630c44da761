/*
 * Keeps a UTC time of its own beside the device's clock. It holds an anchor, a confirmed time
 * together with what the system clock, the uptime and the play time showed at that moment, and
 * gets the present by adding the play time since then. The anchor is renewed at the start and
 * whenever the app gains focus, first from the device and then, if a web request succeeds, from
 * the reply's `Date` header. Each new anchor is saved and then announced through an event. The
 * free functions share one clock, built at its first use.
 */
#include "packages/trusted_clock/AntiCheatDateTime.h"

#include "base/text/Text.h"
#include "engine/Time.h"
#include "engine/scene/Runtime.h"
#include "packages/debug_tools/DebugUtility.h"
#include "packages/routine_runner/Utilities.h"
#include "packages/save_game/SaveFile.h"
#include "packages/trusted_clock/DeviceTime.h"
#include "packages/trusted_clock/HttpDate.h"
#include "platform/Clocks.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace ACDT {
namespace {

constexpr DebugTools::DebugUtility ACDTDebug("AntiCheatDateTime");
/// From a later date, the clock could run off the end of the calendar.
constexpr int LastCredibleYear = 9000;

const Platform::Clocks& DeviceClocks() {
    return Platform::Get<Platform::Clocks>();
}

/// Counts the time played.
class AntiCheatDateTimeComponent final : public Engine::Component {
public:
    Event<bool> FocusChangedEvent;

    float CurrentPlayTime() const { return static_cast<float>(_playTime); }

private:
    void OnFocus(bool focused) override {
        // The next frame's length includes the time in the background.
        _skipNextDelta = focused;
        FocusChangedEvent(focused);
    }
    void OnUpdate() override {
        // The exchange also clears the flag, so a return to the foreground leaves out a single
        // frame.
        if (!std::exchange(_skipNextDelta, false))
            _playTime += Engine::Time::UnscaledDeltaTime();
    }

    /// After some hours a float would round much of each frame away.
    double _playTime = 0;
    bool _skipNextDelta = false;
};

class Clock : public Tracked {
public:
    Clock() : _file(SaveGame::SaveFile::LoadOrNew(AntiCheatDateTime::SaveFilePath())) {
        const SaveGame::SaveObject& root = _file.Root();
        // On a first run the keys are missing and the date is the minimum, which
        // `UpdateDeviceTime` takes to mean that nothing has been confirmed yet.
        _anchor = {root.Get("LastConfirmedDateTime", DateTime::Min()),
                   root.Get("LastConfirmedSystemDateTime", DateTime::Min()),
                   root.TryGet<std::int64_t>("LastConfirmedDeviceUptime").value_or(0),
                   root.TryGet<float>("LastConfirmedPlayTime").value_or(0)};
        // Must be settled before the refresh below, which asks for the uptime and for restarts.
        if (!_deviceTime->SupportsRestartCheck())
            _deviceTime = std::make_unique<FallbackDeviceTime>();
        // While the runtime is quitting no object is made. The clock then sends no request, and
        // its time stands still at the anchor.
        if (!Engine::Runtime::Get().IsQuitting()) {
            Engine::Object& object = Engine::Object::Create("AntiCheatDateTime");
            object.KeepAcrossScenes();
            _component = object.Add<AntiCheatDateTimeComponent>();
            _component->FocusChangedEvent += Bind(this, &Clock::OnFocusChanged);
        }
        // Comes last, as it needs the loaded anchor, the chosen device time and the component.
        // Play time starts at zero in each session while the loaded anchor has the last session's:
        // with 500 loaded, `UtcNow` would lie 500 seconds before the anchor until this renews it.
        RefreshTimestamp();
    }

    Event<TimestampSource> Updated;

    // An anchor of 12:00:00 taken at play time 40 gives 12:01:00 at play time 100. Time in the
    // background is not played, so the refresh on focus has to bring it in.
    DateTime UtcNow() const { return _anchor.dateTime.AddSeconds(CurrentPlayTime() - _anchor.playTime); }
    float CurrentPlayTime() const { return _component ? _component->CurrentPlayTime() : _anchor.playTime; }
    TimestampSource Source() const { return _source; }

private:
    /// The last confirmed time, and what the other clocks showed at that moment.
    struct Anchor {
        DateTime dateTime;
        DateTime systemDateTime;
        std::int64_t deviceUptime;
        float playTime;
    };

    // Stopping the request when focus is lost lets the next gain of focus send a new one. The
    // stopped one still counts towards the session's limit.
    void OnFocusChanged(bool focused) { focused ? RefreshTimestamp() : _serverRoutine.Stop(); }

    void RefreshTimestamp() {
        // Comes before the request, so that there is a time to go by even if no request is sent or
        // its reply is of no use.
        UpdateDeviceTime();
        const std::string url = Platform::Get<Platform::Settings>().Address("services.time", "time.html");
        if (url.empty() || !_component || _serverRoutine.IsRunning() ||
            _requests >= AntiCheatDateTime::MaxRequestsPerSession)
            return;
        // The time is in the reply's headers, so a request without a body in return is enough.
        Platform::HttpRequest request = Platform::HttpRequest::Head(url);
        request.sender = ACDTDebug.Sender("time.html");
        _serverRoutine = _component->StartRoutine(Routines::Utilities::SendWebRequestRoutine(
            "AntiCheatDateTime", std::move(request), Bind(this, &Clock::UpdateServerTime)));
        ++_requests;
    }

    // Without an anchor, the system clock is taken as it is. After a restart the uptime has begun
    // anew, so the system clock's advance since the anchor is added instead. Both count as
    // guesses, since a user can set that clock. Otherwise the uptime decides: an anchor of
    // 12:00:00 at uptime 1000 becomes 12:10:00 at uptime 1600.
    void UpdateDeviceTime() {
        const DateTime deviceNow = DeviceClocks().UtcNow();
        const std::int64_t uptime = _deviceTime->GetTimeSinceBoot();
        if (_anchor.dateTime == DateTime::Min())
            UpdateLastConfirmedTimestamp(deviceNow, uptime, TimestampSource::Guess);
        else if (_deviceTime->HasRestartedSinceLastCheck(_anchor.deviceUptime))
            UpdateLastConfirmedTimestamp(_anchor.dateTime + (deviceNow - _anchor.systemDateTime), uptime,
                                         TimestampSource::Guess);
        else
            UpdateLastConfirmedTimestamp(
                _anchor.dateTime.AddSeconds(static_cast<double>(uptime - _anchor.deviceUptime)), uptime,
                TimestampSource::Device);
    }

    void UpdateServerTime(const Platform::HttpResponse& response) {
        // A failed request leaves the anchor that the device's time gave.
        if (!response.IsSuccess())
            return;
        const std::string header = response.Header("Date").value_or("");
        const std::optional<DateTime> date = TryParseHttpDate(header);
        // A date outside the range is treated like an unreadable one: it is logged, and the anchor
        // stays.
        if (date && *date >= DateTime::UnixEpoch() && date->Year() <= LastCredibleYear)
            UpdateLastConfirmedTimestamp(*date, _deviceTime->GetTimeSinceBoot(), TimestampSource::Server);
        else
            ACDTDebug.LogWarning(fmt::format("Could not parse {} to a 'DateTime'.", Text::Quote(header)));
    }

    void UpdateLastConfirmedTimestamp(DateTime dateTime, std::int64_t deviceUptime, TimestampSource source) {
        // The four values must belong to the same moment, because later times are worked out from
        // the differences to them. Without a component the play time is the old anchor's, carried
        // over.
        _anchor = {dateTime, DeviceClocks().UtcNow(), deviceUptime, CurrentPlayTime()};
        SaveGame::SaveObject& root = _file.Root();
        root.Set("LastConfirmedDateTime", _anchor.dateTime);
        root.Set("LastConfirmedSystemDateTime", _anchor.systemDateTime);
        root.Set("LastConfirmedDeviceUptime", _anchor.deviceUptime);
        root.Set("LastConfirmedPlayTime", _anchor.playTime);
        _file.Save();
        _source = source;
        // Runs after the anchor and the source are set, so a listener that asks for the time gets
        // the new one. The update made during construction comes before anyone can subscribe;
        // `LastConfirmedTimestampSource` tells its source.
        Updated(source);
    }

    SaveGame::SaveFile _file;
    Anchor _anchor{};
    TimestampSource _source = TimestampSource::Guess;
    std::unique_ptr<IDeviceTime> _deviceTime = std::make_unique<AndroidDeviceTime>();
    Handle<AntiCheatDateTimeComponent> _component;
    Routine _serverRoutine;
    int _requests = 0;
};

Clock& TheClock() {
    // The first call loads the file, renews and saves the anchor, and may send a request.
    static Immortal<Clock> clock;
    return *clock;
}

} // namespace

namespace AntiCheatDateTime {

DateTime UtcNow() {
    return TheClock().UtcNow();
}

DateTime Now() {
    return UtcNow().ToLocal(DeviceClocks());
}

DateTime Today() {
    return Now().Date();
}

TimeSpan TimeTillMidnightUtc() {
    // Goes by the UTC day, whereas `Today` goes by the local one: at 22:30 UTC this is an hour and
    // a half.
    return UtcNow().Date().AddDays(1) - UtcNow();
}

float CurrentPlayTime() {
    return TheClock().CurrentPlayTime();
}

// Carries a date's distance from now over to the system clock: two hours after this clock's now
// becomes two hours after the system's. `kind` must match how `dateTime` is expressed, since it
// picks the now to compare with.
DateTime ConvertToSystemDateTime(DateTime dateTime, DateTimeKind kind) {
    return kind == DateTimeKind::Local ? DeviceClocks().LocalNow() + (dateTime - Now())
                                       : DeviceClocks().UtcNow() + (dateTime - UtcNow());
}

TimestampSource LastConfirmedTimestampSource() {
    return TheClock().Source();
}

Event<TimestampSource>& LastConfirmedTimestampUpdateEvent() {
    return TheClock().Updated;
}

// Must not go through `TheClock`, whose constructor calls this.
std::filesystem::path SaveFilePath() {
    return Platform::Get<Platform::Files>().DataFolder() / "progress.dat";
}

} // namespace AntiCheatDateTime
} // namespace ACDT
