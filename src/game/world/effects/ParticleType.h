#pragma once

namespace KVBEnums {

/// The one-shot particle effects.
enum class ParticleType { GoldFountain = 0, CashFountain = 1, SceneryDestroy = 2 };

} // namespace KVBEnums
