/*
 * Lays out the level-up popup and runs its timed reveal. Show fills in the content, rewinds the
 * animations and starts Reveal, which plays the star and the confetti, then waits for the
 * carousel. Whether Reveal runs to its end or a tap on the overlay stops it, Finish brings the
 * popup to the same final state. Build has to come first, as it sets the handles that the other
 * methods use.
 */
#include "game/progression/rewards/popups/LevelUpPopupView.h"

#include "engine/routines/Waits.h"
#include "game/progression/Confetti.h"
#include "game/shell/lifecycle/FPSLimiter.h"

namespace {

// Short, so that the player is never long without something to tap: the overlay skips the reveal from the moment the
// cards begin, and the continue button comes at its end.
constexpr float StartDelay = 0.1f;
constexpr float SlideStartDelay = 0.15f;

} // namespace

void LevelUpPopupView::Build() {
    using namespace Kit;
    const Node star = Stack(Picture("icons/level_big"), Outlined({}, 40).At(Anchor::MiddleCenter, {0, -4}).As(&_level))
                          .Size(112, 112)
                          .With([this](Engine::Object& object) { _openTweener = Motions::PopIn(object); });
    const Node panel =
        Panel(Gap(44), Heading().As(&_congratulation),
              Inset(Caption("level_up_new_buildings"), LevelUpCarousel::Make().As(&_carousel))
                  .Spacing(0)
                  .Padding(4, 6)
                  .As(&_newBuildings),
              // The reward is there from the start, so that the popup is never half empty, and swells once the
              // cards are in.
              _amounts.Describe(60).With([this](Engine::Object& object) { _rewardsTweener = Motions::Bump(object); }),
              Stack(GreenButton("continue_message", Bind(this, &LevelUpPopupView::OnCloseClicked)).As(&_continueButton),
                    Caption("level_up_tap_to_skip").Named("SkipHint").As(&_skipHint))
                  .Size(240, 64),
              star.At(Anchor::UpperCenter, {0, -20}), Confetti(70, 620).As(&_particles));
    // The overlay is a graphic with nothing to draw set on it, there to take the tap.
    Popup(*this, Column(Gap(30), Stack(Rays(420).At(Anchor::UpperCenter, {0, -20}), panel.Spacing(10).Width(780))))
        .Holding(Node("SkipAnimation")
                     .Add<Engine::UI::Graphic>()
                     .Add<Engine::UI::Button>(Action(Bind(this, &LevelUpPopupView::OnAnimationOverlayClicked)))
                     .As(&_animationOverlay))
        .Furnish(Owner());
}

void LevelUpPopupView::Open() {
    PopupBaseView::Open();
    // The request is keyed by this view, and Close takes it back with the same key.
    FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
}

void LevelUpPopupView::Close() {
    _particles->Stop();
    _particles->Clear();
    // The limiter may already be gone when the popup closes, so it is asked for without insisting
    // on one.
    if (FPSLimiter* limiter = FPSLimiter::InstanceIfAvailable())
        limiter->PopUnlimitedFPSRequest(this);
    PopupBaseView::Close();
}

void LevelUpPopupView::Show(int level, LocalizedString congratulation, const std::vector<LevelUpBuilding>& buildings,
                            const TALMOEngine::Currencies& reward) {
    // An earlier reveal may be partway through the carousel's cards, which SetBuildings is about
    // to destroy.
    _reveal.Stop();
    _level->SetLocalizedString(Localization::Integer(level));
    _congratulation->SetLocalizedString(std::move(congratulation));
    _amounts.Show(reward);
    // Without buildings the whole section is hidden, and the carousel's reveal, having no cards,
    // ends at once.
    _newBuildings->SetActive(!buildings.empty());
    _carousel->SetBuildings(buildings);
    _openTweener->StopAndReset();
    _rewardsTweener->StopAndReset();
    _reveal = StartRoutine(Reveal());
}

void LevelUpPopupView::OnAnimationOverlayClicked() {
    // Without this the reveal would go on and call Finish a second time.
    _reveal.Stop();
    Finish();
}

Routine LevelUpPopupView::Reveal() {
    _continueButton->SetActive(false);
    // Skipping becomes possible after both delays, 0.25 seconds in, once the star and the confetti
    // have been started. Finish plays neither, so an earlier tap would lose them.
    ShowSkipping(false);
    co_yield Seconds(StartDelay);

    _openTweener->Play();
    _particles->Play();
    co_yield Seconds(SlideStartDelay);

    ShowSkipping(true);
    // Waits until the last card is in.
    co_yield _carousel->Reveal();
    Finish();
}

void LevelUpPopupView::ShowSkipping(bool shown) const {
    _animationOverlay->SetActive(shown);
    _skipHint->SetActive(shown);
}

void LevelUpPopupView::Finish() const {
    // Also ends the pop-ins that a skip cut short, and slides back to the middle card.
    _carousel->Finish();
    ShowSkipping(false);
    _continueButton->SetActive(true);
    _rewardsTweener->Play();
}
