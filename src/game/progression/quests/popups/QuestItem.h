#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "framework/tweening/Tweener.h"
#include "game/interface/widgets/InteractableButton.h"
#include "game/progression/tree/Dependency.h"

/// One row of the quest popup. It follows the quest's current level, and pays that level's reward when it is claimed.
class QuestItem final : public Engine::Component {
public:
    using Dependency = Engine::DependencyTree::Dependency;

    static const Engine::Template& ItemTemplate();

    void Initialize(Dependency& quest);
    void OnClaimRewardClicked();

    /// Its button plays a video, for as long as there is nothing to claim.
    bool IsVideoQuest() const;
    bool IsFinished() const;

private:
    enum class Look { CanClaim, QuestInProgress, QuestDone, CanPlayVideo, CanNotPlayVideo };

    void Build();
    bool CanClaim() const { return _level && _level->IsAchieved() && !_level->RewardClaimed(); }
    Look CurrentLook() const;

    void ShowQuest();
    void ShowLevel();
    void ShowDescription() const;
    void ShowProgress() const;
    void ShowReward() const;
    void UpdateLook(Look look) const;

    Routine Claim();
    void Pay();

    Handle<Engine::UI::Image> _typeIcon;
    Handle<Engine::Object> _doneIcon;
    Handle<LocalizedText> _description;
    Handle<Engine::Object> _progressBar;
    Handle<Engine::UI::Image> _progressFill;
    Handle<LocalizedText> _progressText;
    Handle<Engine::Object> _reward;
    Handle<Engine::UI::Image> _rewardIcon;
    Handle<LocalizedText> _rewardText;
    Handle<KVB::InteractableButton> _claimButton;
    Handle<Engine::Object> _claimBanner;
    Handle<Tweening::Tweener> _bannerTweener;
    Handle<Tweening::Tweener> _textTweener;
    Handle<Engine::ParticleSystem> _bannerParticles;

    Handle<Dependency> _quest;
    Handle<Dependency> _level;
    Subscription _questChanges;
    Subscription _levelChanges;
    Subscription _progressChanges;
    Subscription _videoChanges;
    /// While it runs the row ignores taps and changes, or it could be claimed twice.
    Routine _claim;
};
