#pragma once

#include "base/time/DateTime.h"

namespace KVBEnums {

enum class DeltaTimeType { Unscaled, Animation, Game };

} // namespace KVBEnums

/// The game clock: seconds since the game began, at a speed that can change. It is worked out from the wall clock, so
/// it runs on while the program is closed, and its state is a record in the game's save.
namespace TALMO::Scheduling::Timing {

inline constexpr std::string_view StorageKey = "Timing";
inline constexpr std::string_view BaseTimeKey = "BaseTime";
inline constexpr std::string_view StartTicksKey = "StartTicks";
inline constexpr std::string_view ScaleKey = "Scale";
inline constexpr std::string_view AnimationScaleKey = "AnimationScale";

/// The first reading in a new game starts the clock at 0.
double GameTime();
/// The wall clock, in seconds since year 1.
double UtcNow();

/// The game time at the last change of speed, in ticks.
std::int64_t BaseTime();
void SetBaseTime(std::int64_t ticks);
/// The wall clock at the last change of speed.
std::int64_t StartTicks();
void SetStartTicks(std::int64_t ticks);

/// Game seconds to a real second.
double GameScale();
/// Game time carries on from where it stands.
void SetGameScale(double scale);
double AnimationScale();
/// Never below 1.
void SetAnimationScale(double scale);
void SetTimeScale(double scale, double animationScaleMultiplier);

/// The length of this frame at that speed.
float GetDeltaTime(KVBEnums::DeltaTimeType type);

/// When the wall clock meets a game time, if the game runs at speed 1.
DateTime ToUtc(double seconds);
/// From a local time such as "20270104120000" to UTC seconds since year 1; 0, with a warning, for anything else.
std::int64_t ConvertYMDhmsToUtc(std::string_view ymdhms);

} // namespace TALMO::Scheduling::Timing
