/*
 * Runs one row of the quest list, from showing progress to paying out the reward. `Build` creates
 * the widgets, `Initialize` binds a quest, and events then refresh the row: `ShowQuest` selects
 * the level to show and `ShowLevel` redraws it. A click starts `Claim`, a routine that plays the
 * celebration, pays midway and finally moves on to the next level. While it runs, `_claim` blocks
 * refreshes, so the row does not change under the animation.
 */
#include "game/progression/quests/popups/QuestItem.h"

#include "base/text/Text.h"
#include "engine/routines/Waits.h"
#include "framework/localization/Cultures.h"
#include "framework/tweening/InterfaceTracks.h"
#include "game/ads/VideoAdsManagers.h"
#include "game/analytics/Analytics.h"
#include "game/economy/InterestingRatingTriggerEvent.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/currencies/KVBUtilities.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/interface/kit/Kit.h"
#include "game/progression/Confetti.h"
#include "game/progression/quests/KVBDailyQuestManager.h"
#include "game/progression/quests/QuestSpriteAssetCollection.h"
#include "game/shell/audio/KVBAudioManager.h"

using TALMOEngine::Currencies;

const Engine::Template& QuestItem::ItemTemplate() {
    static const Engine::Template item("Quest", [](Engine::Object& object) { object.Add<QuestItem>().Build(); });
    return item;
}

void QuestItem::Initialize(Dependency& quest) {
    _quest = quest;
    Owner().SetName(quest.Identifier());
    // Completion of the quest itself calls for a fresh choice of level, hence `ShowQuest` and not
    // `ShowLevel`.
    _questChanges = quest.AchievedChangedEvent.Subscribe(Bind(this, &QuestItem::ShowQuest));
    // Only a video quest depends on whether an advertisement is ready, which decides if its button
    // can be pressed.
    if (IsVideoQuest())
        if (KVB::VideoAds1Manager* videos = KVB::VideoAds1Manager::InstanceIfAvailable())
            _videoChanges = videos->AvailabilityChangedEvent.Subscribe(Bind(this, &QuestItem::ShowLevel));
    ShowQuest();
}

void QuestItem::OnClaimRewardClicked() {
    if (CanClaim()) {
        // A second click during the animation must not start a second payment.
        if (!_claim.IsRunning())
            _claim = StartRoutine(Claim());
    } else if (IsVideoQuest() && _claimButton->Interactable()) {
        // Until the video has ended, and the manager says whether another is ready.
        _claimButton->SetInteractable(false);
        if (KVB::VideoAds1Manager* videos = KVB::VideoAds1Manager::InstanceIfAvailable())
            videos->ShowVideoQuestAd();
    }
}

bool QuestItem::IsVideoQuest() const {
    return _quest && Text::Contains(_quest->Identifier(), "videos_gold");
}

bool QuestItem::IsFinished() const {
    // Before a level has been chosen, the quest itself is judged.
    const Dependency& node = _level ? *_level : *_quest;
    return node.IsAchieved() && node.RewardClaimed();
}

void QuestItem::Build() {
    using namespace Kit;
    const Node picture =
        Stack(Picture().As(&_typeIcon), Icon("icons/check_small", 30).At(Anchor::LowerRight, {-6, 8}).As(&_doneIcon));
    const Node bar = ProgressBar().As(&_progressBar).As(&_progressFill).As(&_progressText);
    const Node banner =
        Row(Outlined("quest_completed", 18).With([this](Engine::Object& text) { _textTweener = Motions::Bump(text); }))
            .On("ui/bar_gold")
            .As(&_claimBanner);
    Card(Tone::Cream, Row(picture.Size(64, 64),
                          Column(Body().Align(Anchor::MiddleLeft).FontSize(20).Grow().As(&_description),
                                 Stack(bar, banner, Confetti(24).As(&_bannerParticles)).Height(26).Grow())
                              .Spacing(6)
                              .Grow(),
                          Column(Row(Icon({}, 30).As(&_rewardIcon), Line().As(&_rewardText)).Spacing(6).As(&_reward),
                                 GreenButton({}, Bind(this, &QuestItem::OnClaimRewardClicked))
                                     .Named("Claim")
                                     .Size(148, 52)
                                     .As(&_claimButton))
                              .Spacing(2)
                              .Width(150))
                          .Spacing(14)
                          .MinHeight(84)
                          .Grow())
        .Grow()
        .Furnish(Owner());

    _bannerTweener = _claimBanner->Add<Tweening::Tweener>();
    // The banner stays for 0.8 seconds and fades over 0.4, so it is gone after 1.2 seconds, just
    // when `Claim` pays.
    _bannerTweener->AddTrack<Tweening::CanvasGroupAlphaTweenerTrack>(
        _claimBanner->Add<Engine::UI::CanvasGroup>(), 1.0f, 0.0f,
        Tweening::TrackTiming{.delay = 0.8f, .duration = 0.4f});
    // `Pay` passes the same `this` to `EarnCurrencies`, which ties the earned currency to this
    // row's reward as its source.
    _reward->Add<KVB::CurrencyAnimationSource>(KVBEnums::CurrencyAnimPositionType::ScreenPosition).Init(this);
}

QuestItem::Look QuestItem::CurrentLook() const {
    // Claiming comes first, so a video quest with a reward waiting offers that before another
    // video.
    if (CanClaim())
        return Look::CanClaim;
    if (IsVideoQuest()) {
        const KVB::VideoAds1Manager* videos = KVB::VideoAds1Manager::InstanceIfAvailable();
        return videos && videos->IsReady() ? Look::CanPlayVideo : Look::CanNotPlayVideo;
    }
    return IsFinished() ? Look::QuestDone : Look::QuestInProgress;
}

void QuestItem::ShowQuest() {
    // Paying and marking as claimed can raise events in the middle of `Claim`, which calls this
    // method itself once it is done.
    if (_claim.IsRunning())
        return;
    _typeIcon->SetSprite(QuestSpriteAssetCollection::Instance()->GetAsset(_quest->SpriteName()));
    _level = _quest->GetFirstIncompledChild();
    // With no incomplete level left, the row stays as it was last drawn.
    if (!_level)
        return;
    // Assigning replaces the subscriptions to the previous level, so only the shown one redraws
    // the row.
    _levelChanges = _level->AchievedChangedEvent.Subscribe(Bind(this, &QuestItem::ShowLevel));
    _progressChanges = _level->ProgressValueChangedEvent.Subscribe(Bind(this, &QuestItem::ShowLevel));
    ShowLevel();
}

void QuestItem::ShowLevel() {
    if (_claim.IsRunning())
        return;
    ShowDescription();
    ShowProgress();
    UpdateLook(CurrentLook());
    ShowReward();
}

void QuestItem::ShowDescription() const {
    // A level's own title takes precedence over the quest's.
    const Dependency& titled = _level->HasTitle() ? *_level : *_quest;
    if (!titled.HasTitle())
        return _description->SetLocalizedString(Localization::EmptyLocalizedString);

    // The target decides between singular and plural, not the progress made so far.
    const bool isSingular = KVBUtilities::IsSingular(_level->ProgressMaximumValue());
    const std::string key = !titled.IsQuantityTitle() ? titled.Title()
                            : isSingular              ? titled.TitleSingular()
                                                      : titled.TitlePlural();
    LocalizedString description = Localization::Key(key);
    try {
        description = Localization::Format(description, _level->TitleArguments());
        // The result is discarded: translating here makes a bad format fail inside the `try`,
        // where the row can fall back to an empty text.
        description.Translate();
    } catch (const Error&) {
        Log::Error("QuestItem failed to format localization. {0}. Current culture: {1}", description.ToString(),
                   Localization::CurrentCulture()->ToString());
        description = Localization::EmptyLocalizedString;
    }
    _description->SetLocalizedString(description);
}

void QuestItem::ShowProgress() const {
    const auto maximum = static_cast<float>(_level->ProgressMaximumValue());
    // An achieved level shows as full, whatever its current value says.
    const float value = _level->IsAchieved() ? maximum : static_cast<float>(_level->ProgressValue());
    const auto shown = [this](float amount) {
        // Converts to display units and rounds down: with a modifier of 60, a value of 90 out of
        // 120 reads "1 / 2", while the bar is filled to 0.75.
        return Localization::Integer(Math::FloorToInt(amount / _level->ValueModifier()));
    };
    _progressFill->SetFillAmount(maximum == 0 ? 0 : value / maximum);
    _progressText->SetLocalizedString(Localization::Format("{0} / {1}", shown(value), shown(maximum)));
}

void QuestItem::ShowReward() const {
    const Currencies reward = _level->Reward();
    // Only one currency fits: cash before gold before experience. A reward of 100 cash and 10
    // experience shows just the 100.
    const std::string_view currency = KVBUtilities::HasCash(reward)   ? Currencies::Cash
                                      : KVBUtilities::HasGold(reward) ? Currencies::Gold
                                                                      : Currencies::XP;
    // Hidden only when the reward is claimed but the level is not achieved.
    _reward->SetActive(!_level->RewardClaimed() || IsFinished());
    _rewardIcon->SetSprite(Kit::Art(fmt::format("icons/{}_small", Text::ToLowerAscii(currency))).sprite);
    _rewardText->SetLocalizedString(Localization::Integer(reward.GetValue(currency)));
}

void QuestItem::UpdateLook(Look look) const {
    // The button and the progress bar exclude each other. A video quest without a ready video
    // keeps its button, but disabled.
    const bool hasButton = look != Look::QuestInProgress && look != Look::QuestDone;
    _claimButton->Owner().SetActive(hasButton);
    _claimButton->SetInteractable(look == Look::CanClaim || look == Look::CanPlayVideo);
    _claimButton->SetText(Localization::Key(look == Look::CanClaim ? "rewards.collect" : "play"));
    _claimBanner->SetActive(look == Look::CanClaim);
    _progressBar->SetActive(!hasButton);
    _doneIcon->SetActive(look == Look::CanClaim || look == Look::QuestDone);
}

Routine QuestItem::Claim() {
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::QuestComplete);
    _bannerTweener->Play();
    // The bar has to be visible again beneath the banner before that fades away.
    _progressBar->SetActive(true);
    _claimButton->Owner().SetActive(false);
    co_yield Seconds(0.2);

    _bannerParticles->Play();
    _textTweener->Play();
    co_yield Seconds(1);

    Pay();
    co_yield Seconds(1);
    // The effects may outlast the fixed waits, and resetting them early would cut them off.
    while (_bannerTweener->IsPlaying() || _bannerParticles->IsPlaying() || _textTweener->IsPlaying())
        co_yield NextFrame;

    _bannerTweener->Reset();
    _textTweener->Reset();
    // Must be cleared before `ShowQuest`, which returns at once while a claim is running.
    _claim = {};
    ShowQuest();
}

void QuestItem::Pay() {
    // Summed in the step that marks them claimed: paying can itself achieve the quest.
    const bool paysQuest = _quest->IsAchieved() && !_quest->RewardClaimed();
    // A level worth 50 gold that completes a quest worth 100 pays 150 in one go.
    const Currencies reward = paysQuest ? _level->Reward() + _quest->Reward() : _level->Reward();
    if (!reward.IsEmpty()) {
        KVBGameState::Instance()->EarnCurrencies(reward, this);
        TALMOEngine::InterestingRatingTriggerEvent::Send(KVBInterestingRatingTriggerEventType::ClaimedAchievementAward);
    }
    // Marked even when the reward is empty, so that the level still counts as finished.
    _level->SetRewardClaimed(true);
    if (!paysQuest)
        return;
    _quest->SetRewardClaimed(true);
    // The list also holds ongoing quests, whose claims are not reported here.
    if (KVBDailyQuestManager::Instance()->IsActiveDailyQuest(*_quest))
        KVB::Analytics::QuestRewardClaimed(_quest->Identifier());
}
