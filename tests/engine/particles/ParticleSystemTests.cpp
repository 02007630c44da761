/*
 * Simulates emitters directly or through engine frames and checks the particle count, the end of
 * play and the bounds. The settings are chosen so that the expected counts follow by arithmetic,
 * whatever random values the particles take.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using ParticleSystemTest = Support::EngineTest;

ParticleSystem& Emitter(ParticleSettings settings) {
    return Object::Create("Emitter").Add<ParticleSystem>(std::move(settings));
}

TEST_F(ParticleSystemTest, EmitsTheSameNumberAtAnyFrameRateAndThenEnds) {
    for (const float frame : {1.0f / 64, 0.3f}) {
        ParticleSystem& system = Emitter({.duration = 1, .burst = 5, .rate = 10.5f, .lifetime = 2});
        for (float time = 0; time < 1.5f; time += frame)
            system.Simulate(frame);
        // The burst of 5 plus 10.5 a second for 1 second gives 15 whole particles. At 1.5 seconds
        // emission is over, but nothing has reached its lifetime of 2, so the system still counts
        // as playing.
        EXPECT_EQ(system.Particles().size(), 15) << frame;
        EXPECT_TRUE(system.IsPlaying());
        // The last particle is born by second 1 and dies by second 3; this step goes to about 3.5.
        system.Simulate(2);
        EXPECT_FALSE(system.IsPlaying());
    }
}

TEST_F(ParticleSystemTest, ALoopStaysUnderItsLimitAndWithinItsReach) {
    ParticleSystem& system = Emitter({.duration = 0.5f,
                                      .loops = true,
                                      .burst = 30,
                                      .maxParticles = 50,
                                      .area = {-10, 0, 20, 5},
                                      .lifetime = {1, 2},
                                      .direction = {0, 360},
                                      .speed = {50, 100},
                                      .gravity = {30, -200}});
    // A burst of 30 comes every 0.5 seconds and particles live at least 1 second, so two bursts
    // overlap and would make 60. That drives the count into the limit of 50.
    std::size_t most = 0;
    for (int frame = 0; frame < 100; ++frame) {
        RunFrame(0.1);
        most = std::max(most, system.Particles().size());
        for (const auto& particle : system.Particles())
            ASSERT_TRUE(system.Reach().Contains(particle.position));
    }
    EXPECT_EQ(most, 50);
    EXPECT_FALSE(system.Particles().empty());
}

} // namespace
