#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"

/// What the screens before the city have in common.
namespace App {

/// The loader scenes lie over everything else.
inline constexpr int LoaderSortingOrder = 1000;

/// A root with a screen canvas.
Engine::Object& AddCanvas(Engine::Scene& scene, std::string name, int sortingOrder);
/// A picture that covers the screen whatever its shape, and catches every pointer.
void AddBackdrop(Engine::Object& canvas, std::string_view sprite);
/// A sprite at its own size.
Engine::UI::Image& AddPicture(Engine::Object& parent, std::string_view sprite, Engine::UI::Anchor anchor,
                              Vector2 offset);
/// Near the bottom of the screen.
Engine::UI::Slider& AddProgressBar(Engine::Object& canvas);

} // namespace App
