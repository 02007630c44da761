// Writing the grid record, and rebuilding the island from it.

#include "game/world/grid/IsometricGrid.h"

#include "base/Errors.h"
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Building.h"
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
    // Half an island would overwrite the whole one that the record still holds.
    if (_loading && !_loading->isWhole) {
        _loading->isWriteAwaited = true;
        return;
    }
    if (_isReadAbandoned)
        return;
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
    if (_loading)
        FinishLoading();
    _deserializing = true;
    _hasWrittenRecord = false;
    const Save::Dictionary& entries = *record.As<Save::DictionaryPtr>();
    if (Engine::Resources::IsCovered() && !entries.empty()) {
        _loading.emplace();
        _loading->entries.reserve(entries.size());
        for (const auto& [key, value] : entries)
            _loading->entries.emplace_back(key, value.ToString());
        _loading->routine = StartRoutine(Load());
        return;
    }
    for (const auto& [key, value] : entries)
        ReadEntry(key, value.ToString());
    _deserializing = false;
    GridDeserializedEvent(*this);
}

IsometricGrid::Loading::Loading() {
    if (TALMO::Scheduling::Scheduler* scheduler = TALMO::Scheduling::Scheduler::InstanceIfAvailable())
        hold.emplace(*scheduler);
}

Routine IsometricGrid::Load() {
    // The frame that makes the island's scene has enough to do already.
    for (bool isAnythingLeft = true; isAnythingLeft;) {
        co_yield NextFrame;
        if (!Log::Guard([&] { isAnythingLeft = Advance(); }) && _loading) {
            // Damaged entries are survived one by one, so this is a fault of the code, which the game reports as a
            // crash before it saves and quits. The island stays as far as it came, and, as when reading at once, its
            // record is never written again: half an island must not replace the whole one. Only the loading screen
            // and the game clock go on.
            _isReadAbandoned = true;
            _loading.reset();
            co_return;
        }
    }
}

bool IsometricGrid::Advance() {
    Loading& loading = *_loading;
    if (loading.nextEntry < loading.entries.size()) {
        const std::size_t end = std::min(loading.entries.size(), loading.nextEntry + EntriesPerFrame);
        while (loading.nextEntry < end) {
            const auto& [key, value] = loading.entries[loading.nextEntry++];
            ReadEntry(key, value);
        }
        return true;
    }
    if (!loading.listeners) {
        _deserializing = false;
        GridDeserializedEvent(*this);
        // The same listeners, in the same order, as a message sent down the island would reach.
        std::vector<Handle<IGridListener>>& listeners = loading.listeners.emplace();
        for (IGridListener* listener : Island().Owner().GetAllInChildren<IGridListener>())
            if (const auto* component = dynamic_cast<const Engine::Component*>(listener))
                listeners.emplace_back(listener, component->Id());
        return true;
    }
    if (loading.nextListener < loading.listeners->size()) {
        if (IGridListener* listener = (*loading.listeners)[loading.nextListener++].Get())
            listener->OnGridDeserialized();
        return true;
    }

    // Each in a frame of its own: the routines that fell due while the player was away, and then the traffic, which
    // waits for all of the roads.
    if (!loading.isWhole) {
        loading.isWhole = true;
        if (auto* serializing = Owner().Get<Serializing>(); serializing && std::exchange(loading.isWriteAwaited, false))
            serializing->Serialize();
        // As in the scheduler's own update: a routine's failure is no failure of the island's loading.
        if (loading.hold)
            Log::Guard([&] { loading.hold->Release(); });
        return true;
    }
    _loading.reset();
    return false;
}

void IsometricGrid::FinishLoading() {
    if (!_loading->routine.IsFinished())
        _loading->routine.Stop();
    while (Advance()) {
    }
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

    // A damaged object costs itself alone. The rest of the island loads and is saved as it changes; the object stays
    // where it stands, and its own record, which it no longer writes, stays as it was, until the player clears it.
    Handle<GridTile> placed;
    try {
        const bool isPlaced = objectTemplate.Get<Road>()
                                  ? Island().RoadBuilder().BuildAt(objectTemplate, index, true)
                                  : Island().Builder().BuildAt(objectTemplate, index, mirrored, true);
        if (!isPlaced)
            return;
        placed = TileAt(index);
        if (placed && placed->Owner().Get<Serializing>())
            placed->Owner().Require<Serializing>().Deserialize();
    } catch (const std::exception& error) {
        Log::Error("Grid entry {} => {} could not be read: {}", key, value, Describe(error));
        if (Building* building = placed ? placed->Owner().Get<Building>() : nullptr)
            building->OnRecordUnreadable();
    }
}

void IsometricGrid::OnDeserialized() {
    // A record read over several frames is announced once it is whole.
    if (!_loading)
        Island().Owner().Broadcast(&IGridListener::OnGridDeserialized);
}

void IsometricGrid::OnDisable() {
    // Its routine stops with it, and what is left is read at once.
    if (_loading && !IsDestroying())
        FinishLoading();
}

void IsometricGrid::OnDestroy() {
    _loading.reset();
}

} // namespace TALMOEngine
