#pragma once

// The balloons that pay a little: more for every ten levels that the player has.

#include "game/city/balloons/BalloonFactory.h"
#include "game/economy/currencies/Currencies.h"

class RewardBalloon : public Balloon {
public:
    const TALMOEngine::Currencies& Reward() const { return _reward; }
    void Collect() override;

protected:
    /// Of two to five `units`.
    RewardBalloon(KVBEnums::SpeechBalloonType type, std::string_view currency, int unit);

private:
    TALMOEngine::Currencies _reward;
};

class CashBalloon final : public RewardBalloon {
public:
    CashBalloon() : RewardBalloon(KVBEnums::SpeechBalloonType::Cash, TALMOEngine::Currencies::Cash, 10) {}
};

class XPBalloon final : public RewardBalloon {
public:
    XPBalloon() : RewardBalloon(KVBEnums::SpeechBalloonType::XP, TALMOEngine::Currencies::XP, 1) {}
};

class CashBalloonFactory final : public BalloonFactory {
public:
    using BalloonFactory::BalloonFactory;

private:
    std::shared_ptr<Balloon> CreateBalloonInstance() override { return std::make_shared<CashBalloon>(); }
};

class XPBalloonFactory final : public BalloonFactory {
public:
    using BalloonFactory::BalloonFactory;

    /// Not at the highest level.
    bool CanProduce() override;

private:
    std::shared_ptr<Balloon> CreateBalloonInstance() override { return std::make_shared<XPBalloon>(); }
};
