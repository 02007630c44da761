/*
 * Runs the migrations that a save has not yet seen, in list order, on the three storages, and
 * keeps the count in the Forever storage. A version of n means that the first n entries have been
 * applied.
 */
#include "game/shell/migration/Migrator.h"

#include "game/shell/migration/Migrators.h"

#include <fmt/format.h>

namespace KVBMigrator::Migrator {
namespace {

using TALMO::Storage::Storage;
using enum TALMO::Storage::StorageLifecycle;

constexpr std::string_view LogTag = "[Migrator]";
constexpr std::string_view MigrationVersionKey = "_migration_version_";

std::int32_t CurrentVersion() {
    return static_cast<std::int32_t>(Migrators().size());
}

} // namespace

void Migrate() {
    const Storages storages{*Storage::Get(Forever), *Storage::Get(Game), *Storage::Get(Player)};
    const std::int32_t storedVersion = MigrationVersion();
    // The entry at index n leads from version n to n + 1: with six entries and a stored 4, those
    // at 4 and 5 run.
    for (std::int32_t version = storedVersion; version < CurrentVersion(); ++version) {
        const IMigrator& migrator = Migrators()[static_cast<std::size_t>(version)];
        try {
            migrator.Migrate(storages);
        } catch (const std::exception&) {
            // Leaves before the version is written, so the stored number stays even if earlier
            // steps of this run succeeded. The cause travels along as the nested exception.
            std::throw_with_nested(Error(fmt::format(
                "{0} Migrator '{1}' failed! currentVersion={2}->{3}, MigrationVersion={4}, Migrators.Count={5}", LogTag,
                migrator.Name, version, version + 1, storedVersion, CurrentVersion())));
        }
    }
    // Written even if nothing ran: a fresh installation must get its number before other data
    // arrives, or it would later pass for version 0.
    SetMigrationVersion(CurrentVersion());
}

std::int32_t MigrationVersion() {
    const Save::Dictionary& root = Storage::Get(Forever)->Root();
    const Save::Value* stored = root.Find(MigrationVersionKey);
    // Data without a version is older than the first migration; no data at all is a fresh installation.
    if (!stored)
        return root.empty() ? CurrentVersion() : 0;
    const auto* version = stored->If<std::int32_t>();
    // With six migrations a stored 7 is refused as well, since no entry here could lead on from
    // it.
    if (!version || *version < 0 || *version > CurrentVersion())
        throw Error(fmt::format(
            "Migration failed! MigrationVersion has been corrupted! Expected int between 0 and {0}, Found {1} ",
            CurrentVersion(), stored->ToString()));
    return *version;
}

void SetMigrationVersion(std::int32_t version) {
    Storage::Get(Forever)->Root().Set(MigrationVersionKey, version);
}

} // namespace KVBMigrator::Migrator
