/*
 * Gathers the buildings of all listed files into one vector, with an index from lower-case name to
 * position that Find searches.
 */
#include "game/content/BuildingCatalogue.h"

#include "base/text/Text.h"

#include <fmt/format.h>

namespace Content {

BuildingCatalogue BuildingCatalogue::Load(const ReadFile& read) {
    BuildingCatalogue catalogue;
    const TomlValue index = TomlValue::Load(read, "buildings/catalogue.toml");
    for (const TomlValue& file : index["files"].Items()) {
        const TomlValue entries = TomlValue::Load(read, "buildings/" + file.String());
        for (const TomlValue& entry : entries.Members()) {
            // The size before push_back is the new building's position. Names that differ only in
            // case count as duplicates.
            if (!catalogue._indexByLowerName.emplace(Text::ToLowerAscii(entry.Key()), catalogue._buildings.size())
                     .second)
                entry.Fail(fmt::format("there is a building '{}' already", entry.Key()));
            catalogue._buildings.push_back(ReadBuilding(entry));
        }
    }
    return catalogue;
}

const BuildingDefinition* BuildingCatalogue::Find(std::string_view name) const {
    const auto found = _indexByLowerName.find(Text::ToLowerAscii(name));
    // Positions stay right while the vector grows, as pointers would not. The result points into
    // the catalogue.
    return found == _indexByLowerName.end() ? nullptr : &_buildings[found->second];
}

} // namespace Content
