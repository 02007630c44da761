/*
 * Plays a row of speech bubbles one after another, then sends them away together.
 * UpdateDeliveryMessages creates them and shows the first, and the end of each one's typing shows
 * the next. The list of bubbles is kept in speaking order, and OnCloseClicked decides by its state
 * whether to ignore a click, hurry a bubble, hide them all or close.
 */
#include "game/festival/popups/delivery/FestivalDeliveryIntroPopupView.h"

#include "game/festival/popups/delivery/FestivalDeliveryCharacterMessageView.h"
#include "game/festival/properties/ActivityProperties.h"
#include "game/festival/requirements/FestivalDeliveryRequirement.h"
#include "game/interface/kit/Kit.h"
#include "game/shell/lifecycle/KVBSessionRestarter.h"

#include <algorithm>

namespace KVBFestivalSystem {

using namespace Kit;

void FestivalDeliveryIntroPopupView::Build() {
    Dialog(
        *this, {.width = 820, .tone = Tone::Purple}, Title("festival.delivery_intro_title"),
        Column().Named("Messages").Spacing(12).MinHeight(150).As(&_deliveryMessageContainer),
        GreenButton("continue_message", Bind(this, &FestivalDeliveryIntroPopupView::OnCloseClicked)).Named("Continue"))
        .Furnish(Owner());
}

void FestivalDeliveryIntroPopupView::Open() {
    PopupBaseView::Open();
    // Keeps the session from being restarted while the characters speak; Close has to unregister
    // the same pointer.
    KVBSessionRestarter::Instance()->RegisterCriticalProcess(this);
}

void FestivalDeliveryIntroPopupView::Close() {
    DestroyBubbles();
    KVBSessionRestarter::Instance()->UnregisterCriticalProcess(this);
    PopupBaseView::Close();
}

void FestivalDeliveryIntroPopupView::UpdateDeliveryMessages(
    const FestivalDeliveryRequirement* delivery, const FestivalCharacterDeliveryIntroMessageProperties* props) {
    // Clearing first also matters for the early returns below, since OnCloseClicked closes
    // straight away only when the list is empty.
    DestroyBubbles();
    if (!delivery || !props)
        return OnCloseClicked();
    const FestivalCurrencies& requested = delivery->Props().Currencies();
    for (const auto& entry : props->MessageSequences()) {
        // A message whose currency the delivery does not ask for gets no bubble, and the rest
        // still play.
        if (!requested.Contains(entry->CurrencyType())) {
            Log::Error("Missing CharacterCurrencyMessage for '{}'", Enum::NameOf(entry->CurrencyType()));
            continue;
        }
        // Read before the new bubble is added, so the size is its index: 0 and 2 have the
        // character on the left, 1 and 3 on the right. Skipped entries do not count, so the sides
        // keep alternating.
        const bool onLeft = _deliveryMessageViews.size() % BubbleTemplates == 0;
        auto& bubble = FestivalDeliveryCharacterMessageView::Make(onLeft)
                           .AddTo(*_deliveryMessageContainer)
                           .Require<FestivalDeliveryCharacterMessageView>();
        bubble.Init(entry->Character(), entry->ConcattedMessage(), entry->CurrencyType());
        bubble.AnimationFinishedEvent += Bind(this, &FestivalDeliveryIntroPopupView::OnBubbleFinished);
        _deliveryMessageViews.emplace_back(bubble);
    }
    if (_deliveryMessageViews.empty())
        return OnCloseClicked();
    _deliveryMessageViews.front()->Show();
}

void FestivalDeliveryIntroPopupView::OnBubbleFinished(FestivalDeliveryCharacterMessageView& bubble) {
    // A bubble raises the same event again when it has slid out, and that must not show its
    // neighbour.
    bubble.AnimationFinishedEvent -= Bind(this, &FestivalDeliveryIntroPopupView::OnBubbleFinished);
    const auto found = std::ranges::find(_deliveryMessageViews, Handle(&bubble));
    // After the last bubble nothing follows, and all of them stay up until the player closes.
    if (found != _deliveryMessageViews.end() && std::next(found) != _deliveryMessageViews.end())
        (*std::next(found))->Show();
}

void FestivalDeliveryIntroPopupView::OnCloseClicked() {
    if (_deliveryMessageViews.empty())
        return PopupBaseView::OnCloseClicked();
    // A copy, so the loop below stays valid if a bubble's event leads to Close, which empties the
    // member.
    const auto bubbles = _deliveryMessageViews;
    // Ignoring clicks during the slide out also keeps OnLastBubbleGone from being subscribed
    // twice.
    if (std::ranges::any_of(bubbles, [](const auto& bubble) { return bubble->IsPlayingHideAnimation(); }))
        return;
    // Skipping raises the busy bubble's event, which shows the next one. With three bubbles, each
    // clicked while busy, the first two clicks move on to the next bubble, the third completes the
    // last, and a fourth hides them all.
    if (const auto busy =
            std::ranges::find_if(bubbles, [](const auto& bubble) { return bubble->IsPlayingAnimation(); });
        busy != bubbles.end())
        return (*busy)->SkipAnimations();
    bubbles.back()->AnimationFinishedEvent += Bind(this, &FestivalDeliveryIntroPopupView::OnLastBubbleGone);
    for (const auto& bubble : bubbles) {
        bubble->AnimationFinishedEvent -= Bind(this, &FestivalDeliveryIntroPopupView::OnBubbleFinished);
        bubble->Hide();
    }
}

void FestivalDeliveryIntroPopupView::OnLastBubbleGone() {
    // Calls the base class directly: the override would find the bubbles still in the list and
    // start hiding them again.
    PopupBaseView::OnCloseClicked();
}

void FestivalDeliveryIntroPopupView::DestroyBubbles() {
    // A bubble may already be gone by now, so each handle is tested. Its owner is destroyed, which
    // removes the whole bubble and not just this component.
    for (const auto& bubble : _deliveryMessageViews)
        if (bubble)
            bubble->Owner().Destroy();
    _deliveryMessageViews.clear();
}

} // namespace KVBFestivalSystem
