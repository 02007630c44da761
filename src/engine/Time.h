#pragma once

#include <cstdint>

/// The frame clock. It stands still during a frame; wall-clock time comes from the platform's clocks.
namespace Engine::Time {

/// The length of the last frame in seconds, scaled, and capped so that a stall does not make animations jump.
float DeltaTime();
float UnscaledDeltaTime();

/// The sum of all `DeltaTime`s.
double Now();
/// Real seconds from the start to this frame, pauses included.
double UnscaledNow();

std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Begins a frame, `elapsed` real seconds after the one before. For the application's loop.
void Advance(double elapsed);

} // namespace Engine::Time
