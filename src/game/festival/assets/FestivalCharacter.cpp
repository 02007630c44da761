/*
 * Builds the character's display name from its localization key, plain or coloured, with or
 * without a separator, each variant resting on CharacterName.
 */
#include "game/festival/assets/FestivalCharacter.h"

#include "framework/localization/Localization.h"

namespace KVBFestivalSystem {

LocalizedString FestivalCharacter::CharacterName() const {
    return Localization::Key(_characterNameKey);
}

LocalizedString FestivalCharacter::CharacterNameWithSemiColonSpace() const {
    return Localization::Concat(CharacterName(), Localization::LiteralSemiColonSpaceString);
}

LocalizedString FestivalCharacter::ColoredCharacterName() const {
    return Localization::Colored(CharacterName(), _characterNameColor);
}

// The separator is joined on before colouring, so it takes the name's colour too.
LocalizedString FestivalCharacter::ColoredCharacterNameWithSemiColonSpace() const {
    return Localization::Colored(CharacterNameWithSemiColonSpace(), _characterNameColor);
}

} // namespace KVBFestivalSystem
