/*
 * Binds a state to its record in a storage tree, which has one child for marked fields and one for
 * keyed values. After LoadState, SetValue writes straight into the tree and raises the events,
 * while the fields are copied there only on OnSync. UnloadState ends that copying and drops the
 * ValueChangedEvent listeners.
 */
#include "framework/storage/PersistentState.h"

#include "framework/storage/Storage.h"

namespace TALMOEngine {
namespace {

Save::DictionaryPtr ChildOf(Save::Dictionary& parent, std::string_view key) {
    // TryAdd leaves a child that is already there as it is, so one call serves both new and old
    // records.
    parent.TryAdd(key, Save::NewDictionary());
    return parent.At(key).As<Save::DictionaryPtr>();
}

} // namespace

void PersistentState::SetValue(std::string_view key, Save::Value value) {
    if (_isNewState)
        return Persistent().Set(key, std::move(value));
    const Save::Value oldValue = GetValue(key, Save::Value());
    if (oldValue == value)
        return;
    Persistent().Set(key, value);
    OnValueChanged(key, oldValue, value);
}

Save::Dictionary& PersistentState::Persistent() const {
    if (!_values)
        throw NullReferenceError(fmt::format("The state '{}' has not been loaded yet.", GetStorageKey()));
    return *_values;
}

void PersistentState::OnValueChanged(std::string_view key, const Save::Value& oldValue, const Save::Value& newValue) {
    ValueChangedEvent(key, oldValue, newValue);
    AnyValueChangedEvent();
}

void PersistentState::LoadState() {
    const auto storage = TALMO::Storage::Storage::Get(GetLifecycle());
    Save::Dictionary& root = storage->Root();
    // Has to be asked before ChildOf adds the record, after which the key is there in either case.
    const bool isNew = !root.Contains(GetStorageKey());
    const Save::DictionaryPtr record = ChildOf(root, GetStorageKey());
    const Save::DictionaryPtr stored = ChildOf(*record, FieldsKey);
    _values = ChildOf(*record, DictionaryKey);

    // A field that the record lacks keeps the value it had before loading.
    for (const Field& field : _fields)
        if (const Save::Value* value = stored->Find(field.name))
            field.write(*value);
    _sync = storage->OnSync.Subscribe([this, stored] {
        for (const Field& field : _fields)
            stored->Set(field.name, field.read());
    });

    if (isNew) {
        _isNewState = true;
        OnNewGameState();
        _isNewState = false;
    }
}

void PersistentState::UnloadState() {
    ValueChangedEvent.Clear();
    _sync.Cancel();
}

} // namespace TALMOEngine
