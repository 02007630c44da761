#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace KVB {

/// An invisible area that catches taps.
class GraphicRaycastTarget final : public Engine::UI::Graphic {};

} // namespace KVB
