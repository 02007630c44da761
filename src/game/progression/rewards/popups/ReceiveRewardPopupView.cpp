/*
 * Lays out the gift dialog, whose amounts stay unset until UpdateCurrencies, which needs the
 * handles that Describe binds here.
 */
#include "game/progression/rewards/popups/ReceiveRewardPopupView.h"

void ReceiveRewardPopupView::Build() {
    using namespace Kit;
    Dialog(
        *this, {.width = 600, .tone = Tone::Purple}, Title("receive_reward_title"),
        Stack(Rays(210).At(Anchor::MiddleCenter), Icon("icons/gift_big", 128).At(Anchor::MiddleCenter)).Size(210, 170),
        Inset(_amounts.Describe(72)), GreenButton("thank_you", Bind(this, &ReceiveRewardPopupView::OnCloseClicked)))
        .Furnish(Owner());
}
