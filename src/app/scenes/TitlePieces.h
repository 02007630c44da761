#pragma once

#include "engine/scene/Scene.h"
#include "game/interface/kit/Kit.h"

/// What the screens before the city have in common.
namespace App {

/// The loader scenes lie over everything else.
inline constexpr int LoaderSortingOrder = 1000;

/// Gives a new root with a screen canvas: `backdrop` covers the whole window, and `content` its safe area.
Engine::Object& AddTitleScreen(Engine::Scene& scene, std::string name, int sortingOrder, const Kit::Node& backdrop,
                               const Kit::Node& content);

/// A picture that covers its rectangle whatever the shape, and catches every pointer.
Kit::Node Backdrop(Kit::Art art);
/// A loader's `Slider`.
Kit::Node LoadingBar();

} // namespace App
