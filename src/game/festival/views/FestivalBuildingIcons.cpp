/*
 * Drives the icons that float over festival buildings: conversion, delivery, entrance and
 * production. Each gets its widgets in the constructor and its data through Init, which sets
 * sprites, labels and callbacks. The delivery icon also follows the wallet and the requirement
 * through events and refreshes its countdown with a repeating call that runs while it is shown.
 * The producing icon keeps its boost button in step with a flag, and uses the end of the closing
 * animation to switch the button off.
 */
#include "game/festival/views/FestivalBuildingIcons.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/Localization.h"
#include "framework/routines/ActionInvoker.h"
#include "game/festival/assets/FestivalCharacterAssetCollection.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/festival/assets/FestivalUIAssetCollection.h"
#include "game/festival/core/Festival.h"
#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/festival/requirements/FestivalDeliveryRequirement.h"
#include "game/festival/requirements/FestivalTimeRequirement.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/interface/popups/PopupManager.h"

namespace KVBFestivalSystem {

namespace L = Localization;
namespace Invoker = KVB::Extensions::ActionInvoker;

FestivalCommercialConversionGridTileIcon::FestivalCommercialConversionGridTileIcon(Settings settings,
                                                                                   Engine::UI::Image& image,
                                                                                   Engine::UI::Button& button)
    : GridTileIcon(settings), _image(image), _button(button) {}

void FestivalCommercialConversionGridTileIcon::Init(FestivalCharacterType character, Action action) {
    // Without the asset collection the image keeps the sprite it has, and the click is still
    // wired.
    if (const auto* characters = FestivalCharacterAssetCollection::InstanceIfAvailable())
        _image->SetSprite(characters->GetAsset(character).CharacterOverlayIcon());
    if (action)
        _clicks = _button->Clicked.Subscribe(std::move(action));
}

FestivalDeliveryGridTileIcon::FestivalDeliveryGridTileIcon(Settings settings, Engine::Object& exclamationMarkIcon,
                                                           Engine::Object& checkmarkIcon,
                                                           LocalizedText& remainingTimeLabel,
                                                           Engine::UI::Button& button)
    : GridTileIcon(settings), _exclamationMarkIcon(exclamationMarkIcon), _checkmarkIcon(checkmarkIcon),
      _remainingTimeLabel(remainingTimeLabel) {
    button.Clicked += Bind(this, &FestivalDeliveryGridTileIcon::OnClicked);
}

void FestivalDeliveryGridTileIcon::Init(std::shared_ptr<Festival> festival,
                                        std::shared_ptr<FestivalDeliveryRequirement> delivery) {
    // Dropped before the new festival and delivery are stored, so that events of the previous ones
    // no longer update this icon.
    _subscriptions.clear();
    _festival = std::move(festival);
    _delivery = std::move(delivery);
    const FestivalPhase* phase = _festival ? _festival->CurrentPhase() : nullptr;
    // Two times are kept because the label switches between them. If the phase has time
    // requirements ending in 60 and 600 seconds, the icon counts down the 600 until the delivery
    // is made and the 60 after it. With a single time requirement both point to the same one.
    _timeReqSuccess = phase ? FestivalTimeRequirement::GetEarliestTimeRequirement(*phase) : nullptr;
    _timeReqDeadline = phase ? FestivalTimeRequirement::GetLatestTimeRequirement(*phase) : nullptr;
    if (_festival)
        _subscriptions.push_back(
            _festival->Wallet().BalanceChangedEvent.Subscribe(Bind(this, &FestivalDeliveryGridTileIcon::UpdateMarks)));
    if (_delivery)
        _subscriptions.push_back(_delivery->RequirementCompletionChangedEvent.Subscribe(
            Bind(this, &FestivalDeliveryGridTileIcon::UpdateMarks)));
    // Events report only later changes, and the repeating call starts after a delay, so the marks
    // and the time are set once by hand here.
    UpdateMarks();
    UpdateTime();
    const Action update = Bind(this, &FestivalDeliveryGridTileIcon::UpdateTime);
    // A second Init on a visible icon would otherwise leave two repeating calls running.
    Invoker::CancelInvoke(*this, update);
    // The count runs only while the icon is shown: one out of sight starts it when it is shown again.
    if (Owner().IsActiveInHierarchy())
        Invoker::InvokeRepeating(*this, update, 1, 1);
}

void FestivalDeliveryGridTileIcon::UpdateMarks() {
    // Completion is tested first, so the checkmark stays after the delivery whatever the wallet
    // then holds. Before it, the mark follows the balance and can turn back into an exclamation
    // mark when currency is spent. Without a delivery the exclamation mark shows.
    const bool ready = _delivery && (_delivery->IsCompleted() || _delivery->HasRequiredDeliveryCurrencies());
    _checkmarkIcon->SetActive(ready);
    _exclamationMarkIcon->SetActive(!ready);
}

void FestivalDeliveryGridTileIcon::UpdateTime() {
    const auto& time = _delivery && _delivery->IsCompleted() ? _timeReqSuccess : _timeReqDeadline;
    // RemainingTime turns negative once the moment has passed, so it is held at 0: -5 seconds
    // shows as zero time. Without a time requirement the label is emptied.
    _remainingTimeLabel->SetLocalizedString(
        time ? L::TimeSpan(TimeSpan::FromSeconds(std::max(time->RemainingTime(), 0.0))) : L::EmptyLocalizedString);
}

void FestivalDeliveryGridTileIcon::OnIconShown() {
    GridTileIcon::OnIconShown();
    // Init may already have started the count on an icon that was active, so it is started only if
    // none is running.
    if (const Action update = Bind(this, &FestivalDeliveryGridTileIcon::UpdateTime);
        !Invoker::IsInvoking(*this, update))
        Invoker::InvokeRepeating(*this, update, 1, 1);
}

void FestivalDeliveryGridTileIcon::OnIconHidden() {
    // Cancelling matches on the bound method, so this must name the same one that was passed to
    // InvokeRepeating.
    Invoker::CancelInvoke(*this, Bind(this, &FestivalDeliveryGridTileIcon::UpdateTime));
    GridTileIcon::OnIconHidden();
}

void FestivalDeliveryGridTileIcon::OnDestroy() {
    // An icon can be destroyed while still shown, so the count is stopped here as well as on
    // hiding.
    Invoker::CancelInvoke(*this, Bind(this, &FestivalDeliveryGridTileIcon::UpdateTime));
    _subscriptions.clear();
    GridTileIcon::OnDestroy();
}

void FestivalDeliveryGridTileIcon::OnClicked() {
    if (_festival)
        PopupManager::Instance()->RequestPopup(FestivalPopupRequest(_festival, FestivalPopupTab::Delivery));
}

FestivalEntranceGridTileIcon::FestivalEntranceGridTileIcon(Settings settings, Engine::UI::Image& profitIcon,
                                                           LocalizedText& profitAmountLabel,
                                                           KVB::CurrencyAnimationSource& currencyAnimationSource,
                                                           Tweening::Tweener& containerTweener,
                                                           Engine::UI::Button& button)
    : GridTileIcon(settings), _profitIcon(profitIcon), _profitAmountLabel(profitAmountLabel),
      _currencyAnimationSource(currencyAnimationSource), _containerTweener(containerTweener) {
    button.Clicked += Bind(this, &FestivalEntranceGridTileIcon::OnClicked);
}

void FestivalEntranceGridTileIcon::Init(const FestivalCurrency& profit, const Tracked* walletEarnSource,
                                        Action callback) {
    if (const auto* icons = FestivalCurrencyAssetCollection::InstanceIfAvailable())
        _profitIcon->SetSprite(icons->GetAsset(profit));
    // The source is optional: without one the label and the callback still work, but the currency
    // animation is not tied to a wallet earning.
    if (walletEarnSource)
        _currencyAnimationSource->Init(walletEarnSource);
    _profitAmountLabel->SetLocalizedString(L::Integer(profit.Amount()));
    _collectCallback = std::move(callback);
}

// Changes only the number and replays the animation; the icon, the earn source and the callback
// stay as Init set them.
void FestivalEntranceGridTileIcon::UpdateProfitLabel(std::int64_t amount) {
    _profitAmountLabel->SetLocalizedString(L::Integer(amount));
    PlayContainerAnimation();
}

void FestivalEntranceGridTileIcon::OnClicked() {
    _collectCallback();
    PlayContainerAnimation();
}

void FestivalEntranceGridTileIcon::PlayContainerAnimation() {
    // Rewinding first makes each click or new amount play the animation from its start, even while
    // an earlier run is still going.
    _containerTweener->StopAndReset();
    _containerTweener->Play();
}

void FestivalEntranceGridTileIcon::OnDestroy() {
    _currencyAnimationSource->Deinit();
    GridTileIcon::OnDestroy();
}

FestivalProducingGridTileIcon::FestivalProducingGridTileIcon(Settings settings, Engine::UI::Image& currencyIcon,
                                                             Tweening::Tweener& videoProductionBoostTweener,
                                                             LocalizedText& videoProductionBoostMultiplierLabel,
                                                             Engine::Object& videoProductionBoostButton,
                                                             Engine::UI::Button& producingButton,
                                                             Engine::UI::Button& boostButton)
    : GridTileIcon(settings), _currencyIcon(currencyIcon), _videoProductionBoostTweener(videoProductionBoostTweener),
      _videoProductionBoostMultiplierLabel(videoProductionBoostMultiplierLabel),
      _videoProductionBoostButton(videoProductionBoostButton) {
    producingButton.Clicked += Bind(this, &FestivalProducingGridTileIcon::OnProducingIconClicked);
    boostButton.Clicked += Bind(this, &FestivalProducingGridTileIcon::OnVideoProductionBoostButtonClicked);
}

void FestivalProducingGridTileIcon::Init(const FestivalCurrency& currency, Action producingAction,
                                         bool videoBoostAvailable, float videoBoostMultiplier,
                                         Action videoBoostAction) {
    // The sprite is looked up by the currency's name with a suffix, so a currency named "x" needs
    // a sprite called "x_stroke".
    if (const auto* sprites = FestivalUIAssetCollection::InstanceIfAvailable())
        _currencyIcon->SetSprite(sprites->FindSprite(currency.Name() + "_stroke"));
    _videoBoostAvailable = videoBoostAvailable;
    _producingAction = std::move(producingAction);
    _videoBoostAction = std::move(videoBoostAction);
    _videoProductionBoostButton->SetActive(videoBoostAvailable);
    _videoProductionBoostMultiplierLabel->SetLocalizedString(
        L::Format(L::Key("Xtimes"), L::Float(videoBoostMultiplier, 1, false)));
    // Reset puts the tweener back to its start without playing, so a reused icon does not keep the
    // look of an earlier boost.
    if (videoBoostAvailable)
        _videoProductionBoostTweener->Play();
    else
        _videoProductionBoostTweener->Reset();
}

// The boost button animates in again each time the icon is shown, but only while a boost is
// available.
void FestivalProducingGridTileIcon::Show() {
    GridTileIcon::Show();
    if (_videoBoostAvailable) {
        _videoProductionBoostTweener->Stop();
        _videoProductionBoostTweener->Play();
    }
}

// Unlike the closing in UpdateVideoBoostAvailability, this one attaches no OnBoostHidden, so the
// button object stays active and Show can play it back in.
void FestivalProducingGridTileIcon::Hide() {
    if (_videoBoostAvailable) {
        _videoProductionBoostTweener->Stop();
        _videoProductionBoostTweener->PlayReverse();
    }
    GridTileIcon::Hide();
}

void FestivalProducingGridTileIcon::UpdateVideoBoostAvailability(bool available) {
    // Repeated calls with the same value must not restart the animation.
    if (available == _videoBoostAvailable)
        return;
    if (_videoProductionBoostTweener->IsPlaying()) {
        // A closing animation that is cut short still has its handler attached. If the boost comes
        // back at that moment and the handler stayed, the end of the opening animation would
        // switch the button off.
        _videoProductionBoostTweener->FinishedPlaying -= Bind(this, &FestivalProducingGridTileIcon::OnBoostHidden);
        _videoProductionBoostTweener->Stop();
    }
    _videoBoostAvailable = available;
    if (available) {
        // The earlier closing switched the object off, so it has to be active again before the
        // animation can be seen.
        _videoProductionBoostButton->SetActive(true);
        _videoProductionBoostTweener->Play();
    } else {
        // The button stays active while it animates out and is switched off only when the
        // animation reports its end. The handler is attached before playing, so that end is not
        // missed.
        _videoProductionBoostTweener->FinishedPlaying += Bind(this, &FestivalProducingGridTileIcon::OnBoostHidden);
        _videoProductionBoostTweener->PlayReverse();
    }
}

void FestivalProducingGridTileIcon::OnBoostHidden() {
    // Works once per closing: left attached, it would switch the button off at the end of the next
    // opening animation too.
    _videoProductionBoostTweener->FinishedPlaying -= Bind(this, &FestivalProducingGridTileIcon::OnBoostHidden);
    _videoProductionBoostButton->SetActive(false);
}

void FestivalProducingGridTileIcon::OnProducingIconClicked() {
    _producingAction();
}

void FestivalProducingGridTileIcon::OnVideoProductionBoostButtonClicked() {
    // While the button animates out it is still active but the flag is already false, so a late
    // click does nothing.
    if (_videoBoostAvailable)
        _videoBoostAction();
}

} // namespace KVBFestivalSystem
