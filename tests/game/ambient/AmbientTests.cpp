/*
 * Checks the decorations of the world on bare engine objects, without a city: drifting particles,
 * random placement, the weather overlay and the map's zoom. The particle tests start from the
 * settings of Drift and change what they are about. Expected values follow from speed, box size
 * and elapsed time, so a change to Drift shifts several of them.
 */
#include "engine/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/ambient/LinearParticles.h"
#include "game/world/ambient/Randomizer.h"
#include "game/world/ambient/Weather.h"
#include "game/world/input/CameraTransition.h"
#include "support/EngineTest.h"

namespace {

using namespace TALMOEngine;
using Engine::Object;
using Ambient = Support::EngineTest;

LinearParticles::Settings Drift() {
    const auto bare = [](const char* name) { return Engine::Template(name, [](Object&) {}); };
    return {.templates = {bare("a"), bare("b")},
            .templateChoice = LinearParticles::TemplateChoice::Cycle,
            .bounds = {-50, -50, 100, 100},
            .speed = 40};
}

TEST_F(Ambient, DelayedParticlesEnterAtTheEdgeAndGoWhenTheyLeave) {
    Object& sky = Object::Create("Sky");
    sky.Add<LinearParticles>(Drift());
    ASSERT_TRUE(WaitUntil([&] { return sky.ChildCount() == 1; }));
    EXPECT_NEAR(sky.Child(0).LocalPosition().x, -50, 3);
    // The handle does not keep the particle alive; it turns false once the particle is destroyed.
    const Handle first = sky.Child(0);
    // After 2.4 seconds the first particle has gone 96 of its 100 units and is still there.
    Wait(2.4);
    EXPECT_EQ(sky.Child(0).Name() + sky.Child(1).Name() + sky.Child(2).Name(), "aba");
    // Now it has gone 104 units, so it is past the far edge and must have been destroyed.
    Wait(0.2);
    EXPECT_FALSE(first);
}

TEST_F(Ambient, ReusedParticlesStayInTheirBox) {
    LinearParticles::Settings settings = Drift();
    settings.spawnMethod = LinearParticles::SpawnMethod::Reuse;
    settings.initialParticleCount = 5;
    settings.angleVariation = 90;
    const Object& sky = Object::Create("Sky").Add<LinearParticles>(settings).Owner();
    // At 40 units a second this is 800 units, several times across the box, so each particle has
    // to be put back repeatedly.
    Wait(20);
    EXPECT_EQ(sky.ChildCount(), 5);
    // The margin of 0.01 forgives rounding at the edges.
    for (const Object& particle : sky.Children())
        EXPECT_TRUE(settings.bounds.Expanded(0.01f).Contains(particle.Position().XY()));
}

TEST_F(Ambient, DriftSeededOfItsOwnLeavesTheGamesChancesAloneAndDriftsTheSameEveryTime) {
    LinearParticles::Settings settings = Drift();
    settings.spawnMethod = LinearParticles::SpawnMethod::Reuse;
    settings.initialParticleCount = 4;
    settings.angleVariation = 30;
    settings.speed = {20, 60};
    settings.seed = 7;
    // A copy of the game's source, taken before any particle exists. If the particles drew from
    // the game's source, it would be ahead of this copy and the next bits would differ.
    Engine::RandomSource game = Engine::Random::Source();
    const Object& first = Object::Create("Sky").Add<LinearParticles>(settings).Owner();
    const Object& second = Object::Create("Sky").Add<LinearParticles>(settings).Owner();
    // Long enough for every particle to leave its box and come back several times.
    Wait(20);
    EXPECT_EQ(Engine::Random::Source().NextBits(), game.NextBits());
    ASSERT_EQ(first.ChildCount(), 4);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(first.Child(i).LocalPosition(), second.Child(i).LocalPosition()) << i;
}

TEST_F(Ambient, NoDelayNoSpeedAndNoBoxStillLetTheFrameEnd) {
    LinearParticles::Settings settings = Drift();
    // Nothing ever falls due later and nothing leaves, so creation must be limited some other way:
    // three frames make three particles, one a frame.
    settings.delay = 0;
    settings.speed = 0;
    const Object& still = Object::Create("Still").Add<LinearParticles>(settings).Owner();
    settings.speed = 1;
    // In a box without size a moving particle is outside as soon as it moves, which must not loop
    // forever within a frame.
    settings.bounds = {};
    Object::Create("Point").Add<LinearParticles>(settings);
    Step(3);
    EXPECT_EQ(still.ChildCount(), 3);
}

TEST_F(Ambient, ARandomizerLeavesAloneWhatItIsToldTo) {
    Object& object = Object::Create("Bush");
    object.SetLocalPosition({0, 5});
    object.Add<Randomizer>(Randomizer::Settings{
        .minPosition = {10, 10}, .maxPosition = {20, 20}, .randomizeY = false, .minScale = {2, 8}, .maxScale = {3, 9}});
    Step();
    // 15 give or take 5 is the whole range from 10 to 20.
    EXPECT_NEAR(object.LocalPosition().x, 15, 5);
    EXPECT_EQ(object.LocalPosition().y, 5);
    EXPECT_NEAR(object.LocalScale().x, 2.5, 0.5);
    // The range of 8 to 9 for y is ignored: y takes the value drawn for x, which keeps the
    // proportions.
    EXPECT_EQ(object.LocalScale().y, object.LocalScale().x);
}

TEST_F(Ambient, TheWeatherOverlayCoversTheView) {
    auto& camera = Object::Create("Camera").Add<Engine::Camera>(500, Color::White);
    auto& overlay = camera.Owner().AddChild("Overlay").Add<WeatherOverlay>();
    const auto& renderer = overlay.Owner().Require<Engine::SpriteRenderer>();
    overlay.SetBrightness(-0.5f);
    Step();
    EXPECT_EQ(renderer.Bounds(), camera.View());
    // Negative brightness darkens with black, positive lightens with white. The alpha is a fifth
    // of the strength: 0.5 gives 0.1, and 2 is held to 1 and gives 0.2.
    EXPECT_EQ(renderer.Tint(), Color::Black.WithAlpha(0.1f));
    overlay.SetBrightness(2);
    EXPECT_EQ(renderer.Tint(), Color::White.WithAlpha(0.2f));
    overlay.SetBrightness(0);
    // At zero there is nothing to draw, so the renderer is switched off instead of drawing a clear
    // sprite.
    EXPECT_FALSE(renderer.IsEnabled());
}

TEST_F(Ambient, TheMapZoomsIntoAnIslandAndBack) {
    Object& scaled = Object::Create("Scale");
    Object& moved = scaled.AddChild("Translate");
    Object& island = moved.AddChild("Island");
    island.SetLocalPosition({100, 40});
    auto& transition = scaled.Add<CameraTransition>(moved, scaled);

    transition.ZoomInOn(island, 1);
    Wait(0.5);
    EXPECT_NEAR(scaled.LocalScale().x, 2, 0.15);
    // Half the time has passed, so the map is about half of the way to -100.
    EXPECT_NEAR(moved.LocalPosition().x, -50, 4);
    Wait(0.6);
    // The opposite of the island's position, which brings the island to the centre.
    EXPECT_EQ(moved.LocalPosition(), Vector3(-100, -40));
    transition.ZoomOut(1);
    Wait(1.1);
    // The world position depends on both parents, so this shows that the shift and the scale were
    // both undone.
    EXPECT_EQ(island.Position(), Vector3(100, 40));
}

} // namespace
