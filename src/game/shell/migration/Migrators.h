#pragma once

#include "framework/storage/Storage.h"

namespace KVBMigrator {

struct Storages {
    TALMO::Storage::Storage& forever;
    TALMO::Storage::Storage& game;
    TALMO::Storage::Storage& player;
};

/// One change of layout. It may meet data that it has changed before, and must then leave that alone.
struct IMigrator {
    std::string_view Name;
    std::string_view MigrationReason;
    void (*Migrate)(const Storages& storages);
};

/// The one at index i takes version i to i + 1. Only ever append.
std::span<const IMigrator> Migrators();

} // namespace KVBMigrator
