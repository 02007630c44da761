/*
 * Turns gains in the balance into icons that fly to the HUD. A balance event is reduced to its
 * positive amounts, each amount looks for the source registered under its earn source's id, and
 * Launch makes an icon from the currency's template. An amount whose source isn't registered yet
 * waits in _animationQueue for the next frame. SetTemplate has to run before a currency can fly
 * with its own icon.
 */
#include "game/interface/currency/CurrencyAnimator.h"

#include "base/Enum.h"
#include "engine/render/Camera.h"
#include "framework/routines/ActionInvoker.h"
#include "game/economy/KVBGameState.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/interface/currency/FlyingCurrency.h"

using KVBEnums::CurrencyAnimPositionType;
using KVBEnums::CurrencyAnimType;
using TALMOEngine::Currencies;
using TALMOEngine::CurrencyValue;

namespace KVB {
namespace {

// A currency with no enumerator of its own name, such as "Crate", counts as Any.
CurrencyAnimType KindOf(const CurrencyValue& value) {
    return Enum::Find<CurrencyAnimType>(value.Currency()).value_or(CurrencyAnimType::Any);
}

} // namespace

void CurrencyAnimator::SetTemplate(std::string_view currency, Engine::Template flyingCurrency) {
    _templates.insert_or_assign(std::string(currency), std::move(flyingCurrency));
}

// Spending leaves a negative difference and is passed over: going from 100 cash and 5 gold to 150
// and 3 sends one icon with 50 cash.
void CurrencyAnimator::PlayAnimations(const Currencies& currencies, const Tracked* earnSource) {
    for (const CurrencyValue& value : currencies)
        if (value.Value() > 0)
            Play({value, earnSource ? earnSource->Id() : ObjectId()});
}

void CurrencyAnimator::PlayAnimations(const KVBFestivalSystem::FestivalCurrencies& currencies,
                                      const Tracked* earnSource) {
    for (int index = 0; index < currencies.KeyCount(); ++index) {
        const KVBFestivalSystem::FestivalCurrency currency = currencies.GetCurrency(index);
        if (currency.Amount() > 0)
            Play({CurrencyValue(Enum::NameOf(currency.CurrencyType()), Decimal(currency.Amount())),
                  earnSource ? earnSource->Id() : ObjectId()});
    }
}

// Counters subtract this from their total when they start, since each icon adds its amount on
// landing. It has to cover both the waiting entries and the icons under this object. An icon that
// has landed holds no currency, and so drops out while its sparks still play.
Decimal CurrencyAnimator::AmountUnderWay(std::string_view currency) const {
    Decimal amount;
    for (const EarnedCurrency& earned : _animationQueue)
        if (earned.value.Currency() == currency)
            amount += earned.value.Value();
    for (const FlyingCurrency* icon : Owner().GetAllInChildren<FlyingCurrency>())
        if (icon->Currency() && icon->Currency()->Currency() == currency)
            amount += icon->Currency()->Value();
    return amount;
}

void CurrencyAnimator::RegisterCurrencySource(CurrencyAnimationSource& source) {
    if (std::ranges::count(_animationSources, Handle(source)) > 0)
        Log::Warning("Currency Animation Source '{}' already registered.", source.Owner().Name());
    else
        _animationSources.emplace_back(source);
}

void CurrencyAnimator::UnregisterCurrencySource(CurrencyAnimationSource& source) {
    std::erase(_animationSources, Handle(source));
}

void CurrencyAnimator::OnStart() {
    KVBGameState::Instance()->BalanceChangedEvent += Bind(this, &CurrencyAnimator::OnBalanceChanged);
    // Without a festival manager nothing is followed, and one still loading is followed once it
    // has loaded.
    if (auto* festivals = KVBFestivalSystem::FestivalSystemManager::InstanceIfAvailable()) {
        if (festivals->HasDeserialized())
            FollowFestivals();
        else
            _festivalsLoaded =
                festivals->HasDeserializedEvent.Subscribe(Bind(this, &CurrencyAnimator::FollowFestivals));
    }
}

void CurrencyAnimator::FollowFestivals() {
    _festivalsLoaded.Cancel();
    const auto* festivals = KVBFestivalSystem::FestivalSystemManager::InstanceIfAvailable();
    if (KVBFestivalSystem::FestivalDirector* director = festivals ? festivals->FestivalDirector() : nullptr)
        _festivalBalance =
            director->BalanceChangedEvent.Subscribe(Bind(this, &CurrencyAnimator::OnFestivalBalanceChanged));
}

void CurrencyAnimator::OnFestivalBalanceChanged(const KVBFestivalSystem::FestivalCurrencies& oldBalance,
                                                const KVBFestivalSystem::FestivalCurrencies& newBalance,
                                                const Tracked* earnSource) {
    PlayAnimations(newBalance - oldBalance, earnSource);
}

void CurrencyAnimator::OnBalanceChanged(const Currencies& oldBalance, const Currencies& newBalance,
                                        const Tracked* earnSource) {
    PlayAnimations(newBalance - oldBalance, earnSource);
}

// Flies at once if the source is known or if none was named. Otherwise the amount waits a frame,
// which gives a source made in this frame time to register.
void CurrencyAnimator::Play(const EarnedCurrency& earned) {
    const CurrencyAnimationSource* source = FindSource(earned);
    if (source || !earned.earnSource.IsSet()) {
        Launch(earned.value, source);
        return;
    }
    // Only the first entry books RunQueue; later ones ride along with it.
    if (_animationQueue.empty())
        Extensions::ActionInvoker::InvokeNextFrame(*this, Bind(this, &CurrencyAnimator::RunQueue));
    _animationQueue.push_back(earned);
}

void CurrencyAnimator::RunQueue() {
    // The queue is emptied before the loop, so an amount queued meanwhile books a new run instead
    // of changing the list being walked.
    for (const EarnedCurrency& earned : std::exchange(_animationQueue, {})) {
        const CurrencyAnimationSource* source = FindSource(earned);
        if (!source)
            Log::Warning("No CurrencyAnimationSource found for Earn Source '{}' when trying to earn currency type '{}'",
                         earned.earnSource.Value(), Enum::NameOf(KindOf(earned.value)));
        // A source that is still missing costs only the starting place: the icon leaves from the
        // animator's own position.
        Launch(earned.value, source);
    }
}

const CurrencyAnimationSource* CurrencyAnimator::FindSource(const EarnedCurrency& earned) const {
    if (!earned.earnSource.IsSet())
        return nullptr;
    // A source for the very currency wins over one for Any. If an object has both a Gold and an
    // Any source, its gold leaves from the first and its cash from the second.
    for (const CurrencyAnimType kind : {KindOf(earned.value), CurrencyAnimType::Any})
        for (const Handle<CurrencyAnimationSource>& source : _animationSources)
            if (source->AnimationSoure() == earned.earnSource && source->CurrencyType() == kind)
                return source.Get();
    return nullptr;
}

Vector2 CurrencyAnimator::StartPosition(const CurrencyAnimationSource* source) const {
    const Vector2 fallback = Owner().Position().XY();
    if (!source)
        return fallback;
    const Vector2 position = source->Position().XY();
    switch (source->PositionType()) {
    case CurrencyAnimPositionType::RawPosition:
    case CurrencyAnimPositionType::ScreenPosition: return position;
    // Island positions need the main camera to become screen positions; without one the icon
    // starts at the fallback.
    case CurrencyAnimPositionType::WorldPosition:
        return Engine::Camera::Main() ? Engine::Camera::Main()->WorldToScreen(position) : fallback;
    }
    Log::Warning("Did you forget to cover a case in the CurrencyAnimator? - Missing case: '{}'",
                 static_cast<int>(source->PositionType()));
    return fallback;
}

void CurrencyAnimator::Launch(const CurrencyValue& value, const CurrencyAnimationSource* source) {
    const bool isKnown = _templates.contains(value.Currency());
    if (!isKnown)
        Log::Error("Unknown currency: {}", value.Currency());
    // An unknown currency borrows the cash template. That one must have been set by then, because
    // at throws on a missing key.
    const Engine::Template& icon = _templates.at(isKnown ? value.Currency() : std::string(Currencies::Cash));
    icon.Instantiate<FlyingCurrency>(&Owner()).PlayAnimation(value, StartPosition(source));
}

} // namespace KVB
