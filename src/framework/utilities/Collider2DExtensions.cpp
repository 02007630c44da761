/*
 * Finds a random point inside a collider by drawing points from its bounding rectangle until one
 * falls within the shape.
 */
#include "framework/utilities/Collider2DExtensions.h"

#include "base/Log.h"
#include "engine/Random.h"

namespace KVB::Extensions::Collider2DExtensions {

Vector2 GetRandomPoint(const Engine::Collider& collider) {
    constexpr int MaxTries = 500;
    const Rect bounds = collider.Bounds();
    Vector2 point;
    for (int i = 0; i < MaxTries; ++i) {
        point.x = Engine::Random::Range(bounds.x, bounds.XMax());
        point.y = Engine::Random::Range(bounds.y, bounds.YMax());
        if (collider.Contains(point))
            return point;
    }
    Log::Warning("GetRandomPoint failed to find a random point in the collider. Returning random point within its "
                 "bounds.");
    // After 500 misses this is the last point drawn, which lies within the bounds but outside the
    // shape.
    return point;
}

} // namespace KVB::Extensions::Collider2DExtensions
