#include "EarlierSave.h"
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

} // namespace
