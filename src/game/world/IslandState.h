#pragma once

#include "base/Event.h"
#include "base/save/SaveValue.h"
#include "engine/scene/Object.h"

namespace TALMOEngine {

/// Base of an island's saved values. They live in the game's save tree itself, so every change is part of it at once.
class IslandState : public Engine::Component {
public:
    /// The key, the old value and the new one.
    using ValueChangedEvent = Event<std::string_view, const Save::Value&, const Save::Value&>;
    using ValueChangedHandler = ValueChangedEvent::Handler;

    explicit IslandState(std::string storageKey) : _storageKey(std::move(storageKey)) {}

    /// On the component's object or its nearest ancestor.
    static IslandState* ParentOf(const Engine::Component& component) {
        return component.Owner().GetInParents<IslandState>();
    }

    const std::string& StorageKey() const { return _storageKey; }

    /// A value of another kind also gives the default.
    template <class T>
    T GetValue(std::string_view key, T defaultValue) {
        const Save::Value* value = Values().Find(key);
        return value ? value->Try<T>().value_or(std::move(defaultValue)) : defaultValue;
    }
    virtual void SetValue(std::string_view key, Save::Value value);
    /// Takes the island's record, or begins one.
    virtual void LoadState();

    /// Not raised for the values that a new record begins with.
    ValueChangedEvent ValueChanged;

protected:
    void OnCreate() override { Values(); }
    void OnDestroy() override { ValueChanged.Clear(); }

    virtual void OnValueChanged(std::string_view key, const Save::Value& oldValue, const Save::Value& newValue) {
        ValueChanged(key, oldValue, newValue);
    }
    /// Fills a new record.
    virtual void OnNewGameState() {}

private:
    Save::Dictionary& Values();

    std::string _storageKey;
    Save::DictionaryPtr _values;
    bool _isNewGameState = false;
};

} // namespace TALMOEngine
