#pragma once

#include "engine/ui/graphics/Image.h"

/// Shows a building's sprite as large as fits into `room`, standing `lift` above the foot of the image's parent, so
/// that a low building does not hover on the horizon of the landscape behind it.
void ShowStanding(Engine::UI::Image& image, const Engine::Sprite& sprite, Vector2 room, float lift);
/// Shows a sprite as large as fits into `room`, in the middle of the image's parent. Its empty edges take no room, so
/// a small building on a large canvas fills the place as well as a large one.
void ShowCentred(Engine::UI::Image& image, const Engine::Sprite& sprite, Vector2 room);
