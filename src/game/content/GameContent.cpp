/*
 * Loads the shipped content on first request through `ReadBaked`, which resolves paths against the
 * content folder, and hands out references to the stored results.
 */
#include "game/content/GameContent.h"

#include "base/Immortal.h"
#include "platform/Files.h"
#include "platform/Services.h"

namespace Content {

std::string ReadBaked(const std::string& path) {
    Platform::Files& files = Platform::Get<Platform::Files>();
    return files.Read(files.ContentFolder() / path);
}

const BuildingCatalogue& Buildings() {
    static Immortal<BuildingCatalogue> buildings(BuildingCatalogue::Load(ReadBaked));
    return *buildings;
}

const WorldPieces& Pieces() {
    static Immortal<WorldPieces> pieces(LoadWorldPieces(ReadBaked));
    return *pieces;
}

const IslandDefinition& IslandOf(Island island) {
    static Immortal<std::map<Island, IslandDefinition>> islands;
    // If loading throws, nothing is stored and the next call tries again. A map never moves its
    // elements, so earlier references outlast later insertions.
    if (!islands->contains(island))
        islands->emplace(island, LoadIsland(ReadBaked, island));
    return islands->at(island);
}

} // namespace Content
