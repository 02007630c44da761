/*
 * Lets the player empty a shop's profit unit by unit. `Init` sets up a round, and each accepted
 * tap counts one unit and launches a flying copy of it. Landings advance the wallet's percentage
 * in launch order, and the landing of the newest unit pays out once the round is complete. From
 * the last counted tap on, hiding and removing wait until the closing animations have finished.
 */
#include "game/festival/views/FestivalProfitGridTileIcon.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/Localization.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/festival/assets/FestivalCurrencySounds.h"
#include "game/festival/properties/ActivityProperties.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/shell/audio/KVBAudioManager.h"

#include <algorithm>

namespace KVBFestivalSystem {

namespace L = Localization;

namespace {

// Without a loaded asset collection the picture is blank.
Engine::Sprite SpriteOf(const FestivalCurrency& currency) {
    const auto* icons = FestivalCurrencyAssetCollection::InstanceIfAvailable();
    return icons ? icons->GetAsset(currency) : Engine::Sprite();
}

} // namespace

ImageSectionFiller::ImageSectionFiller(Engine::UI::Image& fillImage, float emptyFillPct, float fullFillPct)
    : _fillImage(fillImage), _emptyFillPct(emptyFillPct), _fullFillPct(fullFillPct) {}

// The inverse of `SetFillAmount`. An empty section reads as 0 instead of dividing by zero.
float ImageSectionFiller::FillAmount() const {
    return FillRange() == 0 ? 0 : (_fillImage->FillAmount() - _emptyFillPct) / FillRange();
}

// Maps a share onto the section, clamping it first. With limits 0.2 and 0.8, a share of 0.25 sets
// 0.2 + 0.25 * 0.6 = 0.35.
void ImageSectionFiller::SetFillAmount(float value) const {
    _fillImage->SetFillAmount(_emptyFillPct + std::clamp(value, 0.0f, 1.0f) * FillRange());
}

FlyingFestivalProfit::FlyingFestivalProfit(Engine::UI::Image& currencyImage, Tweening::Tweener& tweener)
    : _currencyImage(currencyImage), _tweener(tweener),
      _finish(tweener.FinishedPlaying.Subscribe(Bind(this, &FlyingFestivalProfit::OnFinished))) {}

// A call during a flight still changes the currency and the sprite, but neither restarts the
// flight nor plays the sound again.
void FlyingFestivalProfit::PlayAnimation(const FestivalCurrency& currency) {
    _currency = currency;
    _currencyImage->SetSprite(SpriteOf(currency));
    if (_tweener->IsPlaying()) {
        Log::Warning("'{}' Animation is already playing! - Doing nothing.", currency.Name());
        return;
    }
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::Woosh);
    _tweener->Play();
}

void FlyingFestivalProfit::OnFinished() {
    // Listeners get the unit by reference, so they must be told before it is destroyed.
    FinishedPlayingEvent(*this);
    Owner().Destroy();
}

FestivalProfitGridTileIcon::FestivalProfitGridTileIcon(Settings settings, Parts parts, Engine::UI::Button& button)
    : GridTileIcon(settings), _parts(std::move(parts)), _settings(settings) {
    button.Clicked += Bind(this, &FestivalProfitGridTileIcon::OnClicked);
}

void FestivalProfitGridTileIcon::OnStart() {
    GridTileIcon::OnStart();
    _subscriptions.push_back(
        _settings.tweener->FinishedPlaying.Subscribe(Bind(this, &FestivalProfitGridTileIcon::OnOwnTweenFinished)));
    _subscriptions.push_back(_parts.walletTweener->FinishedPlaying.Subscribe(
        Bind(this, &FestivalProfitGridTileIcon::OnWalletTweenFinished)));
}

void FestivalProfitGridTileIcon::OnDestroy() {
    // Dropped first, so that no finishing tween calls into an icon that is being torn down.
    _subscriptions.clear();
    if (_parts.walletCurrencyAnimationSource)
        _parts.walletCurrencyAnimationSource->Deinit();
    GridTileIcon::OnDestroy();
}

// Clears the count and the queue, so an earlier round can't leak into this one. `props` may be
// null: the round then needs the whole profit, and the wallet shows its currency picture rather
// than the battery.
void FestivalProfitGridTileIcon::Init(const FestivalCurrency& profit,
                                      std::shared_ptr<const FestivalCommercialConversionProperties> props,
                                      const Tracked* walletEarnSource, Action collectCallback) {
    _collectCallback = std::move(collectCallback);
    _props = std::move(props);
    _profit = profit;
    _collectedAmount = 0;
    _collectAmountStack.clear();
    _parts.profitIcon->SetSprite(SpriteOf(profit));
    const bool isEnergy = _props && _props->WalletCurrency().IsMatchingName(FestivalCurrencyType::Battery);
    _parts.walletCurrencyIcon->Owner().SetActive(!isEnergy);
    _parts.walletEnergyIcon->Owner().SetActive(isEnergy);
    if (isEnergy && _parts.walletEnergyFiller)
        _parts.walletEnergyFiller->SetFillAmount(0);
    if (!isEnergy && _props)
        _parts.walletCurrencyIcon->SetSprite(SpriteOf(_props->WalletCurrency()));
    if (walletEarnSource)
        _parts.walletCurrencyAnimationSource->Init(walletEarnSource);
    _parts.walletAmountLabel->SetLocalizedString(L::Format(L::Key("percentage"), L::Integer(std::int32_t{0})));
    _parts.profitAmountLabel->SetLocalizedString(L::Integer(profit.Amount()));
    _parts.walletTweener->Reset();
}

// Counts launched units, not landed ones, so this turns true while the last unit is still in the
// air. The smaller amount decides: with 5 needed and 3 ready it is done at 3, with 8 ready at 5.
// Zero collected is never done.
bool FestivalProfitGridTileIcon::IsCollectionDone() const {
    const std::int64_t need = _props ? _props->ProfitCurrency().Amount() : _profit.Amount();
    return _collectedAmount > 0 && (_collectedAmount >= need || _collectedAmount >= _profit.Amount());
}

void FestivalProfitGridTileIcon::OnClicked() {
    const std::int64_t need = _props ? _props->ProfitCurrency().Amount() : _profit.Amount();
    const std::int64_t ready = _profit.Amount();
    if (_collectedAmount == 0)
        _parts.walletTweener->Play();
    if (_collectedAmount >= need || ready - _collectedAmount <= 0)
        return;
    // Counted at launch, so quick taps can't send more units than there are.
    ++_collectedAmount;
    auto& unit = _parts.flyingCurrencyPrefab.Instantiate<FlyingFestivalProfit>(_parts.flyingParent.Get());
    // Copies of the template start inactive and must be woken before they play.
    unit.Owner().SetActive(true);
    _lastFlyingCurrency = unit;
    unit.FinishedPlayingEvent += Bind(this, &FestivalProfitGridTileIcon::OnUnitLanded);
    unit.PlayAnimation(_profit);
    if (const std::optional<KVBEnums::Clip> clip = CollectSoundOf(_profit.Name()))
        KVBAudioManager::Instance()->PlayClip(*clip);
    // The last unit is on its way, so the marker starts to close now. Its own tween may still be
    // running and is stopped first.
    if (_collectedAmount == need || _collectedAmount == ready) {
        _settings.tweener->Stop();
        _settings.tweener->PlayReverse();
    }
    // Several units can be in flight, so each queues the count it stands for. They all fly equally
    // long, so the front entry belongs to the next to land.
    _collectAmountStack.push_back(_collectedAmount);
    _parts.profitAmountLabel->SetLocalizedString(L::Integer(ready - _collectedAmount));
}

void FestivalProfitGridTileIcon::OnUnitLanded(FlyingFestivalProfit& unit) {
    unit.FinishedPlayingEvent -= Bind(this, &FestivalProfitGridTileIcon::OnUnitLanded);
    const double need = static_cast<double>(_props ? _props->ProfitCurrency().Amount() : _profit.Amount());
    if (!_collectAmountStack.empty()) {
        const std::int64_t count = _collectAmountStack.front();
        _collectAmountStack.pop_front();
        // With 3 needed, the landings show 33, 66 and 100, as fractions are cut off. The share is
        // of the need, so 3 ready of 5 needed ends at 60.
        const double share = need > 0 ? static_cast<double>(count) / need : 1;
        _parts.walletAmountLabel->SetLocalizedString(
            L::Format(L::Key("percentage"), L::Integer(static_cast<std::int32_t>(share * 100))));
        if (_parts.walletEnergyIcon->Owner().IsActive() && _parts.walletEnergyFiller)
            _parts.walletEnergyFiller->SetFillAmount(static_cast<float>(share));
    }
    // Older units only move the percentage. Waiting for the newest keeps the payout from coming
    // while others still fly.
    if (_lastFlyingCurrency.Get() != &unit)
        return;
    _lastFlyingCurrency = nullptr;
    if (IsCollectionDone()) {
        // The callback is taken out before it runs, so it can't pay twice.
        if (const Action collect = std::exchange(_collectCallback, {}))
            collect();
        _parts.walletTweener->PlayReverse();
    }
}

// After the last tap the request is just noted, so the unit can land and pay out before the icon
// is reported hidden. `Remove` works the same way.
void FestivalProfitGridTileIcon::Hide() {
    if (IsCollectionDone())
        _callIconHiddenWhenAnimationFinishes = true;
    else
        GridTileIcon::Hide();
}

void FestivalProfitGridTileIcon::Remove() {
    if (IsCollectionDone())
        _callIconRemovedWhenAnimationFinishes = true;
    else
        GridTileIcon::Remove();
}

// Reports here if nothing else is moving. Otherwise the wallet's closing tween, which starts when
// the last unit lands, does it later.
void FestivalProfitGridTileIcon::OnOwnTweenFinished() {
    if (_settings.tweener->IsPlaybackReversed() && !_lastFlyingCurrency && !_parts.walletTweener->IsPlaying())
        FinishDeferred();
}

void FestivalProfitGridTileIcon::OnWalletTweenFinished() {
    if (_parts.walletTweener->IsPlaybackReversed())
        FinishDeferred();
}

// Each flag is cleared before its call, so a second finishing tween doesn't report the same
// request again.
void FestivalProfitGridTileIcon::FinishDeferred() {
    if (std::exchange(_callIconHiddenWhenAnimationFinishes, false))
        OnIconHidden();
    else if (std::exchange(_callIconRemovedWhenAnimationFinishes, false))
        OnIconRemoved();
}

} // namespace KVBFestivalSystem
