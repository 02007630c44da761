#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/time/Timing.h"

namespace Engine {
class SpriteRenderer;
namespace UI {
class Image;
}
} // namespace Engine

namespace KVBEnums {

enum class AnimationMode { Loop, PingPong, Random, RandomNextPrev, Single };

} // namespace KVBEnums

namespace KVB {

struct SpriteAnimation {
    std::vector<Engine::Sprite> sprites;
    float framesPerSecond = 12;
    KVBEnums::AnimationMode animationMode = KVBEnums::AnimationMode::Loop;
    bool playOnStart = true;
    /// A pause at the ends of the cycle.
    float waitAtEndSeconds = 0;
    KVBEnums::DeltaTimeType deltaTimeType = KVBEnums::DeltaTimeType::Unscaled;
};

/// Shows sprites one after another.
class AnimatedSpriteBase : public Engine::Component {
public:
    float FPS() const { return _animation.framesPerSecond; }
    const std::vector<Engine::Sprite>& Sprites() const { return _animation.sprites; }
    bool PlayOnStart() const { return _animation.playOnStart; }
    KVBEnums::AnimationMode AnimationMode() const { return _animation.animationMode; }
    float WaitAtEndSeconds() const { return _animation.waitAtEndSeconds; }
    bool IsPlaying() const { return _isPlaying; }

    void Play();
    void Pause() { _isPlaying = false; }
    void Stop();
    /// Goes back to the first frame, which shows with the next step.
    void Reset();
    /// Shows the new frame of the present index at once.
    void ReplaceSprites(std::vector<Engine::Sprite> sprites);

protected:
    explicit AnimatedSpriteBase(SpriteAnimation animation) : _animation(std::move(animation)) {}

    virtual void UpdateSprite(const Engine::Sprite& sprite) = 0;

    SpriteAnimation& Animation() { return _animation; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void Step(float seconds);
    /// Not yet kept within the frames.
    int NextIndex();
    void ShowFrame(int index);

    SpriteAnimation _animation;
    int _spriteIndex = 0;
    bool _isPlaying = false;
    /// Double, since a loop's time keeps growing for as long as the game runs.
    double _currentTime = 0;
};

/// Animates a sprite in the world.
class AnimatedSprite : public AnimatedSpriteBase {
public:
    AnimatedSprite(Handle<Engine::SpriteRenderer> spriteRenderer, SpriteAnimation animation)
        : AnimatedSpriteBase(std::move(animation)), _spriteRenderer(spriteRenderer) {}

private:
    void OnCreate() override;
    void UpdateSprite(const Engine::Sprite& sprite) override;

    Handle<Engine::SpriteRenderer> _spriteRenderer;
};

/// One whose animation can be changed afterwards.
class MutableAnimatedSprite final : public AnimatedSprite {
public:
    using AnimatedSprite::AnimatedSprite;

    void SetFramesPerSecond(float framesPerSecond) { Animation().framesPerSecond = framesPerSecond; }
    void SetSprites(std::vector<Engine::Sprite> sprites) { Animation().sprites = std::move(sprites); }
    void SetPlayOnStart(bool plays) { Animation().playOnStart = plays; }
    void SetAnimationMode(KVBEnums::AnimationMode mode) { Animation().animationMode = mode; }
    void SetWaitAtEndSeconds(float seconds) { Animation().waitAtEndSeconds = seconds; }
};

/// Animates an image in the interface.
class AnimatedSpriteImage final : public AnimatedSpriteBase {
public:
    AnimatedSpriteImage(Handle<Engine::UI::Image> image, SpriteAnimation animation)
        : AnimatedSpriteBase(std::move(animation)), _image(image) {}

private:
    void OnCreate() override;
    void UpdateSprite(const Engine::Sprite& sprite) override;

    Handle<Engine::UI::Image> _image;
};

} // namespace KVB
