#pragma once

#include "game/shell/audio/Clip.h"

#include <optional>
#include <string_view>

namespace KVBFestivalSystem {

/// The sound that a festival currency makes as it is collected, by the currency's name; none for a name that is no
/// festival currency.
std::optional<KVBEnums::Clip> CollectSoundOf(std::string_view currency);

} // namespace KVBFestivalSystem
