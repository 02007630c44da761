#pragma once

#include <cstdint>

/// Brings the saves of older versions to the present layout, in memory, before anything reads them.
namespace KVBMigrator::Migrator {

/// Runs the migrations that the saves have not seen. Throws if one fails, and then leaves the version as it was.
void Migrate();

/// How many migrations the saves have seen. Throws for a stored number that no version has written.
std::int32_t MigrationVersion();
void SetMigrationVersion(std::int32_t version);

} // namespace KVBMigrator::Migrator
