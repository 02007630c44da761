#pragma once

#include "engine/scene/Object.h"

/// The world map's zoom into an island and back out. It moves one container, and scales another around it.
class CameraTransition final : public Engine::Component {
public:
    CameraTransition(Engine::Object& translateContainer, Engine::Object& scaleContainer)
        : _translateContainer(translateContainer), _scaleContainer(scaleContainer) {}

    /// Without an object, on the middle of the map.
    void ZoomInOnInstant(const Engine::Object* object);
    void ZoomInOn(const Engine::Object& object, float durationSeconds);
    void ZoomOutInstant();
    void ZoomOut(float durationSeconds);
    void StopTransition() { _transitionRoutine.Stop(); }

    static Vector2 Inverse(Vector2 vector) { return {1 / vector.x, 1 / vector.y}; }

private:
    void OnCreate() override;

    Vector3 TargetOf(const Engine::Object* object) const;
    void StartTransition(Vector3 target, Vector2 scale, float duration);
    Routine Transition(Vector3 target, Vector2 scale, float duration);
    void Jump(Vector3 target, Vector2 scale);

    Handle<Engine::Object> _translateContainer;
    Handle<Engine::Object> _scaleContainer;
    Vector3 _normalPosition;
    Vector2 _normalOrthoSize;
    Routine _transitionRoutine;
};
