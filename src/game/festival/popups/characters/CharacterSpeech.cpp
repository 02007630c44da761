/*
 * Builds the portrait-and-bubble part that several festival popups share, and fills it with a
 * character and a message. Describe ties the three handles to the nodes and Show writes through
 * them, so the popup has to be built before Show is called.
 */
#include "game/festival/popups/characters/CharacterSpeech.h"

#include "game/festival/assets/FestivalCharacterAssetCollection.h"
#include "game/interface/kit/Kit.h"

namespace KVBFestivalSystem {

using namespace Kit;

Node CharacterSpeech::Describe(const Node& below) {
    return Row(Picture().Named("Character").Size(164, 200).As(&characterIcon),
               Column(Line().Named("CharacterName").As(&characterNameLabel).Align(Anchor::MiddleLeft).Grow(),
                      Body().Named("Message").As(&messageLabel).Align(Anchor::UpperLeft).Grow(), below)
                   .Spacing(8)
                   .Grow())
        .Spacing(18);
}

void CharacterSpeech::Show(FestivalCharacterType character, LocalizedString message) const {
    const FestivalCharacter look = FestivalCharacterAssetCollection::Instance()->GetAsset(character);
    // Portrait and coloured name come from the same asset, so they cannot disagree.
    characterIcon->SetSprite(look.CharacterSprite());
    characterNameLabel->SetLocalizedString(look.ColoredCharacterNameWithSemiColonSpace());
    messageLabel->SetLocalizedString(std::move(message));
}

} // namespace KVBFestivalSystem
