#include "base/Enum.h"
#include "base/text/Text.h"
#include "engine/resources/Resources.h"
#include "game/world/icons/GridTileIconType.h"
#include "support/EngineTest.h"

namespace {

using Markers = Support::EngineTest;

std::string SnakeCase(std::string_view name) {
    std::string words;
    for (const char letter : name) {
        if (!words.empty() && std::isupper(static_cast<unsigned char>(letter)))
            words += '_';
        words += letter;
    }
    return Text::ToLowerAscii(words);
}

// Sounds and balloons are looked up when the game starts, but a marker only when it first shows.
TEST_F(Markers, EveryKindOfTileIconHasOne) {
    using KVBEnums::GridTileIconType;
    for (int index = 0; Enum::IsDefined(GridTileIconType(index)); ++index) {
        const std::string sprite = "markers/" + SnakeCase(Enum::NameOf(GridTileIconType(index)));
        EXPECT_TRUE(Engine::Resources::HasSprite(sprite)) << sprite;
    }
}

} // namespace
