#include "game/interface/buildings/BuildingPicture.h"

namespace {

/// The part of the sprite that is drawn, and the scale at which that fills `room`; nothing while it has no pixels.
std::optional<std::pair<Rect, float>> DrawnPart(const Engine::Sprite& sprite, Vector2 room) {
    const Engine::Sprite::Version* pixels = sprite ? sprite.VersionFor(1) : nullptr;
    if (!pixels || pixels->area.IsEmpty())
        return std::nullopt;
    const Rect drawn = pixels->area;
    return std::pair(drawn, std::min(room.x / drawn.width, room.y / drawn.height));
}

} // namespace

void ShowStanding(Engine::UI::Image& image, const Engine::Sprite& sprite, Vector2 room, float lift) {
    image.SetSprite(sprite);
    const auto part = DrawnPart(sprite, room);
    if (!part)
        return;
    // A sprite has empty edges, which must not count.
    const auto [drawn, scale] = *part;
    const Vector2 size = sprite.Size();
    image.Transform()
        .Pin(Engine::UI::Anchor::LowerCenter, size * scale, {0, lift})
        .SetPivot({drawn.Center().x / size.x, drawn.y / size.y});
}

void ShowCentred(Engine::UI::Image& image, const Engine::Sprite& sprite, Vector2 room) {
    image.SetSprite(sprite);
    const auto part = DrawnPart(sprite, room);
    if (!part) {
        image.Transform().Fill();
        return;
    }
    const auto [drawn, scale] = *part;
    const Vector2 size = sprite.Size();
    image.Transform()
        .Pin(Engine::UI::Anchor::MiddleCenter, size * scale)
        .SetPivot({drawn.Center().x / size.x, drawn.Center().y / size.y});
}
