#include "EarlierSave.h"
#include "RandomPlayer.h"

#include "engine/scene/ComponentIndex.h"
#include "framework/storage/Serializing.h"
#include "framework/storage/Storage.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "support/Installation.h"
#include "support/Playing.h"

#include <gmock/gmock.h>

namespace {

/// The largest island built full, with three other islands visited, as version 2.9.2 saved it months before.
TEST(SavedCity, AFullIslandFromAnEarlierVersionLoadsWhole) {
    const Support::TemporaryFolder folder;
    const Support::EngineOptions options = EarlierFullIsland(folder);
    {
        Support::HeadlessEngine engine(options);
        Support::Playing::StartToCity(engine);
        const TALMOEngine::IsometricIsland* island = TALMOEngine::IsometricIsland::Current();
        ASSERT_TRUE(island && island->HasGridDeserialized());
        EXPECT_EQ(island->Owner().Name(), "GoneGreenlands");
        EXPECT_EQ(Engine::FindAll<KVBBuilding>().size(), 1172);
        EXPECT_EQ(KVBGameState::Instance()->Level(), 35);
        EXPECT_EQ(RandomPlayer::DisagreeingSums(), "");
        EXPECT_THAT(engine.log.Unexpected(), testing::IsEmpty());
    }
}

TALMOEngine::IsometricIsland& CurrentIsland() {
    return *TALMOEngine::IsometricIsland::Current();
}

Save::Dictionary& City() {
    return TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
}

std::string GridKey() {
    return CurrentIsland().Grid().Owner().Require<TALMOEngine::Serializing>().StorageKey();
}

/// As the loader does it, on the first free grass cell; tells the grid record's key for it.
std::string PlaceCottage() {
    TALMOEngine::IsometricIsland& island = CurrentIsland();
    for (const TALMOEngine::GridElement& cell : island.Grid().Elements()) {
        if (!cell.Unlocked() || cell.Tile() || cell.Type() != KVBEnums::SurfaceType::Grass)
            continue;
        const Engine::Template cottage = island.TemplateManager()->GetTemplateWithName("Cottage");
        if (!island.Builder().BuildAt(cottage, cell.Index(), false, true))
            break;
        return fmt::format("{},{}", cell.Index().u, cell.Index().v);
    }
    ADD_FAILURE() << "There is no room for a cottage.";
    return "";
}

std::string EntryAt(const std::string& anchor) {
    const Save::Value* entry = City().At(GridKey()).As<Save::DictionaryPtr>()->Find(anchor);
    return entry ? entry->ToString() : "";
}

/// A building's own record damaged, as a bad disk or an old fault might leave it: the city loads all the same, and what
/// is built after is there at the next start, beside the damaged building and its untouched record.
TEST(SavedCity, ADamagedBuildingRecordCostsNoMoreThanThatBuilding) {
    Support::Installation installation;
    installation.Run([](Support::HeadlessEngine& engine) {
        Support::Playing::StartToCity(engine);
        const std::string anchor = PlaceCottage();
        // Until it is built, which writes its record.
        engine.Wait(10);
        City().Set("DamagedAt", anchor);
        City().Set("DamagedRecord", fmt::format("{}_Tile({})", GridKey(), anchor));
    });
    installation.Run([](Support::HeadlessEngine& engine) {
        engine.log.Allow("could not be read: ");
        Support::Playing::StartToWelcome(engine);
        const std::string tile = City().At("DamagedRecord").ToString();
        ASSERT_TRUE(City().Contains(tile)) << tile;
        City().At(tile).As<Save::DictionaryPtr>()->Set("hasRoad", "yes");
        Support::Playing::Play(engine);
        ASSERT_TRUE(CurrentIsland().HasGridDeserialized());
        EXPECT_EQ(engine.log.Count("could not be read: "), 1);
        City().Set("BuiltAfterAt", PlaceCottage());
    });
    installation.Run([](Support::HeadlessEngine& engine) {
        engine.log.Allow("could not be read: ");
        Support::Playing::StartToCity(engine);
        EXPECT_EQ(EntryAt(City().At("DamagedAt").ToString()), "Cottage");
        EXPECT_EQ(EntryAt(City().At("BuiltAfterAt").ToString()), "Cottage");
        const Save::Value& record = City().At(City().At("DamagedRecord").ToString());
        EXPECT_EQ(record.As<Save::DictionaryPtr>()->At("hasRoad").ToString(), "yes");
    });
}

} // namespace
