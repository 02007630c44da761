#pragma once

#include "engine/scene/Collider.h"

/// Picks places within a collider.
namespace KVB::Extensions::Collider2DExtensions {

/// In the world. For a shape that covers next to nothing of its bounds it may be only within those, with a warning.
Vector2 GetRandomPoint(const Engine::Collider& collider);

} // namespace KVB::Extensions::Collider2DExtensions
