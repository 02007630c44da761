/*
 * Shows the tutorial's advisor and her speech bubble as a chain of tweens. ShowDialog fills the
 * bubble, picks a side and slides the advisor in; the end of that slide pops the bubble up. Hide
 * runs the chain backwards, bubble first and advisor second, and the object is switched off when
 * she is out of sight. Both sides share one bubble, which ChooseAdvisor moves to the advisor in
 * use, so it must run before the tweens are played.
 */
#include "game/progression/tutorial/TutorialDialog.h"

#include "game/analytics/Analytics.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/kit/ReadingOrder.h"

using namespace Kit;
using Tweening::Tweener;

Node TutorialDialog::Make() {
    return Node("TutorialDialog").Hidden().With([](Engine::Object& object) { object.Add<TutorialDialog>().Build(); });
}

void TutorialDialog::ShowDialog(LocalizedString bodyText, AdvisorPositionType advisorPosition, bool useOverlay,
                                bool offersSkip) {
    _bodyText->SetLocalizedString(std::move(bodyText));
    // The continue button comes and goes with the overlay; a prompt without them leaves closing to
    // the caller or the skip tab.
    _continueButton->SetActive(useOverlay);
    _overlay->SetActive(useOverlay);
    ChooseAdvisor(advisorPosition);
    PlaceSkipTab(offersSkip);

    Owner().SetActive(true);
    // The bubble is only put back to its beginning here. OnAdvisorTweenFinished plays it once the
    // advisor has arrived.
    _dialogTweener->StopAndReset();
    _currentAdvisorTweener->StopAndReset();
    _currentAdvisorTweener->Play();
    _overlayTweener->StopAndReset();
    if (useOverlay)
        _overlayTweener->Play();
    KVB::Analytics::ScreenView("tutorial_dialog");
}

void TutorialDialog::Hide() {
    if (!IsShowing())
        return;
    // While something still moves, in either direction, the dialog is cut off at once instead of
    // playing backwards. A second Hide during the way out therefore ends it immediately.
    if (_dialogTweener->IsPlaying() || _currentAdvisorTweener->IsPlaying()) {
        for (const Handle<Tweener>& tweener : {_currentAdvisorTweener, _dialogTweener, _overlayTweener})
            tweener->StopAndReset();
        return Owner().SetActive(false);
    }
    // From where they stand shown, however they got there.
    _currentAdvisorTweener->StopAndReset(true);
    _dialogTweener->StopAndReset(true);
    _dialogTweener->PlayReverse();
    // The overlay is reset to its shown end only if this dialog uses it; otherwise it goes back to
    // its beginning and is not played.
    _overlayTweener->StopAndReset(_overlay->IsActive());
    if (_overlay->IsActive())
        _overlayTweener->PlayReverse();
}

void TutorialDialog::Build() {
    const Node overlay = Node("Overlay").Add<Engine::UI::Image>(Colors::Backdrop).As(&_overlay);
    const Node bubble =
        Panel(Body().As(&_bodyText),
              GreenButton("continue_message", Bind(this, &TutorialDialog::OnContinueClicked)).As(&_continueButton))
            .Holding(Tappable(DarkPanel(Outlined("tutorial_skip", 16)).Padding(14, 6),
                              Bind(this, [this] { QuitClickedEvent(); }))
                         .Named("SkipTutorial")
                         .At(Anchor::UpperRight, {-64, -2})
                         .As(&_skipTab))
            .Named("Bubble")
            .Width(440)
            .Pin(Anchor::LowerCenter)
            .As(&_dialog);
    Node()
        .Holding(overlay, Advisor(AdvisorPositionType::Left), Advisor(AdvisorPositionType::Right), bubble)
        .Furnish(Owner());
    // The motions need the objects behind these handles, which exist only after Furnish has built
    // the nodes above.
    _overlayTweener = Motions::FadeIn(*_overlay);
    _dialogTweener = Motions::PopIn(*_dialog);
    _dialogTweener->FinishedPlaying += Bind(this, &TutorialDialog::OnDialogTweenFinished);
}

void TutorialDialog::PlaceSkipTab(bool shown) const {
    _skipTab->SetActive(shown);
    // On the bubble's far corner from where its lines begin, in the language of the moment.
    const Anchor corner = InReadingOrder(Anchor::UpperRight);
    // The sideways offset changes its sign with the corner, -64 at the right and 64 at the left,
    // so the tab lies equally far inwards on both.
    Engine::UI::RectOf(*_skipTab)
        .Pin(corner, {}, {corner == Anchor::UpperRight ? -64.0f : 64.0f, -2})
        .SetPivot(Engine::UI::PointOf(Anchor::MiddleCenter));
}

Node TutorialDialog::Advisor(AdvisorPositionType type) {
    // The one on the right stands clear of the build tools, which she points the player to; the bubble rises clear of
    // the row of buttons along the bottom.
    const bool isLeft = type == AdvisorPositionType::Left;
    // The node's callbacks keep a reference to this element, so the array must stay where it is
    // for as long as they can run.
    AdvisorPosition& position = _advisorPositions.at(static_cast<std::size_t>(type));
    // Counted from the advisor, because the bubble becomes her child. The left one stands at -260,
    // which puts the bubble at 60; the right one stands at 60, which puts it at -260.
    position.dialogPosition = {isLeft ? 320.0f : -320.0f, 92};
    return Picture("portraits/advisor")
        .Named("Advisor")
        .Pin(Anchor::LowerCenter, {isLeft ? -260.0f : 60.0f, 0})
        .As(&position.image)
        .With([this, &position](Engine::Object& object) {
            position.tweener = Motions::SlideIn(object, {0, -260});
            position.tweener->FinishedPlaying += Bind(this, &TutorialDialog::OnAdvisorTweenFinished);
        });
}

void TutorialDialog::ChooseAdvisor(AdvisorPositionType type) {
    const AdvisorPosition& chosen = _advisorPositions.at(static_cast<std::size_t>(type));
    for (const AdvisorPosition& position : _advisorPositions) {
        // Both sides are stopped, so that a slide left over from the previous side cannot finish
        // and trigger the bubble.
        position.tweener->StopAndReset();
        position.image->SetActive(&position == &chosen);
    }
    // The parent is set first, since the position that follows is relative to it.
    _dialog->SetParent(chosen.image.Get());
    Engine::UI::RectOf(*_dialog).SetAnchoredPosition(chosen.dialogPosition);
    _currentAdvisorTweener = chosen.tweener;
}

// Played forwards, the bubble is the last link of the chain and nothing follows. Only its way out
// sends the advisor off.
void TutorialDialog::OnDialogTweenFinished(Tweener& tweener) const {
    if (tweener.IsPlaybackReversed())
        _currentAdvisorTweener->PlayReverse();
}

void TutorialDialog::OnAdvisorTweenFinished(Tweener& tweener) const {
    if (!tweener.IsPlaybackReversed())
        return _dialogTweener->Play();
    // Deactivated only at the end of the way out, as doing so earlier would cut the slide short.
    // IsShowing is what Hide and the tutorial's prompts go by.
    Owner().SetActive(false);
    KVB::Analytics::ScreenView("none");
}
