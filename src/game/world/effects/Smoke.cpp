#include "game/world/effects/Smoke.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"

using namespace Engine;

Renderer& Smoke::AddTo(Object& source, Vector2 position, float scale) {
    Object& object = source.AddChild("Smoke");
    object.SetLocalPosition(position);
    object.SetLocalScale({scale, scale});
    auto& particles = object.Add<ParticleSystem>(ParticleSettings{
        .sprite = Resources::GetSprite("fx/smoke"),
        .loops = true,
        .rate = 1.6f,
        .lifetime = {2, 2.8f},
        .direction = {76, 92},
        .speed = {13, 18},
        .size = {20, 28},
        .gravity = {3, 0},
        .sizeOverLife = AnimationCurve::Linear(0, 0.3f, 1, 1.1f),
        .alphaOverLife = AnimationCurve::EaseInOut(0.2f, 0.75f, 1, 0),
    });
    auto& plume = object.Add<ParticleRenderer>(particles);
    object.Add<Smoke>(plume);
    return plume;
}
