// Writing the grid record, and rebuilding the island from it.

#include "game/world/grid/IsometricGrid.h"

#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/roads/RoadBuilder.h"

namespace TALMOEngine {
namespace {

constexpr std::string_view MirroredMark = "!";

GridIndex ParseAnchor(std::string_view key) {
    const std::vector<std::string_view> parts = Text::Split(key, ',');
    if (parts.size() != 2)
        return GridIndex::Invalid;
    return {ParsingUtils::TryParseInt(parts[0]).value_or(-1), ParsingUtils::TryParseInt(parts[1]).value_or(-1)};
}

} // namespace

bool IsometricGrid::CanSerialize(const GridTile& tile) const {
    ObjectTemplateManager* templates = Island().TemplateManager();
    return templates && templates->HaveTemplateWithName(tile.Owner().Name());
}

std::string IsometricGrid::GetKeyForIndex(GridIndex index) const {
    const auto* serializing = Owner().Get<Serializing>();
    return fmt::format("{}_Tile{}", serializing ? serializing->StorageKey() : "", index.ToString());
}

void IsometricGrid::FinishImport() {
    _deserializing = false;
    if (auto* serializing = Owner().Get<Serializing>())
        serializing->Serialize();
}

void IsometricGrid::SaveChangeOf(const GridTile& tile) {
    if (auto* serializing = Owner().Get<Serializing>(); serializing && CanSerialize(tile))
        serializing->Serialize();
}

void IsometricGrid::OnSerialize(const Save::DictionaryPtr& record) {
    if (!Island().TemplateManager()) {
        Log::Error("Cannot serialize grid without ObjectTemplateManager.");
        return;
    }
    if (!std::exchange(_hasWrittenRecord, true) || record->empty()) {
        record->Clear();
        for (const GridIndex index : std::views::keys(_tiles))
            _staleEntries.insert(index);
        if (_liftedTile)
            _staleEntries.insert(_liftedFrom);
    }
    for (const GridIndex index : std::exchange(_staleEntries, {}))
        WriteEntry(*record, index);
}

void IsometricGrid::WriteEntry(Save::Dictionary& record, GridIndex index) const {
    const auto isSaved = [&](const Handle<GridTile>& tile) { return tile && CanSerialize(*tile); };
    const auto placed = _tiles.find(index);
    Handle<GridTile> tile = placed == _tiles.end() ? nullptr : placed->second;
    if (!isSaved(tile) && index == _liftedFrom)
        tile = _liftedTile;

    const std::string key = fmt::format("{},{}", index.u, index.v);
    if (isSaved(tile))
        record.Set(key, fmt::format("{}{}", tile->Mirrored() ? MirroredMark : "", tile->Owner().Name()));
    else
        record.Remove(key);
}

void IsometricGrid::OnDeserialize(const Save::Value& record) {
    if (!Island().TemplateManager()) {
        Log::Error("Cannot deserialize grid without ObjectTemplateManager.");
        return;
    }
    _deserializing = true;
    _hasWrittenRecord = false;
    for (const auto& [key, value] : *record.As<Save::DictionaryPtr>())
        ReadEntry(key, value.ToString());
    _deserializing = false;
    GridDeserializedEvent(*this);
}

void IsometricGrid::ReadEntry(const std::string& key, const std::string& value) {
    const bool mirrored = value.starts_with(MirroredMark);
    const std::string name = value.substr(mirrored ? MirroredMark.size() : 0);
    const Engine::Template objectTemplate = Island().TemplateManager()->GetTemplateWithName(name);
    if (!objectTemplate) {
        Log::Warning("ObjectTemplateManager does not have template with name {}.", name);
        return;
    }
    const GridIndex index = ParseAnchor(key);
    if (index.IsInvalid()) {
        Log::Warning("Grid entry {} => {} has invalid index.", key, value);
        return;
    }

    const bool isPlaced = objectTemplate.Get<Road>()
                              ? Island().RoadBuilder().BuildAt(objectTemplate, index, true)
                              : Island().Builder().BuildAt(objectTemplate, index, mirrored, true);
    if (!isPlaced)
        return;
    if (const GridTile* tile = TileAt(index); tile && tile->Owner().Get<Serializing>())
        tile->Owner().Require<Serializing>().Deserialize();
}

void IsometricGrid::OnDeserialized() {
    Island().Owner().Broadcast(&IGridListener::OnGridDeserialized);
}

} // namespace TALMOEngine
