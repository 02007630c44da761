/*
 * Pairs a balloon that opens the advisor with the factory that makes it. The balloon notes the
 * type of advice at the moment of collection; the factory takes that over, compares the advisor's
 * current type with it, and keeps it in its storage across a reload.
 */
#pragma once

#include "game/city/balloons/HintBalloons.h"
#include "game/progression/advisor/Advice.h"

/// Opens the advisor's advice.
class CityAdvisorBalloon final : public Balloon {
public:
    CityAdvisorBalloon() : Balloon(KVBEnums::SpeechBalloonType::Advisor) {}

    void Collect() override;
    KVBEnums::AdviceType ShownAdvice() const { return _shownAdvice; }

private:
    KVBEnums::AdviceType _shownAdvice{};
};

/// Makes one only when the advisor has something new to say.
class CityAdvisorBalloonFactory final : public HintBalloonFactory {
public:
    static constexpr std::string_view LastAdviceTypeKey = "LastAdviceType";

    // Without a stored value the last type is 0, so advice of type 0 brings no balloon until
    // another type has been shown.
    explicit CityAdvisorBalloonFactory(const KVB::StorageDictionary& storage)
        : HintBalloonFactory(storage),
          _lastAdvice(static_cast<KVBEnums::AdviceType>(storage.Get(LastAdviceTypeKey, 0))) {}

    bool CanProduce() override;
    KVB::StorageDictionary Serialize() override;

private:
    std::shared_ptr<Balloon> CreateBalloonInstance() override { return std::make_shared<CityAdvisorBalloon>(); }
    void OnBalloonCollected(Balloon& balloon) override;

    KVBEnums::AdviceType _lastAdvice;
};
