/*
 * Looks up a building by name in the current island's catalogue, either as the template to place
 * or as the prototype component on it.
 */
#include "game/festival/popups/CatalogueBuilding.h"

#include "game/city/buildings/KVBBuilding.h"
#include "game/city/islands/Calvoria.h"

namespace KVBFestivalSystem {

// The first match wins. Entries without a KVBBuilding are passed over, and having no current
// island counts as not found.
std::optional<Engine::Template> FindCatalogueTemplate(std::string_view name) {
    if (const Calvoria* city = Calvoria::Current())
        for (const Engine::Template& entry : city->Buildings())
            if (const KVBBuilding* building = entry.Get<KVBBuilding>(); building && building->CachedName() == name)
                return entry;
    return std::nullopt;
}

KVBBuilding* FindCatalogueBuilding(std::string_view name) {
    const std::optional<Engine::Template> entry = FindCatalogueTemplate(name);
    return entry ? entry->Get<KVBBuilding>() : nullptr;
}

} // namespace KVBFestivalSystem
