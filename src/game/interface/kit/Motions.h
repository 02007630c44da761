#pragma once

#include "engine/scene/Object.h"
#include "framework/tweening/Tweener.h"

/// The standard animations. Each adds a tweener to the object that it moves, and gives it back; use them in
/// `Node::With`. Those that bring something in take it out again when played in reverse.
namespace Kit::Motions {

inline constexpr float OpenSeconds = 0.25f;

/// Springs open about its pivot while it fades in.
Tweening::Tweener& PopIn(Engine::Object& object);
Tweening::Tweener& FadeIn(Engine::Object& object, float seconds = OpenSeconds);
/// Comes to where it is pinned from `offset` away.
Tweening::Tweener& SlideIn(Engine::Object& object, Vector2 offset);
/// Swells once and settles, as when a number changes.
Tweening::Tweener& Bump(Engine::Object& object);

// These play by themselves, for ever.

Tweening::Tweener& Pulse(Engine::Object& object);
Tweening::Tweener& Spin(Engine::Object& object, float secondsPerTurn);

} // namespace Kit::Motions
