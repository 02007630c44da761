#include "RandomPlayer.h"

#include "engine/scene/ComponentIndex.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/world/IsometricIsland.h"
#include "support/Playing.h"

#include <gmock/gmock.h>

namespace {

/// The largest island built full, with three other islands visited, as version 2.9.2 saved it months before.
TEST(SavedCity, AFullIslandFromAnEarlierVersionLoadsWhole) {
    Support::TemporaryFolder folder;
    std::filesystem::copy(std::filesystem::path(FIXTURES) / "saves/2.9.2-full-island", folder.Path(),
                          std::filesystem::copy_options::recursive);
    Support::EngineOptions options;
    options.dataFolder = folder.Path();
    options.now = {2027, 6, 1, 12, 0, 0, DateTimeKind::Utc};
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

} // namespace
