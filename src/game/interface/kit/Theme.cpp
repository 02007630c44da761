/*
 * Maps a tone to its sprite name or rim colour through one table, and loads art by name.
 */
#include "game/interface/kit/Theme.h"

#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace Kit {
namespace {

// Indexed by the numeric value of `Tone`, so the rows must keep the order of its enumerators.
constexpr struct {
    std::string_view name;
    std::uint32_t edge;
} Tones[] = {{"green", 0x22661A},  {"red", 0x8C1E25},  {"gold", 0x9A5604}, {"blue", 0x154F92},
             {"purple", 0x502B92}, {"grey", 0x5A6274}, {"cream", 0xB98A4E}};

} // namespace

Engine::Sprite SpriteOf(std::string_view shape, Tone tone) {
    // "button" with `Tone::Red` gives "ui/button_red".
    return Engine::Resources::GetSprite(fmt::format("ui/{}_{}", shape, Tones[static_cast<int>(tone)].name));
}

Color EdgeOf(Tone tone) {
    return Color::FromRgb(Tones[static_cast<int>(tone)].edge);
}

Art::Art(const std::string& name) : sprite(Engine::Resources::GetSprite(name)) {}

} // namespace Kit
