#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class AudioPlayer;
}

/// Shakes a camera to a rumble, for which the music makes way. It destroys its object when all is calm again.
class Earthquake final : public Engine::Component {
public:
    explicit Earthquake(Engine::Object& camera) : _camera(camera) {}

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Routine Run();
    void Displace(Vector2 offset);

    Handle<Engine::Object> _camera;
    /// Set while its volume is ours.
    Handle<Engine::AudioPlayer> _music;
    bool _quake = false;
    Vector2 _offset;
};
