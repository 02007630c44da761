#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "game/festival/properties/FestivalEnums.h"
#include "game/interface/kit/Node.h"

namespace KVBFestivalSystem {

/// A festival character's portrait beside a bubble with their name and what they say, as the festival's small popups
/// show them.
struct CharacterSpeech {
    /// `below` goes under the words, in the bubble.
    Kit::Node Describe(const Kit::Node& below);
    /// Shows the character, with its name in its colour before the message.
    void Show(FestivalCharacterType character, LocalizedString message) const;

    Handle<Engine::UI::Image> characterIcon;
    Handle<LocalizedText> characterNameLabel;
    Handle<LocalizedText> messageLabel;
};

} // namespace KVBFestivalSystem
