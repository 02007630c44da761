/*
 * Reads and writes one island's values through a dictionary that hangs in the save tree and is
 * fetched on first use. Outside the filling of a new record, a real change is stored first and
 * then reported.
 */
#include "game/world/IslandState.h"

#include "framework/storage/Storage.h"

namespace TALMOEngine {

void IslandState::SetValue(std::string_view key, Save::Value value) {
    if (_isNewGameState) {
        _values->Set(key, std::move(value));
        return;
    }
    const Save::Value* stored = Values().Find(key);
    // A copy, since the next Set may overwrite what `stored` points to.
    const Save::Value oldValue = stored ? *stored : Save::Value();
    if (oldValue == value)
        return;
    _values->Set(key, value);
    OnValueChanged(key, oldValue, value);
}

void IslandState::LoadState() {
    Save::Dictionary& root = TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
    if (const Save::Value* record = root.Find(_storageKey)) {
        _values = record->As<Save::DictionaryPtr>();
        return;
    }
    _values = Save::NewDictionary();
    root.Add(_storageKey, _values);
    // `_values` is set by now, so the hook can read and write without loading again.
    _isNewGameState = true;
    OnNewGameState();
    _isNewGameState = false;
}

Save::Dictionary& IslandState::Values() {
    if (!_values)
        LoadState();
    return *_values;
}

} // namespace TALMOEngine
