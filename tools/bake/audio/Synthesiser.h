#pragma once

// Plays a score into samples.

#include "bake/audio/Score.h"
#include "bake/core/Job.h"

namespace Bake::Audio {

/// The result has the score's loudness, or less if that would take its peaks above -3 dB. An effect ends where it has
/// died away. What rings on past the end of a loop sounds at its start, so that it joins without a seam.
Sound Synthesise(const Score& score);

} // namespace Bake::Audio
