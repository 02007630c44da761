#pragma once

#include "game/content/BuildingDefinition.h"

#include <map>

namespace Content {

/// Every building of the game.
class BuildingCatalogue {
public:
    /// Reads the files that `buildings/catalogue.toml` lists; throws `ContentError`.
    static BuildingCatalogue Load(const ReadFile& read);

    /// In the order written.
    const std::vector<BuildingDefinition>& All() const { return _buildings; }
    /// Ignores case, as template names do. Null when there is none.
    const BuildingDefinition* Find(std::string_view name) const;

private:
    std::vector<BuildingDefinition> _buildings;
    std::map<std::string, std::size_t> _indexByLowerName;
};

} // namespace Content
