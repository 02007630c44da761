/*
 * Runs timed bonuses and stores their start and end in the game save. RunEffect starts the effect,
 * waits frame by frame for the end time and then ends it; the subclasses switch their bonus on and
 * off in StartEffect and EndEffect. The times must be set or loaded before RunEffect, as the wait
 * compares the end time with the UTC clock.
 */
#include "game/ads/effects/AdEffect.h"

#include "base/save/StorableRegistry.h"
#include "engine/routines/Waits.h"
#include "framework/time/Timing.h"
#include "game/city/commerce/CommercialProfitBehaviour.h"
#include "game/shell/lifecycle/KVBAutoSaver.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

namespace {

// These strings identify the classes in saved games, so changing one would cut off effects stored
// under it.
const Save::StorableRegistry::Entry<TimeAdEffect> timeRegistration("TimeAdEffect");
const Save::StorableRegistry::Entry<ExtraCollectAdEffect> extraCollectRegistration("ExtraCollectAdEffect");

DateTime UtcNow() {
    return Platform::Get<Platform::Clocks>().UtcNow();
}

std::optional<DateTime> ReadTime(const Save::Dictionary& state, std::string_view key) {
    const Save::Value* value = state.Find(key);
    const std::optional<std::int64_t> ticks = value ? value->Try<std::int64_t>() : std::nullopt;
    // The range is checked before a DateTime is built, so a damaged save yields no value instead
    // of an impossible date.
    if (!ticks || *ticks < 0 || *ticks > DateTime::MaxTicks)
        return std::nullopt;
    return DateTime(*ticks, DateTimeKind::Utc);
}

} // namespace

void AdEffect::FromStorage(const Save::DictionaryPtr& state) {
    if (!state)
        return;
    // The two times are read independently: if one is unreadable it keeps its present value and
    // the other still loads.
    _start = ReadTime(*state, StartTimeKey).value_or(_start);
    _end = ReadTime(*state, EndTimeKey).value_or(_end);
}

Save::DictionaryPtr AdEffect::ToStorage() const {
    return Save::NewDictionary({{std::string(StartTimeKey), _start.Ticks()}, {std::string(EndTimeKey), _end.Ticks()}});
}

Routine AdEffect::RunEffect() {
    // The effect must already be owned by a `shared_ptr`; otherwise `shared_from_this` throws.
    return Run(shared_from_this());
}

// Static, with the pointer passed by value, so that the coroutine's frame holds its own share of
// the effect. A member coroutine would hold only `this`.
Routine AdEffect::Run(std::shared_ptr<AdEffect> effect) {
    effect->StartEffect();
    // An effect whose end has already passed starts and ends without waiting a frame.
    while (effect->EndDateTime() > UtcNow())
        co_yield Engine::NextFrame;
    effect->EndEffect();
}

void AdEffect::EndEffect() {
    OnEffectEnd(*this);
}

bool AdEffect::HasEnded() const {
    return _end < UtcNow();
}

void AdEffect::SetStartAndEndTimes(DateTime start, DateTime end) {
    _start = start;
    _end = end;
}

void TimeAdEffect::StartEffect() {
    SpeedUp();
    if (KVBAutoSaver* saver = KVBAutoSaver::InstanceIfAvailable()) {
        // The speed-up pauses while the player is away and resumes on return.
        saver->LeaveGame += Bind(this, &TimeAdEffect::ResetTimeScale);
        saver->ReturnToGame += Bind(this, &TimeAdEffect::SpeedUp);
    }
}

void TimeAdEffect::EndEffect() {
    // Unsubscribing matters: a later return to the game would otherwise speed up the clock again
    // after the effect is over.
    if (KVBAutoSaver* saver = KVBAutoSaver::InstanceIfAvailable()) {
        saver->LeaveGame -= Bind(this, &TimeAdEffect::ResetTimeScale);
        saver->ReturnToGame -= Bind(this, &TimeAdEffect::SpeedUp);
    }
    ResetTimeScale();
    // Called last, so handlers of OnEffectEnd already find the normal speed restored.
    AdEffect::EndEffect();
}

void TimeAdEffect::ResetTimeScale() {
    TALMO::Scheduling::Timing::SetTimeScale(1, 1);
}

void TimeAdEffect::SpeedUp() {
    TALMO::Scheduling::Timing::SetTimeScale(TimeScaleIncreaseTo, AnimationTimeScaleMultiplier);
}

void ExtraCollectAdEffect::StartEffect() {
    KVBFestivalSystem::CommercialProfitBehaviour::EnableMultipleCollect(ExtraCollectTimes);
}

void ExtraCollectAdEffect::EndEffect() {
    KVBFestivalSystem::CommercialProfitBehaviour::DisableMultipleCollect();
    AdEffect::EndEffect();
}
