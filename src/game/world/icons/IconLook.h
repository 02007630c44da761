#pragma once

// What the templates of the tile icons are made of.

#include "game/world/icons/GridTileIcon.h"

#include <string_view>

namespace Engine::UI {
class Button;
}

namespace TALMOEngine {

/// The parts that every icon has, for its own component to take.
struct IconLook {
    /// Icons are drawn larger than their sprites, to be easy to hit on an island that is seen from afar.
    static constexpr float Scale = 1.3f;

    GridTileIcon::Settings settings;
    /// Shows the sprite, in a rectangle of the sprite's own size. Further pictures and labels go under it.
    Engine::Object& picture;

    /// Stands a sprite on its pivot at the top of the object that the icon is for, with an animation that pops it up.
    static IconLook AddTo(Engine::Object& icon, std::string_view sprite, int priority);

    /// Makes the picture take taps, and around it as much as a finger needs.
    Engine::UI::Button& AddButton() const;
};

} // namespace TALMOEngine
