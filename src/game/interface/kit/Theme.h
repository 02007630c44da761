#pragma once

#include "base/Color.h"
#include "engine/render/Sprite.h"

namespace Kit {

/// The colours that the kit's art comes in. Green confirms, red cancels, gold pays gold and blue is neutral. Only
/// buttons come in all seven.
enum class Tone { Green, Red, Gold, Blue, Purple, Grey, Cream };

namespace Colors {

/// For text on cream.
inline constexpr Color Ink = Color::FromRgb(0x5A4029);
inline constexpr Color FaintInk = Color::FromRgb(0x8F7452);
inline constexpr Color Good = Color::FromRgb(0x2E8B1E);
inline constexpr Color Bad = Color::FromRgb(0xD2342F);
/// Around white text.
inline constexpr Color Outline = Color::FromRgb(0x352C4E);
inline constexpr Color Backdrop = Color::FromRgb(0x141A38, 0.6f);

} // namespace Colors

/// The sprite "ui/<shape>_<tone>".
Engine::Sprite SpriteOf(std::string_view shape, Tone tone);
/// The dark rim of that tone's art, which also outlines the text on it.
Color EdgeOf(Tone tone);

/// A sprite, or the name of one; or none yet.
struct Art {
    Art() = default;
    Art(Engine::Sprite sprite) : sprite(std::move(sprite)) {}
    Art(const char* name) : Art(std::string(name)) {}
    Art(const std::string& name);

    Engine::Sprite sprite;
};

} // namespace Kit
