/*
 * Plays a chest's life as two routines: EnterAnimation drops it and leaves it idle, and
 * OpenAnimation takes it through opening, closing and leaving to AnimationEnd. Init sets the
 * reward and starts listening for taps, and Collect pays and starts the opening.
 * _enterAnimationRoutine ties the two together: while it is set, taps are ignored.
 */
#include "game/city/chests/Chest.h"

#include "engine/render/Renderer.h"
#include "engine/routines/Waits.h"
#include "framework/localization/Localization.h"
#include "framework/tweening/Tweener.h"
#include "game/economy/KVBGameState.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/interface/overlays/Pling.h"
#include "game/interface/overlays/PlingManager.h"
#include "game/interface/widgets/AnimatedSprite.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/Clickable.h"

using KVBEnums::Clip;
using TALMOEngine::Currencies;

namespace {

constexpr int CoinSounds = 10;

void Play(Clip clip) {
    KVBAudioManager::Instance()->PlayClip(clip);
}

void Show(const Handle<KVB::AnimatedSprite>& frames, bool shown) {
    frames->Owner().SetActive(shown);
}

} // namespace

void Chest::OnCreate() {
    _parts.currencyAnimationSource->Init(this);
    _enterAnimationRoutine = StartRoutine(EnterAnimation());
}

void Chest::Init(Decimal reward) {
    _reward = reward;
    _parts.clickable->OnClickEvent += Bind(this, &Chest::OnClick);
}

void Chest::OnClick() {
    if (!_enterAnimationRoutine)
        Collect();
}

void Chest::Collect() {
    // Checked before the tap handler is removed, so a chest that cannot pay yet still takes taps.
    if (!KVBGameState::IsAvailable())
        return;
    // From here on a second tap cannot pay again while the opening plays.
    _parts.clickable->OnClickEvent -= Bind(this, &Chest::OnClick);
    ObtainReward();
    _parts.plingManager->Show(KVBEnums::PlingType::Gold).Show(Localization::Integer(_reward));
    StartRoutine(OpenAnimation());
}

void Chest::ObtainReward() {
    KVBGameState::Instance()->EarnCurrencies(Currencies(Currencies::Gold, _reward), this);
}

void Chest::OnGridTileStatusChanged(TALMOEngine::GridTile::Status) {
    for (const Handle<Engine::Renderer>& renderer : _parts.chestRenderers)
        renderer->SetSortingOrder(_parts.rendererOrderToCopy->SortingOrder() + 1);
}

void Chest::SetIdleState(bool active) {
    _parts.idleObjectLand->SetActive(active && !IsOnWater());
    _parts.idleObjectWater->SetActive(active && IsOnWater());
}

Routine Chest::EnterAnimation() {
    Show(_parts.enterAnimatedSprite, true);
    // The fall's tweener starts with its object, which was inactive until now; without this frame
    // IsPlaying could still be false and the loop below would be skipped.
    co_yield NextFrame;
    Play(Clip::ChestAppear);
    while (_parts.enterTweener->IsPlaying())
        co_yield NextFrame;
    Play(IsOnWater() ? Clip::ChestHitWater : Clip::ChestHitFloor);
    while (_parts.enterAnimatedSprite->IsPlaying())
        co_yield NextFrame;
    Show(_parts.enterAnimatedSprite, false);
    SetIdleState(true);
    // OnClick takes an empty handle as leave to collect.
    _enterAnimationRoutine = {};
}

Routine Chest::OpenAnimation() {
    // One that opens by itself may not have landed yet.
    std::exchange(_enterAnimationRoutine, {}).Stop();
    Show(_parts.enterAnimatedSprite, false);
    SetIdleState(false);

    Show(_parts.openAnimatedSprite, true);
    _parts.coinParticles->SetActive(true);
    Play(Clip::ChestCollect);
    // Ten sounds 0.15 seconds apart hold this stage for 1.5 seconds, well past the four opening
    // frames, which take about 0.29 seconds at 14 a second.
    for (int i = 0; i < CoinSounds; ++i) {
        Play(Clip::ChestCoins);
        co_yield Seconds(0.15);
    }
    while (_parts.openAnimatedSprite->IsPlaying())
        co_yield NextFrame;
    Show(_parts.openAnimatedSprite, false);

    Show(_parts.closeAnimatedSprite, true);
    co_yield Seconds(0.2);
    Play(Clip::ChestClose);
    while (_parts.closeAnimatedSprite->IsPlaying())
        co_yield NextFrame;
    Show(_parts.closeAnimatedSprite, false);

    Show(_parts.exitAnimatedSprite, true);
    co_yield Seconds(0.8);
    Play(Clip::ChestDisappear);
    // The single leaving frame is over long before the shrinking, which ends at 0.8 + 0.25 = 1.05
    // seconds, so both are awaited.
    while (_parts.exitAnimatedSprite->IsPlaying() || _parts.exitTweener->IsPlaying())
        co_yield NextFrame;
    // Has to come last: DropChest destroys its tile here.
    AnimationEnd();
}
