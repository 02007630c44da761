/*
 * Builds a gold dialog with a price button and a refusal button, and hands their clicks to the
 * popup's state. The price button is made without a text: UpdateInfo writes the price through
 * _costLabel, so it needs Build to have filled that handle first.
 */
#include "game/interface/buildings/speedup/SpeedupPopupView.h"

#include "game/interface/buildings/speedup/SpeedupPopupState.h"
#include "game/interface/kit/Kit.h"

using namespace Kit;

void SpeedupPopupView::Build() {
    const Node pay = TextButton(Tone::Gold, "icons/gold", {}, Bind(this, &SpeedupPopupView::OnConfirmClicked));
    Dialog(*this, {.width = 560, .tone = Tone::Gold}, Title("speedup_all_title"),
           Node("Picture").Size(170, 170).Holding(Rays(210).At(Anchor::MiddleCenter),
                                                  Icon("icons/speedup_big", 124).At(Anchor::MiddleCenter)),
           Body("speedup_all_body"),
           Row(RedButton("not_now", Bind(this, &SpeedupPopupView::OnCancelClicked)).MinWidth(200),
               pay.Named("SpeedupButton").MinWidth(200).As(&_costLabel))
               .Spacing(20))
        .Furnish(Owner());
}

void SpeedupPopupView::OnConfirmClicked() {
    // A click that comes after closing confirms nothing.
    if (!PopupState()->Closed())
        StateAs<SpeedupPopupState>().Confirm();
}

void SpeedupPopupView::OnCancelClicked() {
    StateAs<SpeedupPopupState>().Cancel();
}
