/*
 * Holds the list of running ad effects and takes each one from start to end. A new effect gets its
 * times in Start and a stored one comes from the save; both go through Add, which lists the
 * effect, listens for its end and starts its routine. OnEffectEnd then takes it off the list,
 * saves and tells the listeners.
 */
#include "game/ads/effects/KVBAdEffectManager.h"

#include "base/save/StorableRegistry.h"
#include "game/city/commerce/CommercialProfitBehaviour.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

namespace {

const Save::StorableRegistry::Entry<KVBAdEffectManager::AdEffects> registration("KVBAdEffectManager+AdEffects");

} // namespace

void KVBAdEffectManager::OnDestroy() {
    // The effects are shared, so one that is held elsewhere can outlive the manager; its event
    // must not call back into it.
    for (const std::shared_ptr<AdEffect>& effect : *_activeAdEffects)
        effect->OnEffectEnd -= Bind(this, &KVBAdEffectManager::OnEffectEnd);
    // Its effects stop with it; the list stays as it is in the save, to be taken up again.
    TimeAdEffect::ResetTimeScale();
    KVBFestivalSystem::CommercialProfitBehaviour::DisableMultipleCollect();
    SingletonComponent::OnDestroy();
}

void KVBAdEffectManager::OnDeserialize(const Save::Value& record) {
    const Save::DictionaryPtr* dictionary = record.If<Save::DictionaryPtr>();
    const Save::Value* stored = dictionary && *dictionary ? (*dictionary)->Find(EffectsKey) : nullptr;
    if (const auto effects = stored ? stored->IfStorable<AdEffects>() : nullptr) {
        for (const std::shared_ptr<AdEffect>& effect : *effects)
            if (effect)
                Add(effect, false);
        // Add skips effects whose time is over, so this writes the save again without them.
        Save();
    }
}

void KVBAdEffectManager::OnDeserialized() {
    ResetIdleEffects();
}

void KVBAdEffectManager::OnSerialize(const Save::DictionaryPtr& record) {
    record->Set(EffectsKey, _activeAdEffects);
}

void KVBAdEffectManager::Start(std::shared_ptr<AdEffect> effect, float durationInSeconds) {
    const DateTime now = Platform::Get<Platform::Clocks>().UtcNow();
    effect->SetStartAndEndTimes(now, now.AddSeconds(durationInSeconds));
    Add(effect, true);
    Save();
}

AdEffect* KVBAdEffectManager::Find(const std::type_info& type) const {
    // Compares the exact class: an effect of a derived class does not match, which is what makes
    // the static_cast in GetEffect valid.
    for (const std::shared_ptr<AdEffect>& effect : *_activeAdEffects)
        if (typeid(*effect) == type)
            return effect.get();
    return nullptr;
}

void KVBAdEffectManager::Add(const std::shared_ptr<AdEffect>& effect, bool withStartEvent) {
    if (effect->HasEnded())
        return;
    _activeAdEffects->push_back(effect);
    // Listed and subscribed before the routine starts, so that an end it reports at once still
    // finds the effect on the list.
    effect->OnEffectEnd += Bind(this, &KVBAdEffectManager::OnEffectEnd);
    StartRoutine(effect->RunEffect());
    if (withStartEvent)
        OnEffectStarted(*effect);
}

void KVBAdEffectManager::OnEffectEnd(AdEffect& effect) {
    effect.OnEffectEnd -= Bind(this, &KVBAdEffectManager::OnEffectEnd);
    // The routine that ends it holds it still.
    const std::shared_ptr<AdEffect> ended = effect.shared_from_this();
    // Off the list before the save and the event: the save no longer holds it, and a listener that
    // asks IsEffectActive gets true only if another effect of that class still runs.
    std::erase(*_activeAdEffects, ended);
    Save();
    OnEffectEnded(effect);
}

void KVBAdEffectManager::ResetIdleEffects() const {
    if (!IsEffectActive<TimeAdEffect>())
        TimeAdEffect::ResetTimeScale();
    if (!IsEffectActive<ExtraCollectAdEffect>())
        KVBFestivalSystem::CommercialProfitBehaviour::DisableMultipleCollect();
}

void KVBAdEffectManager::Save() {
    if (auto* serializing = Owner().Get<TALMOEngine::Serializing>())
        serializing->Serialize();
}
