#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/interface/popups/PopupBaseView.h"
#include "game/progression/rewards/popups/LevelUpCarousel.h"
#include "game/progression/rewards/popups/RewardAmounts.h"

/// Reveals a new level in stages: the number, then each building that it unlocks, then the reward. A tap skips to the
/// end.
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
    void Finish() const;

    Handle<LocalizedText> _level;
    Handle<LocalizedText> _congratulation;
    Handle<Engine::Object> _newBuildings;
    Handle<LevelUpCarousel> _carousel;
    RewardAmounts _amounts;
    Handle<Engine::Object> _animationOverlay;
    Handle<Engine::Object> _continueButton;
    Handle<Tweening::Tweener> _openTweener;
    Handle<Tweening::Tweener> _rewardsTweener;
    Handle<Engine::ParticleSystem> _particles;
    Routine _reveal;
};
