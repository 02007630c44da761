#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/graphics/Image.h"

namespace Kit {

/// Left and right exchanged, if the player's language is written from the right. Screens are built anew for a new
/// language.
Engine::UI::Anchor InReadingOrder(Engine::UI::Anchor anchor);
Engine::Margins InReadingOrder(Engine::Margins margins);
Engine::UI::Image::FillMethod InReadingOrder(Engine::UI::Image::FillMethod method);

} // namespace Kit
