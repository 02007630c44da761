#pragma once

#include "base/save/StorableContainers.h"
#include "framework/services/SingletonComponent.h"
#include "framework/storage/Serializing.h"
#include "game/ads/effects/AdEffect.h"

#include <typeinfo>

/// Runs the effects that rewarded videos buy, keeps them in the game save, and says when one starts or ends.
///
/// Whatever an effect changes is set back when no effect of its kind runs: after reading the save, in a new game and
/// when the manager goes. So an effect that ended while the game was closed leaves nothing behind.
class KVBAdEffectManager final : public TALMO::Core::SingletonComponent<KVBAdEffectManager>,
                                 public TALMOEngine::ISerializingListener {
public:
    using EffectStartedEvent = Delegate<void(AdEffect&)>;
    using EffectEndedEvent = Delegate<void(AdEffect&)>;

    /// The running effects, in the order in which they started.
    struct AdEffects final : Save::StorableList<std::shared_ptr<AdEffect>> {};

    static constexpr std::string_view EffectsKey = "Effects";

    /// Starts one now that lasts so many seconds, and saves.
    template <std::derived_from<AdEffect> T>
    T& CreateEffect(float durationInSeconds) {
        auto effect = std::make_shared<T>();
        Start(effect, durationInSeconds);
        return *effect;
    }
    /// The first running effect of exactly that class, or null.
    template <std::derived_from<AdEffect> T>
    T* GetEffect() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    template <std::derived_from<AdEffect> T>
    bool IsEffectActive() const {
        return Find(typeid(T)) != nullptr;
    }

    const AdEffects& ActiveAdEffects() const { return *_activeAdEffects; }

    Event<AdEffect&> OnEffectStarted;
    Event<AdEffect&> OnEffectEnded;

private:
    void OnDestroy() override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;
    void OnSerialize(const Save::DictionaryPtr& record) override;

    void Start(std::shared_ptr<AdEffect> effect, float durationInSeconds);
    AdEffect* Find(const std::type_info& type) const;
    void Add(const std::shared_ptr<AdEffect>& effect, bool withStartEvent);
    void OnEffectEnd(AdEffect& effect);
    /// Takes back what no running effect asks for.
    void ResetIdleEffects() const;
    void Save();

    std::shared_ptr<AdEffects> _activeAdEffects = std::make_shared<AdEffects>();
};
