#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"

/// Base of what lies over a camera's whole view. Its object is a child of the camera's.
class WeatherLayer : public Engine::Component {
public:
    static constexpr int SortingOrder = 200;

protected:
    /// Logs an error when there is no camera, and then the layer stays as it is.
    void FindCamera(std::string_view who);

private:
    virtual void Follow(const Engine::Camera& camera) = 0;

    void OnLateUpdate() final;

    Handle<Engine::Camera> _parentCamera;
};

/// Darkens the view, or lights it up as lightning does. It brings its own sprite renderer.
class WeatherOverlay final : public WeatherLayer {
public:
    explicit WeatherOverlay(float brightnessMult = 0.2f) : _brightnessMult(brightnessMult) {}

    /// From -1 to 1; at 0 nothing is drawn.
    float Brightness() const { return _brightness; }
    void SetBrightness(float brightness);

private:
    void OnCreate() override;
    void Follow(const Engine::Camera& camera) override;

    float _brightnessMult;
    float _brightness = 0;
};

/// Lets rain or snow fall from the top of the view, looking the same at every zoom.
class WeatherParticles final : public WeatherLayer {
public:
    /// In the object's own units, half the view is this high, and a particle is this large.
    static constexpr float HalfViewHeight = 600;
    static constexpr float ParticleSize = 100;

    WeatherParticles(std::vector<Handle<Engine::ParticleSystem>> particleLayers, float maxEmission)
        : _particleLayers(std::move(particleLayers)), _maxEmission(maxEmission) {}

    /// From 0, at which it begins, to 1.
    void SetPrecipitationPercentage(float percentage);

private:
    void OnCreate() override;
    void Follow(const Engine::Camera& camera) override;

    std::vector<Handle<Engine::ParticleSystem>> _particleLayers;
    float _maxEmission;
};
