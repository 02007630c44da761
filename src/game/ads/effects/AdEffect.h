#pragma once

#include "base/Event.h"
#include "base/save/SaveValue.h"
#include "base/time/DateTime.h"
#include "engine/routines/Routine.h"

#include <memory>

/// A bonus that a rewarded video buys for a while, by the wall clock. It is stored in the game save under its class's
/// name, so it lasts through restarts.
class AdEffect : public Save::IStorable, public Tracked, public std::enable_shared_from_this<AdEffect> {
public:
    using EffectEventHandler = Delegate<void(AdEffect&)>;

    static constexpr std::string_view StartTimeKey = "StartTime";
    static constexpr std::string_view EndTimeKey = "EndTime";

    /// A time that is missing, or not a 64-bit count of ticks, keeps its default.
    void FromStorage(const Save::DictionaryPtr& state) override;
    Save::DictionaryPtr ToStorage() const override;

    /// Starts the effect, and ends it on the first frame after its end time. It keeps the effect alive till then.
    Routine RunEffect();
    virtual void StartEffect() = 0;
    /// Raises `OnEffectEnd`.
    virtual void EndEffect();

    /// In UTC.
    DateTime StartDateTime() const { return _start; }
    DateTime EndDateTime() const { return _end; }
    bool HasEnded() const;
    void SetStartAndEndTimes(DateTime start, DateTime end);

    Event<AdEffect&> OnEffectEnd;

private:
    static Routine Run(std::shared_ptr<AdEffect> effect);

    DateTime _start{0, DateTimeKind::Utc};
    DateTime _end{0, DateTimeKind::Utc};
};

/// Doubles the speed of the game clock, and the animations' twice over. While the player is away the clock runs at its
/// usual speed.
class TimeAdEffect final : public AdEffect {
public:
    static constexpr double TimeScaleIncreaseTo = 2;
    static constexpr double AnimationTimeScaleMultiplier = 2;

    void StartEffect() override;
    void EndEffect() override;

    /// The speed that no effect changes.
    static void ResetTimeScale();

private:
    void SpeedUp();
};

/// Has every business pay its round once more, without the experience.
class ExtraCollectAdEffect final : public AdEffect {
public:
    static constexpr int ExtraCollectTimes = 1;

    void StartEffect() override;
    void EndEffect() override;
};
