#pragma once

#include "base/Color.h"
#include "engine/scene/Template.h"

class OverlayManager;

/// How the overlays look. They are measured in world units, and placed by the bounds of their building.
namespace OverlayTemplates {

/// Makes `object`, at the world's origin, the overlay canvas: with the manager, and the plings and their particles.
OverlayManager& AddOverlayCanvas(Engine::Object& object);

/// `icon` may be empty.
Engine::Template PlingTemplate(std::string name, std::string icon, Color color);

} // namespace OverlayTemplates
