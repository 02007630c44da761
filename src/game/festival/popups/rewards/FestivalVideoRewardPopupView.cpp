/*
 * Lays out the video reward dialog and fills it with values. Build creates the nodes once and
 * stores handles to them; UpdateView may then run many times, and each run sets the texts, icons
 * and visibility afresh from its arguments. The view makes no decision about the reward itself:
 * both buttons look up the popup's state and pass the click on. Build has to run before
 * UpdateView, which uses the handles without checking them.
 */
#include "game/festival/popups/rewards/FestivalVideoRewardPopupView.h"

#include "framework/localization/Localization.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/festival/popups/rewards/FestivalVideoRewardPopupState.h"
#include "game/interface/kit/Kit.h"

namespace KVBFestivalSystem {

using namespace Kit;
namespace L = Localization;

void FestivalVideoRewardPopupView::Build() {
    // Sized before the layout takes the addresses of elements 0 and 1. Growing the vector
    // afterwards could move its elements and leave those addresses dangling.
    _currencyIcons.resize(2);
    const Node reward = Stack(Rays(200).Named("IconBack").As(&_rewardIconBack).At(Anchor::MiddleCenter),
                              Icon({}, 120).As(&_currencyIcons[0]).At(Anchor::MiddleCenter))
                            .Size(200, 150);
    const Node multiply =
        Card(Tone::Gold, Column(Row(Outlined({}, 30).Named("Multiplier").As(&_multiplyRewardMultiplierLabel),
                                    Icon({}, 56).As(&_currencyIcons[1]),
                                    Heading().Named("MultipliedAmount").As(&_multiplyRewardAmountLabel))
                                    .Spacing(8),
                                TextButton(Tone::Green, "icons/video", "festival.watch_again",
                                           Bind(this, &FestivalVideoRewardPopupView::OnWatchVideoClicked))
                                    .Named("WatchAgain"))
                             .Spacing(8)
                             .Padding(16, 12))
            .Named("Multiply")
            .As(&_multiplyRewardContainer)
            .With([this](Engine::Object& object) { _multiplyRewardTweener = Motions::Pulse(object); });
    Dialog(
        *this, {.width = 560, .tone = Tone::Purple}, Title("festival.video_reward_title"),
        Body().Named("Subtitle").As(&_subTitleLabel), reward,
        Row(Heading().Named("Amount").As(&_rewardAmountLabel), Line().Named("Name").As(&_rewardNameLabel)).Spacing(8),
        multiply,
        GreenButton("collect", Bind(this, &FestivalVideoRewardPopupView::OnCollectVideoRewardClicked)).Named("Collect"))
        .Furnish(Owner());
}

void FestivalVideoRewardPopupView::UpdateView(const FestivalCurrency& reward, bool canMultiplyReward, float multiplier,
                                              bool videoAvailable) {
    // Watching is mentioned only if the reward can be multiplied and a video is ready; otherwise
    // the text speaks of collecting alone.
    _subTitleLabel->SetLocalizedString(L::Key(
        canMultiplyReward && videoAvailable ? "collect_reward_or_watch_video_to_multiply" : "collect_your_reward"));
    _rewardNameLabel->SetLocalizedString(L::Key(EnumExtentions::ToLocalizationKey(reward.CurrencyType())));
    const Engine::Sprite icon = FestivalCurrencyAssetCollection::Instance()->GetAsset(reward);
    // The large icon and the small one beside the multiplied amount show the same currency.
    for (const Handle<Engine::UI::Image>& image : _currencyIcons)
        image->SetSprite(icon);
    // Depends on canMultiplyReward alone: the rays stay hidden for a reward that can be multiplied
    // even when no video is ready.
    _rewardIconBack->SetActive(!canMultiplyReward);
    _rewardAmountLabel->SetLocalizedString(L::Integer(reward.Amount()));
    _multiplyRewardMultiplierLabel->SetLocalizedString(L::Format(L::Key("Xtimes"), L::Float(multiplier, 1, false)));
    // The currency is multiplied first and its amount read afterwards, so the label follows the
    // currency's own arithmetic. A reward of 50 with a multiplier of 2 shows 100.
    _multiplyRewardAmountLabel->SetLocalizedString(L::Integer((reward * multiplier).Amount()));
    _multiplyRewardContainer->SetActive(canMultiplyReward && videoAvailable);
    // Acts only on a difference, so repeated updates with a video available don't restart a pulse
    // that is already playing.
    if (_multiplyRewardTweener->IsPlaying() != videoAvailable) {
        if (videoAvailable)
            _multiplyRewardTweener->Play();
        else
            _multiplyRewardTweener->StopAndReset();
    }
}

void FestivalVideoRewardPopupView::OnCollectVideoRewardClicked() {
    // If the popup's state is absent or of another type, the cast gives null and the click is
    // ignored.
    if (auto* state = dynamic_cast<FestivalVideoRewardPopupState*>(PopupState()))
        state->CollectVideoReward();
}

void FestivalVideoRewardPopupView::OnWatchVideoClicked() {
    if (auto* state = dynamic_cast<FestivalVideoRewardPopupState*>(PopupState()))
        state->ShowVideoAd();
}

} // namespace KVBFestivalSystem
