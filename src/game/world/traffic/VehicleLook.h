#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/interface/widgets/AnimatedSprite.h"

namespace TALMOEngine {

/// How a vehicle looks when it heads one way.
struct VehicleSprite {
    std::vector<Engine::Sprite> sprites;
    bool isFlipped = false;
};

/// A vehicle's picture, which turns with it, drawn `size` times as large as it was painted.
class VehicleLook {
public:
    VehicleLook(Engine::SpriteRenderer& renderer, KVB::AnimatedSprite& animation, std::vector<VehicleSprite> sprites,
                float size = 1)
        : _renderer(renderer), _animation(animation), _sprites(std::move(sprites)), _size(size) {}

    Engine::SpriteRenderer& Renderer() const { return *_renderer; }
    int Count() const { return static_cast<int>(_sprites.size()); }

    void Show(int index) {
        if (std::exchange(_shown, index) == index)
            return;
        const VehicleSprite& sprite = _sprites.at(static_cast<std::size_t>(index));
        _animation->ReplaceSprites(sprite.sprites);
        _renderer->Owner().SetLocalScale({sprite.isFlipped ? -_size : _size, _size});
    }

private:
    Handle<Engine::SpriteRenderer> _renderer;
    Handle<KVB::AnimatedSprite> _animation;
    std::vector<VehicleSprite> _sprites;
    float _size;
    int _shown = -1;
};

} // namespace TALMOEngine
