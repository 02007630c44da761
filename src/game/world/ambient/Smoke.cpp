/*
 * Builds a plume as a child of its source, varies its rate once at creation and takes over the
 * source's sorting order at the start.
 */
#include "game/world/ambient/Smoke.h"

#include "engine/Random.h"
#include "engine/resources/Resources.h"

using namespace Engine;

Smoke& Smoke::AddTo(Renderer& source, Vector2 position, float size, Color color) {
    Object& object = source.Owner().AddChild("Smoke");
    // A little nearer than its source, so that of the two with one order the smoke is on top.
    object.SetLocalPosition({position, -0.001f});
    object.SetLocalScale({size, size});
    // The system comes first because the renderer is built on it, and both precede Smoke, whose
    // OnCreate requires the system.
    object.Add<ParticleRenderer>(object.Add<ParticleSystem>(ParticleSettings{
        .sprite = Resources::GetSprite("weather/puff"),
        .colors = {color},
        .loops = true,
        .rate = 2.2f,
        .lifetime = {2.4f, 3.2f},
        .direction = {78, 94},
        .speed = {13, 17},
        .size = {20, 26},
        .gravity = {3.5f, 0},
        .sizeOverLife = AnimationCurve::Linear(0, 0.3f, 1, 1),
        .alphaOverLife = AnimationCurve::Linear(0, 0.85f, 1, 0),
    }));
    return object.Add<Smoke>(source, 1.5f);
}

void Smoke::OnCreate() {
    float& rate = Owner().Require<ParticleSystem>().Settings().rate;
    // Between 2.2 and 1.5, as AddTo sets them, a draw of 0.5 gives 1.85.
    rate = Math::Lerp(rate, _randomRateSpan, Random::Value());
}

void Smoke::OnStart() {
    // Copied once, so later changes to the source's order are not followed.
    if (_parent)
        Owner().Require<ParticleRenderer>().SetSortingOrder(_parent->SortingOrder());
}
