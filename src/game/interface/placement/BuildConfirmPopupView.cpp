/*
 * Lays out three round buttons and passes each click to BuildConfirmPopupState, which does the
 * work and decides whether the popup closes.
 */
#include "game/interface/placement/BuildConfirmPopupView.h"

#include "game/interface/kit/Kit.h"
#include "game/interface/placement/BuildConfirmPopupState.h"

using namespace Kit;

void BuildConfirmPopupView::Build() {
    using View = BuildConfirmPopupView;
    // The handlers look the state up at each click. Confirm may leave the bar open, because Finish
    // ignores a place where the building cannot stand.
    BuildBar(Row(RoundButton(Tone::Red, "glyphs/close", Bind(this, &View::OnCancelClicked), 88).Named("Cancel"),
                 RoundButton(Tone::Blue, "glyphs/flip", Bind(this, &View::OnFlipClicked), 72).Named("Flip"),
                 RoundButton(Tone::Green, "glyphs/check", Bind(this, &View::OnFinishClicked), 88).Named("Confirm"))
                 .Spacing(20));
}

void BuildConfirmPopupView::OnFinishClicked() {
    StateAs<BuildConfirmPopupState>().Finish();
}

void BuildConfirmPopupView::OnCancelClicked() {
    StateAs<BuildConfirmPopupState>().Cancel();
}

void BuildConfirmPopupView::OnFlipClicked() {
    StateAs<BuildConfirmPopupState>().Flip();
}
