#include "game/interface/buildings/BuildingPicture.h"

void ShowStanding(Engine::UI::Image& image, const Engine::Sprite& sprite, Vector2 room, float lift) {
    image.SetSprite(sprite);
    const Engine::Sprite::Version* pixels = sprite ? sprite.VersionFor(1) : nullptr;
    if (!pixels)
        return;
    // A sprite has empty edges, which must not count.
    const Rect drawn = pixels->area;
    const Vector2 size = sprite.Size();
    image.Transform()
        .Pin(Engine::UI::Anchor::LowerCenter, size * std::min(room.x / drawn.width, room.y / drawn.height), {0, lift})
        .SetPivot({drawn.Center().x / size.x, drawn.y / size.y});
}
