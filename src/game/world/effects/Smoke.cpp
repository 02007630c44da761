/*
 * Hangs a looping smoke plume on an object as a child of its own. AddTo builds the child, OnCreate
 * varies its rate, OnStart finds the parent's renderer, and from then on each late update copies
 * that renderer's enabled state to the plume.
 */
#include "game/world/effects/Smoke.h"

#include "engine/Random.h"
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
        .rate = 2.2f,
        .lifetime = {2, 2.8f},
        .direction = {76, 92},
        .speed = {13, 18},
        .size = {20, 28},
        .gravity = {3, 0},
        .sizeOverLife = AnimationCurve::Linear(0, 0.3f, 1, 1.1f),
        .alphaOverLife = AnimationCurve::EaseInOut(0.2f, 0.75f, 1, 0),
    });
    auto& plume = object.Add<ParticleRenderer>(particles);
    // Goes on after the particle system, which OnCreate requires on the same object.
    object.Add<Smoke>(plume, 1.4f);
    return plume;
}

void Smoke::OnCreate() {
    float& rate = Owner().Require<ParticleSystem>().Settings().rate;
    // With AddTo's numbers the rate lands between 2.2 and 1.4.
    rate = Math::Lerp(rate, _randomRateSpan, Random::Value());
}

void Smoke::OnStart() {
    _source = Owner().Parent()->Require<Renderer>();
    // Read once, so a later change of the parent's order is not followed.
    _plume->SetSortingOrder(_source->SortingOrder() + 1);
}
