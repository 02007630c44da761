#pragma once

#include "base/Color.h"
#include "engine/render/Sprite.h"
#include "framework/localization/LocalizedString.h"
#include "game/festival/properties/FestivalEnums.h"

namespace KVBFestivalSystem {

/// How a festival manager looks and is called on every festival screen.
class FestivalCharacter {
public:
    FestivalCharacter() = default;
    FestivalCharacter(Engine::Sprite sprite, Engine::Sprite overlayIcon, std::string nameKey, Color nameColor)
        : _characterSprite(std::move(sprite)), _characterOverlayIcon(std::move(overlayIcon)),
          _characterNameKey(std::move(nameKey)), _characterNameColor(nameColor) {}

    explicit operator bool() const { return static_cast<bool>(_characterSprite); }

    /// The portrait, for popups, rows and speech bubbles.
    const Engine::Sprite& CharacterSprite() const { return _characterSprite; }
    /// The small face over a shop that the festival may convert.
    const Engine::Sprite& CharacterOverlayIcon() const { return _characterOverlayIcon; }
    Color CharacterColor() const { return _characterNameColor; }

    LocalizedString CharacterName() const;
    LocalizedString CharacterNameWithSemiColonSpace() const;
    LocalizedString ColoredCharacterName() const;
    LocalizedString ColoredCharacterNameWithSemiColonSpace() const;

private:
    Engine::Sprite _characterSprite;
    Engine::Sprite _characterOverlayIcon;
    std::string _characterNameKey;
    Color _characterNameColor;
};

} // namespace KVBFestivalSystem
