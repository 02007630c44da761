#pragma once

// The festival's speech balloons over the traffic: one pays festival currency from the phase's pool, the other tells
// that the festival comes to town.

#include "game/city/balloons/BalloonFactory.h"
#include "game/festival/currencies/FestivalCurrency.h"

namespace KVBFestivalSystem {

class Festival;
class FestivalBalloons;
class FestivalPhase;

/// One unit of a festival currency; it stays, and says so, while the wallet is full.
class FestivalCurrencyBalloon final : public Balloon, public std::enable_shared_from_this<FestivalCurrencyBalloon> {
public:
    /// Of the running festival's phase; a balloon made without rewards left cannot be collected.
    explicit FestivalCurrencyBalloon(int maxAmount);

    const FestivalCurrency& Reward() const { return _reward; }
    void Collect() override;
    void Expire() override;

    Event<> WalletFullEvent;

private:
    void OnPhaseChanged(Festival& festival, FestivalPhase* oldPhase, FestivalPhase* newPhase);

    Handle<Festival> _festival;
    std::weak_ptr<FestivalBalloons> _activity;
    FestivalCurrency _reward;
    Subscription _phaseSubscription;
};

class FestivalCurrencyBalloonFactory final : public BalloonFactory {
public:
    using BalloonFactory::BalloonFactory;

    int CoolDownAfterCollectInMinutes() const override { return 1; }
    bool CanProduce() override;

private:
    std::shared_ptr<Balloon> CreateBalloonInstance() override { return std::make_shared<FestivalCurrencyBalloon>(1); }
};

/// Tapped, it tells the player the festival's name.
class FestivalHintBalloon final : public Balloon {
public:
    explicit FestivalHintBalloon(std::string localizationKey)
        : Balloon(KVBEnums::GridTileIconType::FestivalHintBalloon, KVBEnums::SpeechBalloonType::FestivalHint),
          _localizationKey(std::move(localizationKey)) {}

    const std::string& LocalizationKey() const { return _localizationKey; }
    void Collect() override;

private:
    std::string _localizationKey;
};

class FestivalHintBalloonFactory final : public BalloonFactory {
public:
    using BalloonFactory::BalloonFactory;

    int CoolDownAfterShowInMinutes() const override { return 2; }
    bool CanProduce() override;

private:
    std::shared_ptr<Balloon> CreateBalloonInstance() override;
};

} // namespace KVBFestivalSystem
