/*
 * Fills the level bar and writes the level number, reading both from the game state when an icon
 * lands. A level-up takes two tweens: one to the full bar, and a second, begun in
 * OnFinishedTweening, from empty to the new progress.
 */
#include "game/interface/currency/HUDLevelView.h"

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedText.h"
#include "game/economy/KVBGameState.h"

namespace KVB {

HUDLevelView::HUDLevelView(Tweening::Tweener& iconTweener, LocalizedText& levelLabel,
                           Engine::UI::Image& levelProgressBar)
    : CurrencyTweenHelper(iconTweener), _levelLabel(levelLabel), _levelProgressBar(levelProgressBar) {}

void HUDLevelView::FlyingCurrencyFinishedPlaying(const TALMOEngine::CurrencyValue&) {
    BumpIcon();
    const KVBGameState& game = *KVBGameState::Instance();
    // Compares the level last seen with the present one, and stores the new one in the same step.
    if (std::exchange(_currentLevel, game.Level()) < game.Level())
        _hasLevelledUp = true;
    TweenTo(_currentProgress, _hasLevelledUp ? Decimal(1) : Decimal(game.LevelProgress()));
}

void HUDLevelView::OnStart() {
    // Comes before the first tween, because the level number is written only in this handler.
    FinishedTweeningEvent += Bind(this, &HUDLevelView::OnFinishedTweening);
    _currentLevel = KVBGameState::Instance()->Level();
    TweenTo(Decimal(KVBGameState::Instance()->LevelProgress()), 0.0f);
}

void HUDLevelView::UpdateValue(Decimal value) {
    _currentProgress = value;
    _levelProgressBar->SetFillAmount(value.ToFloat());
}

void HUDLevelView::OnFinishedTweening() {
    const KVBGameState& game = *KVBGameState::Instance();
    _levelLabel->SetLocalizedString(Localization::Integer(game.Level()));
    // The flag is cleared before the second tween, whose end would otherwise start it again.
    // Rising from 0.8 to 0.1 of the next level, the bar goes from 0.8 to 1 and then from 0 to 0.1.
    if (std::exchange(_hasLevelledUp, false))
        TweenTo(Decimal(0), Decimal(game.LevelProgress()));
}

} // namespace KVB
