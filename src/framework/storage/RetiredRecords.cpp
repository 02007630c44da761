/*
 * Registers a type for each listed record name that old saves may still hold. The single records
 * ignore what they are loaded with and write an empty dictionary, so their contents are gone once
 * such a save is written again. The containers use them as elements, apart from the one that holds
 * strings.
 */
#include "framework/storage/RetiredRecords.h"

#include "base/save/StorableContainers.h"
#include "base/save/StorableRegistry.h"

namespace TALMO::Storage {
namespace {

/// Forgets whatever it was saved with.
struct EmptyRecord : Save::IStorable {
    void FromStorage(const Save::DictionaryPtr&) override {}
    Save::DictionaryPtr ToStorage() const override { return Save::NewDictionary(); }
};

struct VisitingIsland final : EmptyRecord {};
struct IslandData final : Save::StorableDictionary<std::shared_ptr<VisitingIsland>> {};
struct StorableStringDict final : Save::StorableDictionary<std::string> {};

struct Leaderboard final : EmptyRecord {};
struct LeaderboardEntry final : EmptyRecord {};
struct Leaderboards final : Save::StorableDictionary<std::shared_ptr<Leaderboard>> {};
struct Entries final : Save::StorableList<std::shared_ptr<LeaderboardEntry>> {};

} // namespace

void RegisterRetiredRecords() {
    using Save::StorableRegistry::Register;
    // The strings have to match the names in old saves letter for letter, so they stay as they are
    // even if the structs here are renamed.
    Register<VisitingIsland>("VisitingIsland");
    Register<IslandData>("KVBVisitingIslandsManager+IslandData");
    Register<StorableStringDict>("KVBVisitingIslandsManager+StorableStringDict");
    Register<Leaderboard>("TALMO.Cloud.Leaderboard");
    Register<LeaderboardEntry>("TALMO.Cloud.LeaderboardEntry");
    Register<Leaderboards>("TALMO.Cloud.LeaderboardController+Leaderboards");
    Register<Entries>("TALMO.Cloud.Leaderboard+Entries");
}

} // namespace TALMO::Storage
