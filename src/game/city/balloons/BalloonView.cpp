/*
 * Ties an icon on screen to its balloon. Init takes a share in the balloon and starts a timer;
 * each update compares the clock with it and lets the balloon expire when its time is up. The
 * walker version also sets the sprite, and when a reward balloon is tapped it shows the amount and
 * plays a sound.
 */
#include "game/city/balloons/BalloonView.h"

#include "engine/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/Localization.h"
#include "game/city/balloons/RewardBalloons.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/interface/overlays/OverlayManager.h"
#include "game/interface/overlays/Pling.h"
#include "game/interface/overlays/PlingAssetCollection.h"
#include "game/shell/audio/KVBAudioManager.h"

using TALMOEngine::Currencies;

BalloonView::BalloonView(Settings settings, Engine::UI::Button& button) : GridTileIcon(settings) {
    button.Clicked += Bind(this, &BalloonView::OnTapped);
}

void BalloonView::Init(std::shared_ptr<Balloon> balloon) {
    _balloon = std::move(balloon);
    _balloon->CollectedEvent += Bind(this, &BalloonView::OnBalloonGone);
    _balloon->ExpiredEvent += Bind(this, &BalloonView::OnBalloonGone);
    ResetExpirationTimer();
}

void BalloonView::ResetExpirationTimer() {
    // A balloon lasts 15 seconds: with the clock at 100, it expires in the first update at 115 or
    // later. Calling this again gives it the full time anew.
    _expiry = Engine::Time::Now() + _balloon->TotalDurationInSeconds();
}

void BalloonView::OnUpdate() {
    if (_expiry && Engine::Time::Now() >= *_expiry)
        _balloon->Expire();
}

void BalloonView::OnTapped() {
    // The button is wired from the constructor on, so a tap can come before Init has set a
    // balloon; without an expiry it is ignored.
    if (_expiry)
        OnBalloonClicked();
}

WalkerBalloonView::WalkerBalloonView(Settings settings, Engine::UI::Button& button, Engine::UI::Image& icon,
                                     KVB::CurrencyAnimationSource& currencyAnimationSource)
    : BalloonView(settings, button), _icon(icon), _currencyAnimationSource(currencyAnimationSource) {}

void WalkerBalloonView::Init(std::shared_ptr<Balloon> balloon) {
    // Passed as a copy, not moved, because the lines below still need the balloon.
    BalloonView::Init(balloon);
    _currencyAnimationSource->Init(balloon.get());
    _icon->SetSprite(BalloonSpriteAssetCollection::Instance()->GetAsset(balloon->BalloonType()));
}

void WalkerBalloonView::OnBalloonClicked() {
    BalloonView::OnBalloonClicked();
    // Other balloons have no amount to show, and are done once the base method has handled the
    // tap.
    const auto* paying = dynamic_cast<const RewardBalloon*>(&GetBalloon());
    if (!paying)
        return;

    // Whatever is not cash is shown as XP, so a reward in a third currency would need a branch of
    // its own.
    const bool isCash = paying->BalloonType() == KVBEnums::SpeechBalloonType::Cash;
    const Engine::Template look =
        PlingAssetCollection::Instance()->GetAsset(isCash ? KVBEnums::PlingType::Cash : KVBEnums::PlingType::Xp);
    Pling& pling = OverlayManager::Instance()->CreatePling(look, Owner().Position());
    if (isCash)
        pling.ShowWithParticles(Localization::Integer(paying->Reward().GetValue(Currencies::Cash)),
                                KVBEnums::ParticleType::CashFountain);
    else
        pling.Show(Localization::Integer(paying->Reward().GetValue(Currencies::XP)));
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::CollectCoinsCash);
}
