/*
 * Builds the table of festival managers that the collection serves by type. Entries turns each row
 * of Looks into a FestivalCharacter, and the constructor hands the result to the base class.
 */
#include "game/festival/assets/FestivalCharacterAssetCollection.h"

#include "engine/resources/Resources.h"

namespace KVBFestivalSystem {
namespace {

struct Look {
    FestivalCharacterType type;
    // One stem yields three names: "crates_manager" gives the sprites "portraits/crates_manager"
    // and "festival/face_crates_manager" and the text key "character.crates_manager". A new row
    // needs all three.
    const char* art;
    Color color;
};

/// Each manager's name is written in the colour of their clothes.
constexpr std::array Looks{
    Look{FestivalCharacterType::CratesManager, "crates_manager", Color::FromRgb(0xD8343A)},
    Look{FestivalCharacterType::FestivalManager, "festival_manager", Color::FromRgb(0x7E4BD6)},
    Look{FestivalCharacterType::RecruitmentManager, "recruitment_manager", Color::FromRgb(0xE46A12)},
    Look{FestivalCharacterType::EnergyManager, "energy_manager", Color::FromRgb(0x1F7FD8)},
};

std::vector<std::pair<FestivalCharacterType, FestivalCharacter>> Entries() {
    std::vector<std::pair<FestivalCharacterType, FestivalCharacter>> entries;
    for (const Look& look : Looks) {
        // Made a std::string because two plain C strings cannot be joined with +.
        const std::string art = look.art;
        entries.emplace_back(look.type, FestivalCharacter(Engine::Resources::GetSprite("portraits/" + art),
                                                          Engine::Resources::GetSprite("festival/face_" + art),
                                                          "character." + art, look.color));
    }
    return entries;
}

} // namespace

FestivalCharacterAssetCollection::FestivalCharacterAssetCollection() : DictionaryAssetCollection(Entries()) {}

} // namespace KVBFestivalSystem
