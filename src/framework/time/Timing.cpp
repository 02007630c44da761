/*
 * Works out the game clock from numbers kept in the save instead of adding up frames: game time is
 * the scale times the ticks since the start, plus the base. The helpers fetch the record and stand
 * in for an absent start or scale. A change of speed moves the time so far into the base and
 * begins a new span, so the reading does not jump.
 */
#include "framework/time/Timing.h"

#include "base/Log.h"
#include "base/Math.h"
#include "base/text/ParsingUtils.h"
#include "engine/Time.h"
#include "framework/storage/Storage.h"
#include "framework/utilities/IDictionaryExtensions.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

namespace TALMO::Scheduling::Timing {
namespace {

constexpr double TicksPerSecond = 1e7;
constexpr double SecondsPerTick = 1e-7;
constexpr auto Lifecycle = Storage::StorageLifecycle::Game;

/// Looked up every time, because a new game and a cloud load replace it.
Save::DictionaryPtr Record() {
    return Storage::Storage::Get(Lifecycle)->GetDictionary(StorageKey);
}

std::int64_t NowTicks() {
    return Platform::Get<Platform::Clocks>().UtcNow().Ticks();
}

std::int64_t BaseTimeIn(const Save::Dictionary& record) {
    return Core::IDictionaryExtensions::GetLong(record, BaseTimeKey);
}

// A reading can write to the save: with no start recorded, `now` is stored and returned, so the
// first elapsed span is 0 and later ones count from there.
std::int64_t StartTicksIn(Save::Dictionary& record, std::int64_t now) {
    if (const Save::Value* start = record.Find(StartTicksKey))
        return start->As<std::int64_t>();
    record.Set(StartTicksKey, now);
    return now;
}

double ScaleIn(const Save::Dictionary& record, std::string_view key) {
    const Save::Value* scale = record.Find(key);
    return scale ? scale->As<double>() : 1.0;
}

double GameTimeAt(Save::Dictionary& record, std::int64_t now) {
    // Subtracts in whole ticks before going to floating point, because a present-day wall clock is
    // about 6.4e17 ticks, where neighbouring doubles lie 128 apart. With scale 2, a base of
    // 50000000 and 3 seconds elapsed, the result is (2 * 30000000 + 50000000) * 1e-7 = 11 seconds.
    const auto elapsed = static_cast<double>((TimeSpan(now) - TimeSpan(StartTicksIn(record, now))).Ticks());
    return (ScaleIn(record, ScaleKey) * elapsed + static_cast<double>(BaseTimeIn(record))) * SecondsPerTick;
}

} // namespace

double GameTime() {
    return GameTimeAt(*Record(), NowTicks());
}

double UtcNow() {
    return static_cast<double>(NowTicks()) * SecondsPerTick;
}

std::int64_t BaseTime() {
    return BaseTimeIn(*Record());
}

void SetBaseTime(std::int64_t ticks) {
    Record()->Set(BaseTimeKey, ticks);
}

std::int64_t StartTicks() {
    return StartTicksIn(*Record(), NowTicks());
}

void SetStartTicks(std::int64_t ticks) {
    Record()->Set(StartTicksKey, ticks);
}

double GameScale() {
    return ScaleIn(*Record(), ScaleKey);
}

void SetGameScale(double scale) {
    const Save::DictionaryPtr record = Record();
    const std::int64_t now = NowTicks();
    // This must come first, as it reads the old start and scale that the next lines replace. One
    // `now` serves both entries, so no time is lost between them.
    record->Set(BaseTimeKey, Math::Truncate<std::int64_t>(GameTimeAt(*record, now) * TicksPerSecond));
    record->Set(StartTicksKey, now);
    record->Set(ScaleKey, scale);
}

double AnimationScale() {
    return ScaleIn(*Record(), AnimationScaleKey);
}

void SetAnimationScale(double scale) {
    Record()->Set(AnimationScaleKey, std::max(1.0, scale));
}

void SetTimeScale(double scale, double animationScaleMultiplier) {
    SetGameScale(scale);
    // The product is raised to 1 if it is lower: scale 4 with multiplier 0.5 gives 2, but scale
    // 0.5 with multiplier 1 gives 1.
    SetAnimationScale(scale * animationScaleMultiplier);
}

float GetDeltaTime(KVBEnums::DeltaTimeType type) {
    const float delta = Engine::Time::UnscaledDeltaTime();
    switch (type) {
    case KVBEnums::DeltaTimeType::Game: return delta * static_cast<float>(GameScale());
    case KVBEnums::DeltaTimeType::Animation: return delta * static_cast<float>(AnimationScale());
    default: return delta;
    }
}

DateTime ToUtc(double seconds) {
    // With a base of 5 seconds, game time 11 falls 6 seconds after the start.
    const TimeSpan sinceStart = TimeSpan(Math::Truncate<std::int64_t>(seconds * TicksPerSecond)) - TimeSpan(BaseTime());
    return DateTime(StartTicks()) + sinceStart;
}

std::int64_t ConvertYMDhmsToUtc(std::string_view ymdhms) {
    try {
        // The last field ends at character 14, so shorter text would leave fields cut or missing.
        // Throwing sends it through the same warning as a bad number.
        if (ymdhms.size() < 14)
            throw FormatError("It is too short");
        const auto field = [&](std::size_t at, std::size_t size) {
            return ParsingUtils::ParseInt(ymdhms.substr(at, size));
        };
        const DateTime local(field(0, 4), field(4, 2), field(6, 2), field(8, 2), field(10, 2), field(12, 2),
                             DateTimeKind::Local);
        return local.ToUtc(Platform::Get<Platform::Clocks>()).Ticks() / TimeSpan::TicksPerSecond;
    } catch (const Error& error) {
        Log::Warning("Unable to parse ymdhms format {}: {}.", ymdhms, Describe(error));
        return 0;
    }
}

} // namespace TALMO::Scheduling::Timing
