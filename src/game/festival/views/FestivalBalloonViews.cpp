/*
 * Binds balloons to their on-screen views. The currency view shows the balloon's icon and
 * remaining amount, refreshes the amount after each tap, and shows a warning text when the balloon
 * reports a full wallet. The hint view only sets a text from the balloon's localization key.
 */
#include "game/festival/views/FestivalBalloonViews.h"

#include "engine/ui/graphics/Image.h"
#include "framework/localization/Localization.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/festival/balloons/FestivalSpeechBalloons.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/interface/overlays/OverlayManager.h"
#include "game/interface/overlays/Pling.h"
#include "game/interface/overlays/PlingAssetCollection.h"

namespace KVBFestivalSystem {

namespace L = Localization;

FestivalCurrencyBalloonView::FestivalCurrencyBalloonView(Settings settings, Engine::UI::Button& button,
                                                         Engine::UI::Image& currencyIcon,
                                                         LocalizedText& currencyAmountLabel,
                                                         KVB::CurrencyAnimationSource& currencyAnimationSource)
    : BalloonView(settings, button), _currencyIcon(currencyIcon), _currencyAmountLabel(currencyAmountLabel),
      _currencyAnimationSource(currencyAnimationSource) {}

void FestivalCurrencyBalloonView::Init(std::shared_ptr<Balloon> balloon) {
    BalloonView::Init(balloon);
    _festivalBalloon = std::dynamic_pointer_cast<FestivalCurrencyBalloon>(balloon);
    // Cancelled before the type check, so a view given another balloon no longer listens to the
    // previous one.
    _walletFull.Cancel();
    if (!_festivalBalloon)
        return;
    _walletFull = _festivalBalloon->WalletFullEvent.Subscribe(Bind(this, &FestivalCurrencyBalloonView::OnWalletFull));
    // The source gets a raw pointer; the shared pointer in _festivalBalloon keeps the balloon
    // alive while the view holds it.
    _currencyAnimationSource->Init(_festivalBalloon.get());
    if (const auto* icons = FestivalCurrencyAssetCollection::InstanceIfAvailable())
        _currencyIcon->SetSprite(icons->GetAsset(_festivalBalloon->Reward()));
    UpdateAmount();
}

// A number is shown only from 2 upwards: 3 left shows 3, while 1 or 0 shows the icon without a
// number.
void FestivalCurrencyBalloonView::UpdateAmount() {
    const std::int64_t left = _festivalBalloon ? _festivalBalloon->Reward().Amount() : 0;
    _currencyAmountLabel->SetLocalizedString(left < 2 ? L::EmptyLocalizedString : L::Integer(left));
}

void FestivalCurrencyBalloonView::OnBalloonClicked() {
    // The base class handles the tap first, so the amount read afterwards is what remains. From 2
    // units, the first tap leaves 1: the label goes empty but the timer restarts. The next leaves
    // 0, and the timer is left alone.
    BalloonView::OnBalloonClicked();
    UpdateAmount();
    // A balloon with something left stays its full time after each tap; one that is empty is gone.
    if (_festivalBalloon && _festivalBalloon->Reward().Amount() > 0)
        ResetExpirationTimer();
}

void FestivalCurrencyBalloonView::OnWalletFull() {
    const Engine::Template look = PlingAssetCollection::Instance()->GetAsset(KVBEnums::PlingType::RedWarningText);
    // Placed at the view's own position, so the warning appears at the balloon that was tapped.
    OverlayManager::Instance()->CreatePling(look, Owner().Position()).Show(L::Key("storage.full_title"));
}

void FestivalCurrencyBalloonView::OnDestroy() {
    _walletFull.Cancel();
    _currencyAnimationSource->Deinit();
    BalloonView::OnDestroy();
}

void FestivalHintBalloonView::Init(std::shared_ptr<Balloon> balloon) {
    BalloonView::Init(balloon);
    // A balloon of another kind leaves the text as it was.
    if (const auto* hint = dynamic_cast<const FestivalHintBalloon*>(balloon.get()))
        _text->SetLocalizedString(L::Key(hint->LocalizationKey()));
}

} // namespace KVBFestivalSystem
