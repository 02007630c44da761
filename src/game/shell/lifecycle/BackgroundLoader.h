#pragma once

#include "engine/render/SpriteRenderer.h"

/// Shows a JPEG picture from the content, one too large for an atlas, and frees it again when it is destroyed.
class BackgroundLoader final : public Engine::Component {
public:
    BackgroundLoader(std::string resourcePath, Engine::SpriteRenderer& renderer)
        : _resourcePath(std::move(resourcePath)), _renderer(renderer) {}

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::string _resourcePath;
    Handle<Engine::SpriteRenderer> _renderer;
};
