/*
 * Builds a full-size node holding a particle system and the renderer that draws it. Nothing is
 * emitted until a caller plays the system. The width of the source, the lifetimes and the
 * velocities all scale with `speed`: 260 gives lifetimes from 0.65 to about 0.93.
 */
#include "game/progression/Confetti.h"

#include "engine/resources/Resources.h"
#include "game/interface/widgets/UIParticleRenderer.h"

Kit::Node Confetti(int count, float speed) {
    const Engine::ParticleSettings settings{
        .sprite = Engine::Resources::GetSprite("fx/confetti"),
        .colors = {Color::FromRgb(0xFF5A5F), Color::FromRgb(0xFFC93C), Color::FromRgb(0x5BD65B),
                   Color::FromRgb(0x4DB5FF), Color::FromRgb(0xC77DFF)},
        .duration = 0.1f,
        .playsOnEnable = false,
        .burst = count,
        .area = {-speed / 4, 0, speed / 2, 0},
        .lifetime = {speed / 400, speed / 280},
        .direction = {20, 160},
        .speed = {speed / 3, speed},
        .size = {12, 20},
        .rotation = {0, 360},
        .spin = {-300, 300},
        .gravity = {0, -520},
        .alphaOverLife = Engine::AnimationCurve::EaseInOut(0.7f, 1, 1, 0),
    };
    // Captures the settings by value, since the node outlives this call.
    return Kit::Node("Confetti").Fill().With([settings](Engine::Object& object) {
        object.Add<KVB::UIParticleRenderer>(object.Add<Engine::ParticleSystem>(settings));
    });
}
