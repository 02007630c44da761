/*
 * Steps through a list of sprites by time and hands the chosen one to a subclass, which puts it on
 * a sprite renderer or an interface image. While playing, each update adds the elapsed time,
 * `NextIndex` turns the total into a frame according to the mode, and `ShowFrame` keeps that frame
 * within the list.
 */
#include "game/interface/widgets/AnimatedSprite.h"

#include "engine/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"

namespace KVB {

void AnimatedSpriteBase::Play() {
    _isPlaying = true;
    // A step of no time shows a frame at once instead of waiting for the next update.
    Step(0);
}

void AnimatedSpriteBase::Stop() {
    Pause();
    Reset();
}

void AnimatedSpriteBase::Reset() {
    _currentTime = 0;
    _spriteIndex = 0;
}

void AnimatedSpriteBase::ReplaceSprites(std::vector<Engine::Sprite> sprites) {
    _animation.sprites = std::move(sprites);
    // The present index may lie past the end of a shorter list, and `ShowFrame` then pulls it back
    // to the last sprite.
    if (!Sprites().empty())
        ShowFrame(_spriteIndex);
}

void AnimatedSpriteBase::OnStart() {
    if (PlayOnStart() && !Sprites().empty())
        Play();
}

void AnimatedSpriteBase::OnUpdate() {
    if (_isPlaying)
        Step(TALMO::Scheduling::Timing::GetDeltaTime(_animation.deltaTimeType));
}

void AnimatedSpriteBase::Step(float seconds) {
    if (Sprites().empty())
        return Log::Warning("[AnimatedSprite] Missing Sprites for '{}'", Owner().Name());
    _currentTime += seconds;
    ShowFrame(NextIndex());
}

int AnimatedSpriteBase::NextIndex() {
    using enum KVBEnums::AnimationMode;
    const int count = static_cast<int>(Sprites().size());
    const double frame = 1.0 / FPS();
    // With 4 sprites at 10 frames per second and a wait of 1, a cycle lasts 0.4 + 0.5 = 0.9
    // seconds. In a loop, times from 0.4 on give indices 4 to 8, which are clamped to 3, so the
    // last sprite is held for half the wait.
    const double cycle = frame * count + WaitAtEndSeconds() * 0.5;
    const auto frameAt = [frame](double time) { return Math::Truncate(time / frame); };

    switch (AnimationMode()) {
    case Loop: return frameAt(std::fmod(_currentTime, cycle));
    case PingPong:
        // The time rises to one cycle and falls back. With the numbers above, taking off 0.25
        // gives index -2 at the bottom and 6 at the top, clamped to 0 and 3, so both ends are
        // held.
        return frameAt(cycle - std::abs(std::fmod(_currentTime, 2 * cycle) - cycle) - WaitAtEndSeconds() / 4);
    case Single:
        if (_currentTime < cycle)
            return frameAt(_currentTime);
        _isPlaying = false;
        // The time is at or past the end, which clamps to the last sprite. It is zeroed so that
        // the next `Play` begins anew.
        return frameAt(std::exchange(_currentTime, 0));
    case Random:
    case RandomNextPrev: break;
    }
    if (_currentTime < frame)
        return _spriteIndex;
    _currentTime = 0;
    // For `RandomNextPrev` a draw of 0 goes one sprite back and a draw of 1 goes one on.
    return AnimationMode() == Random ? Engine::Random::Range(0, count)
                                     : _spriteIndex + 2 * Engine::Random::Range(0, 2) - 1;
}

void AnimatedSpriteBase::ShowFrame(int index) {
    // The list must not be empty, or the upper limit would be -1. Both callers check that first.
    _spriteIndex = std::clamp(index, 0, static_cast<int>(Sprites().size()) - 1);
    UpdateSprite(Sprites()[static_cast<std::size_t>(_spriteIndex)]);
}

void AnimatedSprite::OnCreate() {
    if (!_spriteRenderer)
        Log::Warning("Did you forget to link the SpriteRenderer for '{}'?", Owner().Name());
}

void AnimatedSprite::UpdateSprite(const Engine::Sprite& sprite) {
    if (_spriteRenderer && _spriteRenderer->GetSprite() != sprite)
        _spriteRenderer->SetSprite(sprite);
}

void AnimatedSpriteImage::OnCreate() {
    if (!_image)
        Log::Warning("Did you forget to link the Image for '{}'?", Owner().Name());
}

void AnimatedSpriteImage::UpdateSprite(const Engine::Sprite& sprite) {
    if (_image)
        _image->SetSprite(sprite);
}

} // namespace KVB
