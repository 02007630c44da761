/*
 * Drives a particle system by hand: OnCreate switches off the system and its world renderer, and
 * OnLateUpdate advances it by unscaled time, so it runs on while game time is slowed or stopped.
 * Without a system the component disables itself.
 */
#include "game/interface/widgets/UIParticleRenderer.h"

#include "engine/Time.h"

namespace KVB {

void UIParticleRenderer::OnCreate() {
    if (!System())
        return SetEnabled(false);
    System()->SetEnabled(false);
    if (auto* worldRenderer = System()->Owner().Get<Engine::ParticleRenderer>())
        worldRenderer->SetEnabled(false);

    Engine::ParticleSettings& settings = System()->Settings();
    settings.maxParticles = std::min(settings.maxParticles, MaxParticles);
    if (_particleSprite)
        settings.sprite = _particleSprite;
    // Reached with no sprite only if neither this component nor the system has one; a single white
    // pixel then serves.
    if (!settings.sprite)
        settings.sprite = Engine::Sprite::FromTexture(
            "white", std::make_shared<Engine::Texture>(Platform::Bitmap({1, 1}, Platform::ToPixel(Color::White))));
}

void UIParticleRenderer::OnEnable() {
    ParticleImage::OnEnable();
    if (System() && System()->Settings().playsOnEnable) {
        System()->Clear();
        System()->Play();
    }
}

void UIParticleRenderer::OnLateUpdate() {
    if (System())
        System()->Simulate(Engine::Time::UnscaledDeltaTime());
}

} // namespace KVB
