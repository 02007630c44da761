#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/interface/popups/PopupBaseView.h"
#include "game/progression/rewards/popups/LevelUpCarousel.h"
#include "game/progression/rewards/popups/RewardAmounts.h"

/// Reveals a new level in stages: the number and the reward, then each building that it unlocks; a tap skips to the
/// end, where the way on comes.
class LevelUpPopupView final : public PopupBaseView {
public:
    void Build() override;
    void Open() override;
    void Close() override;

    void Show(int level, LocalizedString congratulation, const std::vector<LevelUpBuilding>& buildings,
              const TALMOEngine::Currencies& reward);
    void OnAnimationOverlayClicked();

private:
    Routine Reveal();
    /// The overlay that takes a tap to skip, and the hint that says so where the continue button will come.
    void ShowSkipping(bool shown) const;
    void Finish() const;

    Handle<LocalizedText> _level;
    Handle<LocalizedText> _congratulation;
    Handle<Engine::Object> _newBuildings;
    Handle<LevelUpCarousel> _carousel;
    RewardAmounts _amounts;
    Handle<Engine::Object> _animationOverlay;
    Handle<Engine::Object> _continueButton;
    Handle<Engine::Object> _skipHint;
    Handle<Tweening::Tweener> _openTweener;
    Handle<Tweening::Tweener> _rewardsTweener;
    Handle<Engine::ParticleSystem> _particles;
    Routine _reveal;
};
