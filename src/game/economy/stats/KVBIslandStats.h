/*
 * Wraps the save record of one island, so that counts are read, raised and recounted in place with
 * no copy kept here.
 */
#pragma once

#include "base/save/SaveValue.h"

namespace TALMOEngine {
class IsometricIsland;
}

/// A view of one island's counts within the statistics.
class KVBIslandStats {
public:
    static constexpr std::string_view RoadsKey = "roads";
    static constexpr std::string_view DecorationsKey = "decorations";
    static constexpr std::string_view MaxLevelBuildingsKey = "maxLevelBuildings";

    explicit KVBIslandStats(Save::DictionaryPtr record) : _record(std::move(record)) {}

    int Count(std::string_view key) const;
    // A key not yet stored starts from 0, so adding 2 stores 2. A negative amount lowers the
    // count, with no floor at 0.
    void Add(std::string_view key, int amount) const { _record->Set(key, Count(key) + amount); }
    int RoadCount() const { return Count(RoadsKey); }
    int DecorationsCount() const { return Count(DecorationsKey); }
    int MaxLevelBuildingCount() const { return Count(MaxLevelBuildingsKey); }

    /// Counts all three anew.
    void PopuplateStats(const TALMOEngine::IsometricIsland& island) const;

private:
    // Const methods can still write to the record, as only the pointer is const in them.
    Save::DictionaryPtr _record;
};
