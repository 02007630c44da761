#pragma once

#include "base/Event.h"
#include "base/save/SaveValue.h"
#include "framework/storage/StorageLifecycle.h"

namespace TALMOEngine {

/// State that lives directly in a save tree, as keys and values, and tells its listeners when one changes. It is the
/// common part of `AbstractState`, `DailyAbstractState` and `StatefulSingleton`, which are what to derive from.
class PersistentState {
public:
    static constexpr std::string_view DictionaryKey = "dictionary";
    static constexpr std::string_view FieldsKey = "fields";

    /// With the key, the old value and the new one.
    using ValueChangedHandler = Delegate<void(std::string_view, const Save::Value&, const Save::Value&)>;

    virtual ~PersistentState() = default;

    Event<std::string_view, const Save::Value&, const Save::Value&> ValueChangedEvent;
    Event<> AnyValueChangedEvent;

    bool ContainsValue(std::string_view key) const { return Persistent().Contains(key); }
    /// The default also for a value that is not exactly a `T`, which is anything that `Save::Value::Try` reads. With
    /// `Save::Value` for `T` it gives whatever the key holds.
    template <class T>
    T GetValue(std::string_view key, T defaultValue) const {
        const Save::Value* value = Persistent().Find(key);
        if constexpr (std::same_as<T, Save::Value>)
            return value ? *value : defaultValue;
        else
            return value ? value->Try<T>().value_or(std::move(defaultValue)) : defaultValue;
    }
    std::string GetValue(std::string_view key, const char* defaultValue) const {
        return GetValue<std::string>(key, defaultValue);
    }
    /// A value that equals the old one, and is of the same kind, changes nothing and raises nothing.
    virtual void SetValue(std::string_view key, Save::Value value);

    /// The values themselves; a change made here raises no event. Throws until the state is loaded.
    Save::Dictionary& Persistent() const;
    void FireAnyValueChangedEvent() { AnyValueChangedEvent(); }

protected:
    virtual std::string GetStorageKey() const = 0;
    virtual TALMO::Storage::StorageLifecycle GetLifecycle() const = 0;
    /// Sets the values of a new record, which raises no events.
    virtual void OnNewGameState() = 0;
    virtual void OnValueChanged(std::string_view key, const Save::Value& oldValue, const Save::Value& newValue);

    /// For a constructor: has `field` restored from the record, and copied to it whenever the tree is read or saved.
    template <Save::Simple T>
    void MarkPersistent(std::string name, T& field) {
        _fields.push_back({std::move(name), [&field] { return Save::Value(field); },
                           [&field](const Save::Value& value) { field = value.As<T>(); }});
    }

    /// Finds the record, or makes a new one.
    void LoadState();
    void UnloadState();

private:
    friend class DailySnapshot;

    struct Field {
        std::string name;
        Delegate<Save::Value()> read;
        Delegate<void(const Save::Value&)> write;
    };

    std::vector<Field> _fields;
    Save::DictionaryPtr _values;
    Subscription _sync;
    bool _isNewState = false;
};

} // namespace TALMOEngine
