#pragma once

#include "engine/scene/Template.h"

#include <optional>
#include <string_view>

class KVBBuilding;

namespace KVBFestivalSystem {

/// The current island's catalogue entry of that name, which the festival's screens show and place; none when the
/// island has none.
std::optional<Engine::Template> FindCatalogueTemplate(std::string_view name);
/// Its prototype.
KVBBuilding* FindCatalogueBuilding(std::string_view name);

} // namespace KVBFestivalSystem
