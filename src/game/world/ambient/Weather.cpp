/*
 * Fits weather effects to the view of a camera on the parent object. The shared base finds that
 * camera at creation and hands it to Follow in each late update, where the overlay stretches to
 * the view and the particles scale with its height. Brightness and precipitation are set
 * separately and written straight to the renderer and the particle systems.
 */
#include "game/world/ambient/Weather.h"

#include "base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/SortingLayer.h"

using namespace Engine;

namespace {

void PutOverTheIsland(Renderer& renderer) {
    renderer.SetSortingLayer(SortingLayer::Effects);
    renderer.SetSortingOrder(WeatherLayer::SortingOrder);
}

} // namespace

void WeatherLayer::FindCamera(std::string_view who) {
    // Looks only at the direct parent; without a camera there the layer is never fitted.
    _parentCamera = Owner().Parent() ? Owner().Parent()->Get<Camera>() : nullptr;
    if (!_parentCamera)
        Log::Error("{}: Failed to find parentCamera, please assign it manually", who);
}

void WeatherLayer::OnLateUpdate() {
    if (_parentCamera)
        Follow(*_parentCamera);
}

void WeatherOverlay::OnCreate() {
    FindCamera("WeatherOverlay");
    // White, so that the tint alone decides the colour.
    const auto white = std::make_shared<Texture>(Platform::Bitmap({1, 1}, 0xFFFFFFFF));
    auto& renderer = Owner().Add<SpriteRenderer>(Sprite::FromTexture("WeatherOverlay", white));
    PutOverTheIsland(renderer);
    renderer.SetEnabled(false);
    Owner().SetLocalPosition({0, 0, Owner().LocalPosition().z});
}

void WeatherOverlay::Follow(const Camera& camera) {
    Owner().SetLocalScale(camera.View().Size());
}

void WeatherOverlay::SetBrightness(float brightness) {
    _brightness = std::clamp(brightness, -1.0f, 1.0f);
    auto& renderer = Owner().Require<SpriteRenderer>();
    renderer.SetEnabled(_brightness != 0);
    // The sign picks the colour and the size the opacity: -0.4 with a multiplier of 0.5 gives
    // black at alpha 0.2.
    renderer.SetTint(
        (_brightness > 0 ? Color::White : Color::Black).WithAlpha(std::abs(_brightness) * _brightnessMult));
}

void WeatherParticles::OnCreate() {
    FindCamera("WeatherParticles");
    SetPrecipitationPercentage(0);
    for (const Handle<ParticleSystem>& layer : _particleLayers) {
        layer->Settings().size = ParticleSize;
        PutOverTheIsland(layer->Owner().Require<ParticleRenderer>());
    }
}

void WeatherParticles::Follow(const Camera& camera) {
    const float halfHeight = camera.OrthographicSize();
    // Half the view's height above the camera is its top edge, so the particles start there at any
    // zoom.
    Owner().SetLocalPosition({Owner().LocalPosition().x, halfHeight});
    Owner().SetLocalScale(Vector2(halfHeight, halfHeight) / HalfViewHeight);
}

void WeatherParticles::SetPrecipitationPercentage(float percentage) {
    // A fraction despite its name, and not clamped: 0.25 of a maximum of 40 gives a rate of 10.
    for (const Handle<ParticleSystem>& layer : _particleLayers)
        layer->Settings().rate = _maxEmission * percentage;
}
